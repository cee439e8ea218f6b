#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TriangleBatch.h"
#include "engine/ui/PointerHandlers.h"

class RawImage;
class RectTransform;

/// Lets a finger paint on the raw image beside it. The strokes are drawn into a texture with one
/// pixel to each unit of the rectangle, which is borrowed from a shared pool at the first stroke.
class UIDrawingImage : public BaseBehaviour, public IDragHandler {
public:
    Event<const PointerEvent&> BeginDragEvent;
    Event<const PointerEvent&> DragEvent;
    /// Unlike the other two, also sent while drawing is forbidden.
    Event<const PointerEvent&> EndDragEvent;

    void OnEnable() override;
    void OnDisable() override { UnloadTexture(); }
    void CheckContent() const override;

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override { EndDragEvent.Send(pointer); }

    bool IsDrawingAllowed() const { return m_allowDrawing; }
    void AllowDrawing(bool allow) { m_allowDrawing = allow; }

    void ClearCanvas(bool freeResources);
    /// Gives the texture back to the pool, and shows nothing.
    void UnloadTexture();
    /// A copy of the drawing that lasts until the next call; null while the canvas is unloaded.
    const Picture* GetTexture2D();

    const AssetRef<::RenderTexture>& RenderTexture() const { return m_renderTexture; }
    bool CanvasIsInitialised() const { return m_renderTexture != nullptr; }
    Colour TintColor() const;
    void SetTintColor(Colour colour);

    static const AssetRef<Texture>& TransparentTexture();
    static AssetRef<::RenderTexture> GetOrCreateRenderTexture(int width, int height);
    /// Ignores a texture that the pool did not hand out.
    static void ReleaseRenderTexture(const AssetRef<::RenderTexture>& texture);

private:
    void SetUpCanvas();
    /// In pixels from the bottom left; none when the finger's ray misses the canvas.
    std::optional<Vec2> ToCanvas(Vec2 screenPoint) const;
    /// From the last point of the stroke.
    void PaintTo(Vec2 point);
    void AddDisc(Vec2 centre);
    void AddBand(Vec2 from, Vec2 to);
    BatchVertex Ink(Vec2 point) const { return { Vec3(point, 0), {}, m_brushColor }; }
    static void PlayMarkerSound();

    static inline int s_lastUsedMarkerAudioIndex = -1;
    static inline AssetRef<Texture> s_transparentTexture;
    static inline std::vector<AssetRef<::RenderTexture>> s_renderTexturePool;
    static inline std::vector<AssetRef<::RenderTexture>> s_renderTexturesInUse;

    float m_brushSize = 10;
    Colour m_bgColor { 0, 0, 0, 0 };
    Colour m_brushColor;
    bool m_allowDrawing = true;

    Ref<RectTransform> m_rectTransform;
    Ref<RawImage> m_rawImage;
    AssetRef<::RenderTexture> m_renderTexture;
    std::optional<Picture> m_texture2D;
    /// None for a stroke whose start was not painted.
    std::optional<Vec2> m_prevDragLocPos;
    TriangleBatch m_brushShape;

    COMPONENT(UIDrawingImage, BaseBehaviour, m_brushSize, m_bgColor, m_brushColor, m_allowDrawing);
};
