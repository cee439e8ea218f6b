/*
 * Turns drags into a clamped aim and releases into shots, and narrows the camera's view while the
 * sights rest on an enemy. OnUpdate runs the zoom and then the aim, while the control callbacks
 * change m_rotation and start the firing routines. One ray along the main camera serves both the
 * zoom and the direction of a shot. m_isActive, set between OnEnter and OnExit, gates the drag,
 * the single shot and the idle reminder. Start must come before these, as it fetches the parts
 * they use.
 */
#include "levels/shooter/PlayerStateShooting.h"

#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/controls/DragControls.h"
#include "levels/data/ConfigParams.h"
#include "levels/shooter/Enemy.h"
#include "levels/shooter/PlayerStateMoving.h"
#include "levels/shooter/ShootingCharacterController.h"
#include "levels/shooter/ShootingMinigame.h"
#include "world/events/GameplayEvents.h"

namespace {

const ShootingSettingsBlock& Tuning()
{
    return ConfigParams::Instance()->shootingSettings;
}

const VXCore::AudioSoundList& Sounds()
{
    return VXCore::Zuvadiri::Audio()->AudioSoundList();
}

constexpr Quat IDENTITY { 1, 0, 0, 0 };

} // namespace

void PlayerStateShooting::Awake()
{
    GameplayEvents::PlayerFinishedLastStage.Subscribe(
        this, &PlayerStateShooting::OnLastStageFinished);
    GameplayEvents::EnableRapidFire.Subscribe(this, &PlayerStateShooting::OnRapidFireEnabled);
    GameplayEvents::ShowingShootingInt.Subscribe(this, &PlayerStateShooting::OnShowingInterstitial);
}

void PlayerStateShooting::OnDestroy()
{
    GameplayEvents::PlayerFinishedLastStage.Unsubscribe(
        this, &PlayerStateShooting::OnLastStageFinished);
    GameplayEvents::EnableRapidFire.Unsubscribe(this, &PlayerStateShooting::OnRapidFireEnabled);
    GameplayEvents::ShowingShootingInt.Unsubscribe(
        this, &PlayerStateShooting::OnShowingInterstitial);
}

void PlayerStateShooting::Start()
{
    m_bulletPool.Fill(m_bullet, m_bulletSpawnPoint, BULLETS_TO_POOL + 1);
    if (const Ref item = GetComponentInChildren<ShootingItemController>()) {
        m_shootingCustomerAnimator = item->ShootingCustomerAnimator();
    }
    // Bullets leave from the animator's own muzzle when there is one, and from the configured
    // point otherwise.
    m_bulletSpawner = m_shootingCustomerAnimator ? m_shootingCustomerAnimator->bulletSpawner()
                                                 : m_bulletSpawnPoint;
    m_offsetControl = GetComponent<VXGameplay::OffsetControl>();
    if (m_offsetControl) {
        m_offsetControl->RegisterControllable(this);
    }
    m_shootingPlayerController = GetComponent<ShootingCharacterController>();
    m_model = m_shootingPlayerController->Model();
    m_cameraHolder = m_shootingPlayerController->CameraHolder();
    m_mainCamera = Camera::Main();
    // The unzoomed view is measured once, before any zoom changes it, and SetZoom works from it.
    m_maxFOV = m_shootingCamera->GetFieldOfView();
}

void PlayerStateShooting::OnEnter()
{
    m_playerRotator->SetFollowSpline(false);
    const Ref<SharpShooterSplineSegment> stop = m_shootingPlayerController->TargetSplineSegment();
    const Vec3 look = stop ? stop->GetLookDirection() : Vec3 {};
    // A zero vector gives no direction to look in, so the rotator then keeps its former target.
    if (glm::length(look) > 0) {
        m_playerRotator->SetTargetRot(Maths::LookRotation(look));
    }
    m_isActive = true;
    m_timeAiming = 0;
    GameplayEvents::SendShowReticle(true);
    if (m_shootingCustomerAnimator) {
        m_shootingCustomerAnimator->PlayAim({}, false);
    }
    GameplayEvents::SendShowShootingFTUE(true);
}

void PlayerStateShooting::OnUpdate()
{
    Zoom();
    AimCamera();
}

std::optional<RaycastHit> PlayerStateShooting::LookAlongSights() const
{
    if (!m_mainCamera) {
        return std::nullopt;
    }
    const Ref<SceneObject> eye = m_mainCamera->GetObject();
    return Physics::Raycast({ eye->GetPosition(), eye->GetForward() });
}

bool PlayerStateShooting::IsEnemy(const RaycastHit& hit)
{
    return hit.collider && hit.collider->HasTag("Enemy");
}

