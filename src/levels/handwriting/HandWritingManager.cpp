/*
 * Turns drawings into a number each time the pointer is released. Each box's picture is framed
 * round its ink, shrunk to the classifier's size and classified, and the results are joined into a
 * text with one character to a box. Events go out only if that text differs from the last one.
 * `Awake` must come first: it collects the boxes and sizes the lists that share their index.
 */
#include "levels/handwriting/HandWritingManager.h"

#include "core/facade/Vexmoor.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "levels/handwriting/MNISTClassifier.h"
#include "levels/handwriting/UIDrawingImage.h"
#include "world/events/GameplayEvents.h"

namespace {

// Shares of the ink's height, of the square round it, and of that square's width.
constexpr float HEADROOM = 0.2f;
constexpr float MARGIN = 0.2f;
// The frame is wider than it is high but ends up in a square picture, so the digit comes out
// narrowed to 1 / 1.2 of its width.
constexpr float WIDENING = 1.2f;

constexpr Colour EMPTY_BOX_COLOUR { 1, 1, 1, 1 };

/// Pixel centres lie at halves, and the edge pixels reach outward.
Colour SampleBilinear(const Picture& picture, Vec2 point)
{
    // At x = 2.25 the corner is pixel 1 and the weight 0.75, so pixel 1 counts for a quarter and
    // pixel 2 for the rest. At x = 0 the corner is -1, and both steps clamp to pixel 0.
    const Vec2 corner = glm::floor(point - 0.5f);
    const Vec2 weight = point - 0.5f - corner;
    const auto at = [&](Vec2i step) {
        const Vec2i pixel = glm::clamp(Vec2i(corner) + step, Vec2i(0), picture.size - 1);
        return picture.At(pixel.x, pixel.y).ToColour();
    };
    const Colour below = Maths::LerpUnclamped(at({ 0, 0 }), at({ 1, 0 }), weight.x);
    const Colour above = Maths::LerpUnclamped(at({ 0, 1 }), at({ 1, 1 }), weight.x);
    return Maths::LerpUnclamped(below, above, weight.y);
}

} // namespace

void HandWritingManager::Awake()
{
    if (s_instance) {
        RemoveImmediately();
        return;
    }
    s_instance = this;
    m_classifier = GetComponent<MNISTClassifier>();
    // Hidden boxes are included, so a box keeps its index when `SetMaxDigits` shows or hides it.
    m_uiDrawingImages = GetComponentsInChildren<UIDrawingImage>(Inactive::INCLUDE);
    m_mnistReadyImages.resize(m_uiDrawingImages.size());
    // Starting with blanks means that a first release over empty boxes is no change and sends
    // nothing.
    m_guessedNumber.assign(m_uiDrawingImages.size(), ' ');
    for (const Ref<UIDrawingImage> box : m_uiDrawingImages) {
        box->EndDragEvent.Subscribe(
            this, [](const PointerEvent&) { Vexmoor::TriggerHaptics(HapticType::LIGHT); });
    }
}

void HandWritingManager::CheckContent() const
{
    if (!GetComponent<MNISTClassifier>()) {
        throw ContentError("a HandWritingManager needs an MNISTClassifier beside it");
    }
}

void HandWritingManager::Update()
{
    // A wipe at a desk, for trying the reading again.
    if (Input::GetKeyDown(KeyCode::D)) {
        ClearTextures();
    }
    // Comes after the wipe, so a release in the same frame reads the cleared boxes.
    if (Input::WasReleasedThisFrame()) {
        ReadBoxes();
    }
}

// Switches the parent, which carries the frame, so the frame disappears with its drawing. A value
// of 2 shows boxes 0 and 1; one above the number of boxes shows them all.
void HandWritingManager::SetMaxDigits(int value)
{
    for (int i = 0; i < std::ssize(m_uiDrawingImages); ++i) {
        m_uiDrawingImages[i]->GetObject()->GetParent()->SetActive(i < value);
    }
}

void HandWritingManager::SetAllowPainting(bool value)
{
    for (const Ref<UIDrawingImage> box : m_uiDrawingImages) {
        box->AllowDrawing(value);
    }
}

void HandWritingManager::ClearTextures()
{
    for (const Ref<UIDrawingImage> box : m_uiDrawingImages) {
        box->UnloadTexture();
        TintBox(box, EMPTY_BOX_COLOUR);
    }
    // The boxes are blank now, so the same digits written again are a new price to judge, and
    // whatever shows the digits read so far must show none.
    const std::string blank(m_uiDrawingImages.size(), ' ');
    // Only `PriceUpdated` is sent, and only if a digit had been read.
    if (std::exchange(m_guessedNumber, blank) != blank) {
        GameplayEvents::SendPriceUpdated(m_guessedNumber);
    }
}

