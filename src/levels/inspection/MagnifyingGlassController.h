#pragma once

#include "core/behaviour/BaseBehaviour.h"

class Camera;
class Image;

/// The glass that the player drags over an item. The inspection camera follows it, so it stays in
/// the middle of the screen; while that middle rests on a flaw a ring fills, and a full ring finds
/// the flaw. It slides along its parent's Y and Z, so it must look along X.
class MagnifyingGlassController : public BaseBehaviour {
public:
    /// For a screen that does not tell its own.
    static constexpr float DEFAULT_DPI = 217;
    static constexpr std::string_view FLAW_TAG = "InspectionItem";

    void Awake() override;
    void FixedUpdate() override;

    bool CanMove() const { return m_canMove; }
    void SetCanMove(bool canMove) { m_canMove = canMove; }

private:
    /// In inches, so that a swipe goes as far on any screen.
    static Vec2 GetScaledMousePos();

    void OnStartDrag();
    void OnUpdateDrag();
    void OnEndDrag();
    void ShootRaycast();
    void StartScanning();
    void CancelScanning();
    RoutineHandle FillRingTo(float amount, float duration, Callback finished);
    /// Each step of the ring's filling or emptying.
    void ValueChangedCallback(float value);
    Routine HapticsCO();
    void FinishedScanning();

    Ref<Camera> m_zoomCamera;
    // How far it may go from where it starts.
    float m_leftClamp = 1;
    float m_rightClamp = 1;
    float m_topClamp = 0.6f;
    float m_bottomClamp = 0.6f;
    Ref<Image> m_tapHoldRing;
    /// Shown while there is something in the ring.
    Ref<SceneObject> m_tapHoldParent;

    Ref<Camera> m_mainCamera;
    Vec3 m_startingPosition;
    Vec2 m_lastMousePos;
    bool m_canMove = false;
    bool m_isDragging = false;
    bool m_scanning = false;
    RoutineHandle m_ringFillCO;
    RoutineHandle m_ringEmptyCO;
    RoutineHandle m_hapticsCO;

    COMPONENT(MagnifyingGlassController, BaseBehaviour, m_zoomCamera, m_leftClamp, m_rightClamp,
        m_topClamp, m_bottomClamp, m_tapHoldRing, m_tapHoldParent);
};