void PlayerStateShooting::Zoom()
{
    const std::optional<RaycastHit> hit = LookAlongSights();
    // The zoom needs both the tag and an Enemy component, whereas Fire aims at anything with the
    // tag.
    if (hit && IsEnemy(*hit) && hit->collider->GetComponent<Enemy>()) {
        ZoomIn();
    } else {
        ZoomOut();
    }
}

void PlayerStateShooting::ZoomIn()
{
    const float time = Tuning().zoomInTime;
    // The zoom's progress is counted in units of its own length, so a full zoom takes that length
    // squared. With no length it is immediate.
    m_timeAiming = time > 0 ? Maths::Clamp(m_timeAiming + Time::Delta() / time, 0.0f, time) : 0;
    // With a zoomInTime of 0.5, aiming for 0.1 seconds adds 0.2, which is a progress of 0.4.
    SetZoom(time > 0 ? m_timeAiming / time : 1, Tuning().zoomInCurve);
    // Sights on an enemy close the gate for zooming out, so ZoomOut has to wait again after they
    // leave.
    m_canZoomOut = false;
    m_waitZoomOut = {};
}

void PlayerStateShooting::ZoomOut()
{
    if (!m_canZoomOut) {
        // The handle marks a wait in progress; without it each frame off target would start
        // another routine. The view holds still meanwhile.
        if (!m_waitZoomOut) {
            // The component is passed as a parameter because a coroutine keeps its parameters in
            // its frame, while captures would die with the temporary lambda. It is tested after
            // the wait, as it may be gone by then.
            m_waitZoomOut = StartRoutine([](Ref<PlayerStateShooting> self) -> Routine {
                co_await Seconds(Tuning().zoomOutWaitTime);
                if (self) {
                    self->m_canZoomOut = true;
                    self->m_waitZoomOut = {};
                }
            }(this));
        }
        return;
    }
    const float in = Tuning().zoomInTime;
    const float out = Tuning().zoomOutTime;
    // Without a zoomOutTime the step is the whole range, so the zoom ends in one update. With 0.5
    // in and 0.25 out, a full zoom takes 0.125 seconds to undo.
    const float step = out > 0 ? Time::Delta() / out : in;
    m_timeAiming = Maths::Clamp(m_timeAiming - step, 0.0f, std::max(in, 0.0f));
    SetZoom(in > 0 ? m_timeAiming / in : 0, Tuning().zoomOutCurve);
}

// Blends from the full view to zoomAmount, which is a field of view and not a factor: from 60 to
// 30, a sample of 0.5 gives 45. The curve's result is clamped too, so it cannot overshoot either
// end.
void PlayerStateShooting::SetZoom(float progress, const Curve& curve)
{
    const float sample = Maths::Clamp01(curve.Evaluate(Maths::Clamp01(progress)));
    m_shootingCamera->SetFieldOfView(m_maxFOV + sample * (Tuning().zoomAmount - m_maxFOV));
}

void PlayerStateShooting::AimCamera()
{
    // The limits are whole ranges, half to each side, so 60 allows -30 to 30.
    const float yawLimit = Tuning().horizontalRotationLimit / 2;
    const float pitchLimit = Tuning().verticalRotationLimit / 2;
    m_rotation.y = Maths::Clamp(m_rotation.y, -yawLimit, yawLimit);
    m_rotation.x = Maths::Clamp(m_rotation.x, -pitchLimit, pitchLimit);
    const Quat aim = Maths::Euler(m_rotation);
    // The holder is set from the model's rotation before the model moves, so the order matters.
    // With the model at 0 and an aim of 10 degrees, the holder goes to 0.1 and the model to 2. The
    // shares are per update, not per second.
    m_cameraHolder->SetLocalRotation(Maths::Slerp(m_model->GetLocalRotation(), aim, 0.01f));
    m_model->SetLocalRotation(Maths::Slerp(m_model->GetLocalRotation(), aim, 0.2f));
}

void PlayerStateShooting::ControlChanged(Vec2 offset)
{
    if (!m_isActive) {
        return;
    }
    m_rotation.x -= offset.y * Tuning().verticalRotationSensitivity;
    m_rotation.y += offset.x * Tuning().horizontalRotationSensitivity;
    // The offset has been added to the aim, so it is reset to keep it from being added again.
    m_offsetControl->ResetOffset();
}

void PlayerStateShooting::ControlStart()
{
    m_noInputTimer.Stop();
    if (m_rapidFire) {
        m_rapidFireCO = StartRoutine(RapidFireCO());
    }
}

void PlayerStateShooting::ControlStop()
{
    // A release fires when rapid fire is off; with it on, the shots come from the loop that
    // ControlStart began. A release during the pause after a shot is dropped, not saved up.
    if (m_canShoot && m_isActive && !m_rapidFire) {
        StartRoutine(FireRateCO());
    }
    m_rapidFireCO.Stop();
    // The old timer is stopped before the new one starts, so two never count side by side.
    m_noInputTimer.Stop();
    m_noInputTimer = StartRoutine(NoInputCO());
}

