#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/render/Material.h"

struct MeshData;

/// What every kind of outline has: a mode, a colour and a width. An outline is two more draws of a
/// model: a mask that marks its pixels, and a swollen fill that leaves the marked ones alone.
class OutlineBase : public BaseBehaviour {
public:
    /// A silhouette is the part of the model that something hides.
    enum class Mode {
        OutlineAll,
        OutlineVisible,
        OutlineHidden,
        OutlineAndSilhouette,
        SilhouetteOnly
    };

    Mode OutlineMode() const { return m_outlineMode; }
    void SetOutlineMode(Mode mode) { m_outlineMode = mode; }
    Colour OutlineColor() const { return m_outlineColor; }
    void SetOutlineColor(Colour colour) { m_outlineColor = colour; }
    /// In thousandths of the screen's height.
    float OutlineWidth() const { return m_outlineWidth; }
    void SetOutlineWidth(float width) { m_outlineWidth = width; }

    /// One direction for all the vertices at one place, so that an outline does not tear at hard
    /// edges.
    static std::vector<Vec3> SmoothNormals(const MeshData& mesh);

protected:
    static void SetDepthTests(Mode mode, Material& mask, Material& fill);
    void WriteFillProperties(MaterialProperties& properties) const;
    /// For the rigid meshes below that are switched on; each mesh only once. The skinned ones get a
    /// channel of zeros, which leaves them their own normals.
    void BakeSmoothNormals(bool recalculateNormals) const;

private:
    Mode m_outlineMode = Mode::OutlineAll;
    Colour m_outlineColor;
    float m_outlineWidth = 2;

    COMPONENT(OutlineBase, BaseBehaviour, m_outlineMode, m_outlineColor, m_outlineWidth);
};
