/*
 * Builds an image's triangles, either as up to nine rectangles or as a fan round the centre, and
 * tests presses against the sprite's pixels. Slice serves both the rectangles and the press test,
 * so a press on a sliced picture looks up the pixel that is shown there. The fan stretches the
 * whole sprite and knows no borders.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Atlases.h"

namespace {

/// The four lines across each axis that cut a picture into nine: where they lie in the rectangle,
/// and in fractions of the sprite.
struct Slices {
    std::array<Vec2, 4> places;
    std::array<Vec2, 4> fractions;

    Vec2 FractionAt(Vec2 point) const
    {
        Vec2 fraction;
        for (const int axis : { 0, 1 }) {
            // Counts the inner lines that the point has passed, which gives cell 0, 1 or 2. With
            // places 0, 20, 80, 100 and fractions 0, 0.25, 0.75, 1, a point at 90 is in cell 2,
            // halfway along, and gives 0.875.
            const int cell = (point[axis] > places[1][axis]) + (point[axis] > places[2][axis]);
            fraction[axis] = Maths::Lerp(fractions[cell][axis], fractions[cell + 1][axis],
                Maths::InverseLerp(places[cell][axis], places[cell + 1][axis], point[axis]));
        }
        return fraction;
    }
};

Slices Slice(Rect rect, const Sprite* sprite, float borderScale)
{
    // Without a sprite there is no border, and a size of 1 keeps the divisions below from dividing
    // by zero.
    const Vec4 border = sprite ? sprite->GetBorder() : Vec4();
    const Vec2 size = sprite ? sprite->GetSize() : Vec2(1);
    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    // Borders that do not fit shrink on both axes alike, which keeps corners round.
    for (const int axis : { 0, 1 }) {
        // Two borders of 30 in a width of 40 bring the scale down to 2/3, so each takes 20 and
        // they meet in the middle.
        borderScale = std::min(
            borderScale, Maths::Divide(rect.Size()[axis], low[axis] + high[axis], borderScale));
    }
    // The scale applies to the places only: it changes how large a border is drawn, not which part
    // of the sprite it shows.
    return { { rect.min, rect.min + low * borderScale, rect.max - high * borderScale, rect.max },
        { Vec2(0), low / size, 1.0f - high / size, Vec2(1) } };
}

Rect Within(Rect whole, Vec2 fromFraction, Vec2 toFraction)
{
    return { whole.min + whole.Size() * fromFraction, whole.min + whole.Size() * toFraction };
}

Rect FilledPart(Rect rect, ImageFill fill, float amount)
{
    switch (fill) {
    case ImageFill::LEFTWARD:
        // An amount of 0.25 keeps the part from 0.75 to 1, so the bar grows from the right edge.
        return Within(rect, { 1 - amount, 0 }, { 1, 1 });
    case ImageFill::UPWARD:
        return Within(rect, { 0, 0 }, { 1, amount });
    case ImageFill::DOWNWARD:
        return Within(rect, { 0, 1 - amount }, { 1, 1 });
    default:
        return Within(rect, { 0, 0 }, { amount, 1 });
    }
}

void AddSlices(TriangleBatch& shape, const Slices& slices, Rect uv)
{
    const auto corner = [](const std::array<Vec2, 4>& lines, int column, int row) {
        return Vec2(lines[column].x, lines[row].y);
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect area { corner(slices.places, column, row),
                corner(slices.places, column + 1, row + 1) };
            // Cells have no area where a border is missing or where shrunken borders meet.
            if (area.Size().x > 0 && area.Size().y > 0) {
                shape.AddRect(area, {},
                    Within(uv, corner(slices.fractions, column, row),
                        corner(slices.fractions, column + 1, row + 1)));
            }
        }
    }
}

/// `turns` runs clockwise from the top; anticlockwise when negative.
void AddSector(TriangleBatch& shape, Rect rect, Rect uv, float turns)
{
    // Takes -1 to 1 on each axis, with zero at the centre, and maps it to both the rectangle and
    // the texture.
    const auto vertexAt = [&](Vec2 fromCentre) {
        const Vec2 fraction = fromCentre * 0.5f + 0.5f;
        return BatchVertex { { rect.min + rect.Size() * fraction, 0 },
            uv.min + uv.Size() * fraction, {} };
    };
    const auto rimAt = [&](float turn) {
        const float angle = turn * 2 * Maths::PI * Maths::Sign(turns);
        // Turn 0 points straight up. Dividing by the longer component moves the point from the
        // circle to the edge of the square: an eighth of a turn, about (0.71, 0.71), becomes the
        // corner (1, 1).
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return vertexAt(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // No eighth of a turn goes round a corner of the rectangle.
    constexpr float eighth = 0.125f;
    const float end = std::abs(turns);
    // An end of 0.3 makes three triangles, the last from 0.25 to 0.3.
    for (int i = 0; i < Maths::CeilToInt(end / eighth); ++i) {
        const float from = static_cast<float>(i) * eighth;
        shape.AddTriangle(vertexAt({}), rimAt(from), rimAt(std::min(from + eighth, end)));
    }
}

} // namespace

Rect Image::GetPictureRect(Rect rect) const
{
    if (!m_preserveAspect || !m_sprite) {
        return rect;
    }
    const Vec2 ratio = rect.Size() / m_sprite->GetSize();
    // The smaller ratio makes the whole sprite fit: 100 by 50 in a square of 100 keeps its size
    // and is centred.
    const Vec2 half = m_sprite->GetSize() * std::min(ratio.x, ratio.y) * 0.5f;
    return { rect.Centre() - half, rect.Centre() + half };
}

bool Image::IsHitAt(Vec2 localPoint) const
{
    if (!Graphic::IsHitAt(localPoint)) {
        return false;
    }
    // Without a threshold the touch margin counts in full. With one, the point must lie in the
    // picture itself.
    if (m_alphaHitThreshold <= 0 || !m_sprite) {
        return true;
    }
    const Rect rect = GetPictureRect(GetRectTransform()->GetRect());
    const Vec2 fraction = Slice(rect, m_sprite.get(), m_borderScale).FractionAt(localPoint);
    const Picture picture = m_sprite->GetTexture()->ReadPixels();
    // A fraction of 1 would give an index just past the last pixel.
    const Vec2i pixel = glm::min(Vec2i(fraction * Vec2(picture.size)), picture.size - 1);
    // Contains is asked first, so no pixel is looked up for a point outside the picture.
    return rect.Contains(localPoint)
        && picture.At(pixel.x, pixel.y).ToColour().a >= m_alphaHitThreshold;
}

bool Image::IsShapeStale() const
{
    // Compares with the values last built, since a field written directly does not mark the shape
    // as stale.
    return Graphic::IsShapeStale() || m_sprite != m_builtSprite
        || m_fillAmount != m_builtFillAmount;
}

void Image::BuildShape(TriangleBatch& shape, Rect rect)
{
    // Noted before the early return: otherwise an image with nothing to show would count as stale
    // each time it is asked.
    m_builtSprite = m_sprite;
    m_builtFillAmount = m_fillAmount;
    const float amount = Maths::Clamp01(m_fillAmount);
    if (amount == 0) {
        return;
    }
    rect = GetPictureRect(rect);
    const AtlasRegion region = m_sprite ? SpriteAtlas::Find(*m_sprite) : AtlasRegion {};
    shape.SetStyle({ .texture = region.texture });
    if (m_fill == ImageFill::CLOCKWISE || m_fill == ImageFill::ANTICLOCKWISE) {
        AddSector(shape, rect, region.uv, m_fill == ImageFill::CLOCKWISE ? amount : -amount);
        return;
    }
    if (amount < 1) {
        // Clipping cuts the picture off instead of squeezing it, so borders keep their size while
        // a bar fills.
        shape.SetClip(FilledPart(rect, m_fill, amount));
    }
    AddSlices(shape, Slice(rect, m_sprite.get(), m_borderScale), region.uv);
}
