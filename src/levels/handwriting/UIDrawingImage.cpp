/*
 * Turns drag events into strokes: pointer positions become canvas pixels, a band and a disc go
 * into a triangle batch, and the batch is drawn onto the render texture that the raw image shows.
 * The first painted point takes that texture from a static pool shared by the canvases, and
 * unloading gives it back. The drawing is read back on request into a cached copy, which painting,
 * clearing and unloading drop.
 */
#include "levels/handwriting/UIDrawingImage.h"

#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/facade/Zuvadiri.h"
#include "core/lists/ListExtensions.h"
#include "engine/ui/RawImage.h"

namespace {

constexpr int DISC_SIDES = 16;

} // namespace

void UIDrawingImage::OnEnable()
{
    m_rectTransform = RectTransform::Of(GetObject());
    m_rawImage = GetComponent<RawImage>();
    UnloadTexture();
}

void UIDrawingImage::CheckContent() const
{
    if (!GetComponent<RawImage>()) {
        throw ContentError("a UIDrawingImage needs a RawImage beside it");
    }
}

void UIDrawingImage::OnBeginDrag(const PointerEvent& pointer)
{
    // Forgotten even while drawing is forbidden: if it becomes allowed in the middle of this drag,
    // the first painted point must not be joined to the end of the previous stroke.
    m_prevDragLocPos.reset();
    if (!m_allowDrawing) {
        return;
    }
    BeginDragEvent.Send(pointer);
    // The finger has already moved a little by now, and that stretch belongs to the stroke.
    if (const std::optional<Vec2> start = ToCanvas(pointer.pressPosition)) {
        PaintTo(*start);
    }
    PlayMarkerSound();
}

void UIDrawingImage::OnDrag(const PointerEvent& pointer)
{
    if (!m_allowDrawing) {
        return;
    }
    DragEvent.Send(pointer);
    if (const std::optional<Vec2> point = ToCanvas(pointer.position)) {
        PaintTo(*point);
    }
}

std::optional<Vec2> UIDrawingImage::ToCanvas(Vec2 screenPoint) const
{
    const std::optional<Vec2> local = m_rectTransform->ScreenToLocal(screenPoint);
    if (!local) {
        return std::nullopt;
    }
    // Moves the origin to the lowest corner of the rectangle: where that corner is (-50, -50), the
    // local point (0, 0) becomes pixel (50, 50).
    return *local - m_rectTransform->GetRect().min;
}

void UIDrawingImage::PaintTo(Vec2 point)
{
    const std::optional<Vec2> from = std::exchange(m_prevDragLocPos, point);
    if (!CanvasIsInitialised()) {
        SetUpCanvas();
    }
    // Setting up leaves no texture when the rectangle rounds to zero pixels in width or height.
    if (!m_renderTexture) {
        return;
    }
    m_brushShape.Clear();
    // Drag events can lie further apart than the brush is wide, so the band fills the stretch
    // between them. The disc rounds off the end and covers the notch where two bands meet at an
    // angle.
    if (from) {
        AddBand(*from, point);
    }
    AddDisc(point);
    m_renderTexture->Draw(m_brushShape);
    // The copy no longer matches the canvas. A pointer that GetTexture2D gave out earlier must not
    // be used after this.
    m_texture2D.reset();
}

void UIDrawingImage::AddDisc(Vec2 centre)
{
    std::array<BatchVertex, DISC_SIDES> rim;
    for (int i = 0; i < DISC_SIDES; ++i) {
        const float angle = 2 * Maths::PI * static_cast<float>(i) / DISC_SIDES;
        rim[i] = Ink(centre + Vec2(std::cos(angle), std::sin(angle)) * (m_brushSize / 2));
    }
    m_brushShape.AddPolygon(rim);
}

void UIDrawingImage::AddBand(Vec2 from, Vec2 to)
{
    const Vec2 along = Maths::Normalised(to - from);
    // The direction turned by a quarter, half a brush long: for a stroke to the right and a brush
    // size of 10 it is (0, -5), so the band reaches 5 pixels to both sides.
    const Vec2 side = Vec2(along.y, -along.x) * (m_brushSize / 2);
    m_brushShape.AddQuad({ Ink(from + side), Ink(from - side), Ink(to - side), Ink(to + side) });
}

void UIDrawingImage::PlayMarkerSound()
{
    const auto& clips = VXCore::Zuvadiri::Audio()->AudioSoundList().markerPen;
    if (clips.empty()) {
        return;
    }
    // The index starts at -1, so the first stroke asks for clip 0. Being static, it runs on across
    // canvases.
    s_lastUsedMarkerAudioIndex = ListExtensions::WrapIndex(clips, s_lastUsedMarkerAudioIndex + 1);
    Vexmoor::PlayOneShotSFX(clips[s_lastUsedMarkerAudioIndex]);
}

void UIDrawingImage::SetUpCanvas()
{
    const Vec2 size = m_rectTransform->GetSize();
    const Vec2i pixels { Maths::RoundToInt(size.x), Maths::RoundToInt(size.y) };
    if (pixels.x <= 0 || pixels.y <= 0) {
        return;
    }
    m_renderTexture = GetOrCreateRenderTexture(pixels.x, pixels.y);
    m_rawImage->SetTexture(m_renderTexture);
    // A texture from the pool still holds what its previous user drew.
    ClearCanvas(false);
}

void UIDrawingImage::ClearCanvas(bool freeResources)
{
    if (freeResources) {
        UnloadTexture();
    } else if (m_renderTexture) {
        m_renderTexture->Clear(m_bgColor);
        m_texture2D.reset();
    }
}

void UIDrawingImage::UnloadTexture()
{
    ReleaseRenderTexture(std::exchange(m_renderTexture, nullptr));
    m_texture2D.reset();
    if (m_rawImage) {
        m_rawImage->SetTexture(TransparentTexture());
    }
}

const Picture* UIDrawingImage::GetTexture2D()
{
    if (m_renderTexture && !m_texture2D) {
        m_texture2D = m_renderTexture->ReadPixels();
    }
    return m_texture2D ? &*m_texture2D : nullptr;
}

Colour UIDrawingImage::TintColor() const
{
    return GetComponent<RawImage>()->GetColour();
}

void UIDrawingImage::SetTintColor(Colour colour)
{
    GetComponent<RawImage>()->SetColour(colour);
}

const AssetRef<Texture>& UIDrawingImage::TransparentTexture()
{
    if (!s_transparentTexture) {
        s_transparentTexture = Texture::Create(Picture::Filled({ 1, 1 }));
    }
    return s_transparentTexture;
}

AssetRef<RenderTexture> UIDrawingImage::GetOrCreateRenderTexture(int width, int height)
{
    const Vec2i size { width, height };
    // The size must match exactly, because one canvas unit is one pixel.
    const auto pooled = std::ranges::find(s_renderTexturePool, size, &::RenderTexture::GetSize);
    if (pooled == s_renderTexturePool.end()) {
        return s_renderTexturesInUse.emplace_back(::RenderTexture::Create(size));
    }
    s_renderTexturesInUse.push_back(*pooled);
    s_renderTexturePool.erase(pooled);
    return s_renderTexturesInUse.back();
}

void UIDrawingImage::ReleaseRenderTexture(const AssetRef<::RenderTexture>& texture)
{
    // Erasing first makes a second release of the same texture do nothing. Otherwise it would be
    // in the pool twice and could be handed to two canvases at once.
    if (std::erase(s_renderTexturesInUse, texture) > 0) {
        s_renderTexturePool.push_back(texture);
    }
}