void HandWritingManager::TintBox(Ref<UIDrawingImage> box, Colour colour)
{
    if (const Ref<Image> frame = box->GetObject()->GetParent()->GetComponent<Image>()) {
        frame->SetColour(colour);
    }
}

// With a 4, an empty box and a 2, the text is "4 2": a blank keeps the later digits in their
// places.
void HandWritingManager::ReadBoxes()
{
    std::string text;
    for (size_t i = 0; i < m_uiDrawingImages.size(); ++i) {
        const Ref<UIDrawingImage> box = m_uiDrawingImages[i];
        const int digit = ProcessTexture(box->GetTexture2D(), m_mnistReadyImages[i]);
        const bool isEmpty = digit == MNISTClassifier::NO_DIGIT;
        text += isEmpty ? ' ' : static_cast<char>('0' + digit);
        TintBox(box, isEmpty ? EMPTY_BOX_COLOUR : m_goodColor);
    }
    // The new text is stored before the events, so a listener that asks `GuessedNumber` gets the
    // same digits.
    if (std::exchange(m_guessedNumber, text) == text) {
        return;
    }
    GameplayEvents::SendPriceUpdated(text);
    if (const std::optional<int> price = Strings::ParseInt(text)) {
        GameplayEvents::SendPriceSet(*price);
    }
}

int HandWritingManager::ProcessTexture(const Picture* texture, Picture& mnistReadyImage) const
{
    if (!texture) {
        return MNISTClassifier::NO_DIGIT;
    }
    ConvertToLoResTexture(*texture, mnistReadyImage);
    return m_classifier->Evaluate(mnistReadyImage);
}

// The small picture is created on first use and then reused. `ScaleTexture` writes all its pixels,
// so nothing of the drawing before remains.
void HandWritingManager::ConvertToLoResTexture(const Picture& source, Picture& output)
{
    if (output.pixels.empty()) {
        output = Picture::Filled(Vec2i(MNISTClassifier::IMAGE_SIZE));
    }
    ScaleTexture(output, source, FrameBounds(FindBoundsOfImage(source)));
}

// The corners start at the opposite ends, so the first inked pixel sets both. Without ink they
// stay there, and the rectangle is inside out with a negative size.
Rect HandWritingManager::FindBoundsOfImage(const Picture& image)
{
    Vec2i low = image.size;
    Vec2i high { 0, 0 };
    const Pixel* pixel = image.pixels.data();
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x, ++pixel) {
            if (pixel->a != 0) {
                low = glm::min(low, Vec2i(x, y));
                high = glm::max(high, Vec2i(x, y));
            }
        }
    }
    return { low, high };
}

// Ink from (10, 20) to (50, 120) is raised to y = 140, which makes it 40 by 120. The side is 120 +
// 24 = 144 and the width 172.8, so round the centre (30, 80) the frame runs from (-56.4, 8) to
// (116.4, 152). It may thus reach past the drawing.
Rect HandWritingManager::FrameBounds(Rect bounds)
{
    bounds.max.y += HEADROOM * bounds.Size().y;
    float side = std::max(bounds.Size().x, bounds.Size().y);
    side += Maths::Round(MARGIN * side);
    const Vec2 halfSize = Vec2(side * WIDENING, side) / 2.0f;
    return { bounds.Centre() - halfSize, bounds.Centre() + halfSize };
}

void HandWritingManager::ScaleTexture(Picture& output, const Picture& source, Rect sourceRect)
{
    const Vec2 limit = source.size;
    for (int row = 0; row < output.size.y; ++row) {
        for (int column = 0; column < output.size.x; ++column) {
            // The share stays below 1: four rows over y from 8 to 152 sample 8, 44, 80 and 116.
            const Vec2 share = Vec2(column, row) / Vec2(output.size);
            const Vec2 point = sourceRect.min + sourceRect.Size() * share;
            // Clamping changes a point that lies outside. Without this test `SampleBilinear` would
            // drag ink at the edge outward across the margin.
            const bool isInside = point == glm::clamp(point, Vec2(0), limit);
            output.At(column, row) =
                isInside ? Pixel::From(SampleBilinear(source, point)) : Pixel {};
        }
    }
}
