#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

/// Shows a whole texture, which may be one that is being drawn into. It costs a draw call of its
/// own: a fixed picture belongs in an `Image`.
class RawImage : public Graphic {
public:
    const AssetRef<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(AssetRef<Texture> texture) { ChangeShape(m_texture, std::move(texture)); }

private:
    void BuildShape(TriangleBatch& shape, Rect rect) override;

    AssetRef<Texture> m_texture;
    /// Shows only the ellipse that fits the rectangle.
    bool m_isRound = false;

    COMPONENT(RawImage, Graphic, m_texture, m_isRound);
};
