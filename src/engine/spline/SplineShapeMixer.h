#pragma once

#include "engine/base/Curve.h"
#include "engine/render/Mesh.h"
#include "engine/spline/SplinePath.h"

/// Makes the mesh of the `MeshRenderer` beside it: a flat band along a path, lying across it, whose
/// cross-section blends from one width to another by the mix curve over the path's percent (0 is
/// all the first, 1 all the second). It is remade in the frame after it is marked as changed.
class SplineShapeMixer : public Component {
public:
    Curve& GetMixCurve() { return m_mixCurve; }
    void SetMixCurve(Curve curve) { m_mixCurve = std::move(curve); }
    void MarkChanged() { m_isChanged = true; }
    bool IsChanged() const { return m_isChanged; }
    const AssetRef<Mesh>& GetMesh() const { return m_mesh; }

    void Start() override { Rebuild(); }
    void LateUpdate() override;

private:
    /// The middle of the band and the unit way across it, in the world, at one end of a segment.
    struct Sample {
        Vec3 centre;
        Vec3 across;
    };

    void Rebuild();
    /// Taken from the path once, and again after it changes: only the widths change as the shape
    /// breathes.
    void TakeSamples(int segments);
    void ForgetSamples() { m_samples.clear(); }

    Ref<SplinePath> m_path;
    Curve m_mixCurve = Curve::Linear(0, 0, 1, 1);
    float m_firstWidth = 0.2f;
    float m_secondWidth = 1;
    int m_segments = 48;
    Colour m_colour { 1, 1, 1, 1 };

    AssetRef<Mesh> m_mesh;
    bool m_isChanged = false;
    std::vector<Sample> m_samples;
    Ref<SplinePath> m_sampledPath;

    COMPONENT(SplineShapeMixer, Component, m_path, m_mixCurve, m_firstWidth, m_secondWidth,
        m_segments, m_colour);
};