Routine PlayerStateShooting::FireRateCO()
{
    m_canShoot = false;
    Fire();
    co_await Seconds(FIRE_RATE);
    m_canShoot = true;
}

// The pause here is rapidFireDelay, and m_canShoot plays no part. Clearing m_rapidFire ends the
// loop at its next test.
Routine PlayerStateShooting::RapidFireCO()
{
    while (m_rapidFire) {
        Fire();
        co_await Seconds(Tuning().rapidFireDelay);
    }
}

// Sends the reminder again after each further flashAfter seconds without a touch, until
// ControlStart stops it or the state is left. It is started from ControlStop, so it does not count
// before the first release.
Routine PlayerStateShooting::NoInputCO()
{
    float time = 0;
    while (m_isActive) {
        time += Time::Delta();
        if (time >= Tuning().flashAfter) {
            GameplayEvents::SendPlayerNotInputtedEvent();
            time = 0;
        }
        co_await NextFrame();
    }
}

void PlayerStateShooting::OnShowingInterstitial()
{
    // Ends the current burst but leaves m_rapidFire set, so the next touch starts firing again.
    m_rapidFireCO.Stop();
    m_rapidFireCO = {};
}

void PlayerStateShooting::Fire()
{
    // After the last stop the celebration plays, and a shot would cut it short.
    if (m_shootingPlayerController->isFinished()) {
        return;
    }
    GameplayEvents::SendPlayerShot();
    Vexmoor::TriggerHaptics(HapticType::MEDIUM);
    const Ref<Bullet> bullet = m_bulletPool.Take(true);

    const std::optional<RaycastHit> hit = LookAlongSights();
    if (hit && IsEnemy(*hit)) {
        // The muzzle is not at the camera, so it is turned to the point the sights hit. Without an
        // enemy there, the turn left by an earlier shot is undone.
        m_bulletSpawner->LookAt(hit->point);
    } else {
        m_bulletSpawner->SetLocalRotation(IDENTITY);
    }
    // The bullet takes its place and rotation before it is activated, so it does not appear where
    // it last was.
    bullet->GetObject()->SetPosition(m_bulletSpawner->GetPosition());
    bullet->GetObject()->SetRotation(m_bulletSpawner->GetRotation());
    bullet->GetObject()->SetActive(true);
    bullet->AddSpeed(m_bulletSpawner->GetForward(), GetObject());
    if (m_shootingCustomerAnimator) {
        m_shootingCustomerAnimator->PlayShoot();
    }

    switch (m_shootingWeaponType) {
    case WeaponType::PAINTBALL:
        Vexmoor::PlayRandomOneShotSFX(Sounds().paintballGunShot);
        break;
    case WeaponType::MUSKET:
        Vexmoor::PlayOneShotSFX(Sounds().musketGunShot);
        break;
    case WeaponType::RAYGUN:
        Vexmoor::PlayOneShotSFX(Sounds().raygunGunShot);
        break;
    case WeaponType::TASER:
        Vexmoor::PlayOneShotSFX(Sounds().taserGunShot);
        break;
    case WeaponType::SHOTGUN:
        Vexmoor::PlayOneShotSFX(Sounds().shotgunGunShot);
        break;
    case WeaponType::REVOLVER:
        Vexmoor::PlayOneShotSFX(Sounds().revolverGunShot);
        break;
    }
}

void PlayerStateShooting::OnExit()
{
    m_isActive = false;
    GameplayEvents::SendShowReticle(false);
    if (m_shootingCustomerAnimator) {
        m_shootingCustomerAnimator->PlayAim({}, true);
    }
    // The next stop starts from a centred aim, while the routine below eases the holder and model
    // back over a few frames.
    m_rotation = {};
    GameplayEvents::SendShowShootingFTUE(false);
    StartRoutine(ResetRotationCO());
}

Routine PlayerStateShooting::ResetRotationCO()
{
    for (float elapsed = 0; elapsed < RESET_TIME; elapsed += Time::Delta()) {
        const float blend = elapsed / RESET_TIME;
        m_cameraHolder->SetLocalRotation(
            Maths::Slerp(m_cameraHolder->GetLocalRotation(), IDENTITY, blend));
        m_model->SetLocalRotation(Maths::Slerp(m_model->GetLocalRotation(), IDENTITY, blend));
        co_await NextFrame();
    }
    // The loop ends before the blend reaches 1. With frames of 0.02 seconds the blends 0, 0.2,
    // 0.4, 0.6 and 0.8 leave about 4% of the turn, which these lines remove.
    m_cameraHolder->SetLocalRotation(IDENTITY);
    m_model->SetLocalRotation(IDENTITY);
}
