#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"

class LineRenderer;

namespace VXGameplay {

class Spline;

/// Shows a path as lines under its own object.
class PathDrawer : public BaseBehaviour {
protected:
    /// A copy of the template, or else a plain line of the authored material and width. None when
    /// the template has no line.
    Ref<LineRenderer> AddLine();

private:
    Template<> m_lineTemplate;
    AssetRef<Material> m_lineMat;
    Curve m_lineCurve;

    COMPONENT(PathDrawer, BaseBehaviour, m_lineTemplate, m_lineMat, m_lineCurve);
};

/// Draws the straight way of each position movement on its object.
class PatternDrawer : public PathDrawer {
public:
    void Start() override;

    COMPONENT(PatternDrawer, PathDrawer);
};

class SplineDrawer : public PathDrawer {
public:
    void Start() override;
    void FixedUpdate() override;

    Ref<LineRenderer> LineRender() const { return m_lr; }

private:
    void FillLine();

    Ref<Spline> m_spline;
    bool m_updateInRealtime = false;
    /// The number of straight pieces.
    float m_accuracy = 100;
    Ref<LineRenderer> m_lr;

    COMPONENT(SplineDrawer, PathDrawer, m_spline, m_updateInRealtime, m_accuracy);
};

} // namespace VXGameplay
