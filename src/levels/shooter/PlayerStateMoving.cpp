/*
 * Moves the player along a spline while the walking state is active, and turns the body to match.
 * OnUpdate passes the spline's orientation to CharacterRotator, whose own Update does the turning.
 * Start must run before the first OnUpdate, since it measures the field of view that OnUpdate
 * sets.
 */
#include "levels/shooter/PlayerStateMoving.h"

#include "core/audio/ProjectAudioChannels.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/spline/SplineController.h"
#include "levels/data/ConfigParams.h"

namespace {

const ShootingSettingsBlock& Tuning()
{
    return ConfigParams::Instance()->shootingSettings;
}

} // namespace

void CharacterRotator::Update()
{
    // The spline speed is a step per update, while the shooting speed is in degrees per second.
    const float step = m_followSpline ? Tuning().rotationSpeedSpline
                                      : Tuning().rotationSpeedShooting * Time::Delta();
    const Quat current = GetObject()->GetRotation();
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    // The threshold corresponds to about 0.16 degrees, below which the target is taken as it is.
    const bool isThere = std::abs(glm::dot(current, m_targetRot)) > 0.999999f;
    const Quat turned = isThere ? m_targetRot : Maths::RotateTowards(current, m_targetRot, step);
    const float heading = Maths::Repeat(Maths::ToEuler(turned).y, 360);
    GetObject()->SetRotation(Maths::Euler({ 0, heading, 0 }));
}

void PlayerStateMoving::Start()
{
    m_maxFOV = m_shootingCamera->GetFieldOfView();
}

void PlayerStateMoving::OnEnter()
{
    Vexmoor::PlaySFX(VXCore::Zuvadiri::Audio()->AudioSoundList().footSteps, 0, true, true, {},
        ProjectAudioChannels::SPECIAL_FX);
    m_splineController->SetSpeed(Tuning().playerSpeed);
}

void PlayerStateMoving::OnUpdate()
{
    m_shootingCamera->SetFieldOfView(m_maxFOV);
    m_characterRotator->SetTargetRot(m_splineController->GetOrientation());
}

void PlayerStateMoving::OnExit()
{
    Vexmoor::StopSFX(ProjectAudioChannels::SPECIAL_FX);
    // OnEnter sets the speed again, so the body stands still between the two.
    m_splineController->SetSpeed(0);
}
