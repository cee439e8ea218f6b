#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/spline/SplineController.h"
#include "engine/spline/SplineShapeMixer.h"

#include <functional>

/// Joins a path smoothly from wherever its object stands: its controller first drives a bridge
/// curve that leaves along the object's forward and meets the path along it, then goes on along
/// the path from the meeting point, in the direction it had.
class SplineFollower : public BaseBehaviour {
public:
    void Start() override;
    void OnDestroy() override { EndBridge(); }

    /// At the place on `spline` nearest to the object.
    void JoinSpline(Ref<SplinePath> spline, std::function<void()> onSwitched);
    /// At `pointTF`, a percent of the path; below 0, the place nearest to the object.
    void JoinSpline(Ref<SplinePath> spline, float pointTF, std::function<void()> onSwitched);
    /// At the nearest place between the two percents.
    void JoinSpline(Ref<SplinePath> spline, float minPointTF, float maxPointTF,
        std::function<void()> onSwitched);
    /// Takes the controller off the bridge and onto the joined path.
    void ReachedToSpline();

    bool IsOnBridge() const { return m_isOnBridge; }
    Ref<SplineController> GetController() const { return m_controller; }

private:
    /// Destroys the bridge and stops listening to it.
    void EndBridge();

    Ref<SplinePath> m_spline;
    /// The length of the bridge's handles.
    float m_smoothness = 5;
    Ref<SplineController> m_controller;
    Ref<SplinePath> m_originalSpline;
    std::function<void()> m_onSwitched;
    float m_targetPosition = 0;
    bool m_isOriginallyBackward = false;
    bool m_isOnBridge = false;
    Ref<SplinePath> m_bridge;

    COMPONENT(SplineFollower, BaseBehaviour, m_spline, m_smoothness, m_controller);
};

/// Wobbles one key of a shape mixer's curve with game time, so that the shape breathes.
class MixingAnimator : public BaseBehaviour {
public:
    void Update() override;

private:
    Ref<SplineShapeMixer> VariableMixShapes;

    COMPONENT(MixingAnimator, BaseBehaviour, VariableMixShapes);
};
