#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/scene/Template.h"

class Camera;

/// One world target that `OnScreenIndicators` keeps a marker for.
struct OnScreenIndicatorTargetData {
    Ref<SceneObject> target;
    /// A child of the indicators' object.
    Ref<SceneObject> indicator;
    int uniqueId = 0;
    Vec3 projectedPosition;
    bool projectionCalculated = false;
    bool onceOnScreen = false;
    bool onScreenNotified = false;
    bool outOfScreenNotified = false;
    bool forceShowOnScreen = false;
    /// The next placement jumps rather than glides.
    bool wasOnScreen = true;
    bool active = true;
    Callback EnterScreenCallback;
    /// Runs only after the enter callback has.
    Callback ExitScreenCallback;
};

/// Keeps a marker on the canvas for each registered world target: at the edge of the screen in the
/// target's direction while it is out of sight, and, as set, over it or gone while it is in sight.
/// It sits on an interface object that fills the rectangle in which the markers may go. The one
/// that woke last is `Instance`.
class OnScreenIndicators : public BaseBehaviour {
public:
    static constexpr int MAX_ITERATIONS = 1000;
    static constexpr float MOVE_SPEED = 0.005f;
    static constexpr float SCALE_SPEED = 0.05f;
    static constexpr float DOUBLE_SCREEN_SIZE = 2;

    static Ref<OnScreenIndicators> Instance() { return s_instance; }

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    /// Registers the marker when it is new. Answers the entry's position.
    int AddTarget(Ref<SceneObject> target, const Template<>& indicator, bool forceShow = false,
        Callback enterCallback = {}, Callback exitCallback = {});
    /// An index past the list takes the default marker.
    int AddTarget(Ref<SceneObject> target, bool forceShow = false, int indicatorIndex = 0,
        Callback enterCallback = {}, Callback exitCallback = {});
    void RemoveTarget(Ref<SceneObject> target);
    void RegisterIndicatorObject(const Template<>& indicator) { m_indicators.push_back(indicator); }
    void ToggleIndicator(int entry, bool active);
    /// -1 for none.
    int GetIndicatorIndex(int uniqueId) const;
    void SetTargetCamera(Ref<Camera> camera) { m_targetCamera = camera; }
    void Show() { m_showing = true; }
    void Hide() { m_showing = false; }

    const std::vector<OnScreenIndicatorTargetData>& Targets() const { return m_targetData; }

private:
    static bool IsOnScreen(Vec3 viewport);
    void Place(OnScreenIndicatorTargetData& data);
    Vec3 Project(OnScreenIndicatorTargetData& data) const;
    Vec2 ToCanvas(Vec3 screenPoint) const;

    static inline Ref<OnScreenIndicators> s_instance;

    Template<> m_indicatorModel;
    bool m_rotate = false;
    bool m_clearOnScreenExit = false;
    bool m_projectDirection = false;
    bool m_scaleWithDistance = false;
    bool m_framerateIndependent = false;
    float m_edgeBuffer = 50;
    float m_projectionStep = 1;
    float m_maxScale = 2;
    float m_minScale = 1;

    float m_moveSpeedScaled = 0;
    bool m_showing = true;
    std::vector<OnScreenIndicatorTargetData> m_targetData;
    std::vector<Template<>> m_indicators;
    Ref<Camera> m_targetCamera;

    COMPONENT(OnScreenIndicators, BaseBehaviour, m_indicatorModel, m_rotate, m_clearOnScreenExit,
        m_projectDirection, m_scaleWithDistance, m_framerateIndependent, m_edgeBuffer,
        m_projectionStep, m_maxScale, m_minScale);
};
