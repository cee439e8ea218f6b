#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "framework/states/StateMachine.h"

class SplineController;
class VirtualCamera;
struct ShootingSettingsBlock;

/// Turns the rail shooter's body smoothly towards the rotation that its state asks for, keeping
/// only the heading.
class CharacterRotator : public BaseBehaviour {
public:
    void Update() override;

    void SetTargetRot(Quat rotation) { m_targetRot = rotation; }
    void SetTargetRot(Vec3 degrees) { m_targetRot = Maths::Euler(degrees); }
    void SetFollowSpline(bool follows) { m_followSpline = follows; }
    bool FollowsSpline() const { return m_followSpline; }

private:
    Quat m_targetRot { 1, 0, 0, 0 };
    bool m_followSpline = false;

    COMPONENT(CharacterRotator, BaseBehaviour);
};

/// The rail shooter walking from one stop to the next.
class PlayerStateMoving : public BaseBehaviour, public VXGameplay::IState {
public:
    void Start() override;

    void OnEnter() override;
    void OnUpdate() override;
    void OnFixedUpdate() override { }
    void OnExit() override;

private:
    Ref<VirtualCamera> m_shootingCamera;
    Ref<SplineController> m_splineController;
    Ref<CharacterRotator> m_characterRotator;
    float m_maxFOV = 0;

    COMPONENT(
        PlayerStateMoving, BaseBehaviour, m_shootingCamera, m_splineController, m_characterRotator);
};
