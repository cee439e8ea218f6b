/*
 * Declares the state that handles aiming and firing at a stop, driven by the state machine through
 * OnEnter, OnUpdate and OnExit and by the drag control through the Control methods. The two sides
 * meet in m_rotation and the flags, and the longer effects run as routines whose handles are kept
 * where they must be stopped or waited for.
 */
#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "framework/controls/Controllable.h"
#include "framework/states/StateMachine.h"
#include "levels/shooter/Bullet.h"

#include <optional>

class Camera;
class CharacterRotator;
class Collider;
class ShootingCharacterController;
class ShootingCustomerAnimator;
class VirtualCamera;
// A forward declaration is enough for the optional return type below, but code that calls or
// defines LookAlongSights needs the full type.
struct RaycastHit;

namespace VXGameplay {
class OffsetControl;
}

/// The rail shooter at a stop: a drag aims, zooming in while an enemy is under the sights, and a
/// release fires. With rapid fire, holding the finger down fires again and again.
class PlayerStateShooting : public BaseBehaviour,
                            public VXGameplay::IState,
                            public VXGameplay::IOffsetControllable {
public:
    // Start adds one to this when it fills the pool.
    static constexpr int BULLETS_TO_POOL = 15;
    // The pause in seconds after a single shot, not shots per second: 0.3 allows about three a
    // second.
    static constexpr float FIRE_RATE = 0.3f;
    static constexpr float RESET_TIME = 0.1f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnEnter() override;
    void OnUpdate() override;
    void OnFixedUpdate() override { }
    void OnExit() override;

    void ControlStart() override;
    void ControlChanged(Vec2 offset) override;
    void ControlStop() override;

    bool IsActive() const { return m_isActive; }
    bool IsRapidFire() const { return m_rapidFire; }
    /// Pitch, yaw and roll, in degrees.
    Vec3 Aim() const { return m_rotation; }
    size_t PoolSize() const { return m_bulletPool.Size(); }

private:
    std::optional<RaycastHit> LookAlongSights() const;
    static bool IsEnemy(const RaycastHit& hit);
    void Zoom();
    void ZoomIn();
    void ZoomOut();
    void SetZoom(float progress, const Curve& curve);
    void AimCamera();
    void Fire();
    Routine FireRateCO();
    Routine RapidFireCO();
    Routine NoInputCO();
    Routine ResetRotationCO();
    void OnRapidFireEnabled() { m_rapidFire = true; }
    void OnLastStageFinished() { m_rapidFire = false; }
    void OnShowingInterstitial();

    Ref<VirtualCamera> m_shootingCamera;
    Ref<CharacterRotator> m_playerRotator;
    Template<Bullet> m_bullet;
    Ref<SceneObject> m_bulletSpawnPoint;
    WeaponType m_shootingWeaponType = WeaponType::PAINTBALL;

    Ref<SceneObject> m_bulletSpawner;
    // Taken in unclamped from the drag and limited in AimCamera at the next update.
    Vec3 m_rotation {};
    Ref<ShootingCharacterController> m_shootingPlayerController;
    Ref<VXGameplay::OffsetControl> m_offsetControl;
    bool m_isActive = false;
    Ref<Camera> m_mainCamera;
    Ref<ShootingCustomerAnimator> m_shootingCustomerAnimator;
    // False during the pause after a single shot.
    bool m_canShoot = true;
    float m_maxFOV = 0;
    // Zoom progress from 0 to zoomInTime, raised by ZoomIn and lowered by ZoomOut.
    float m_timeAiming = 0;
    Ref<SceneObject> m_model;
    Ref<SceneObject> m_cameraHolder;
    // Opens once the sights have been off an enemy for zoomOutWaitTime.
    bool m_canZoomOut = false;
    RoutineHandle m_waitZoomOut;
    RoutineHandle m_noInputTimer;
    RoutineHandle m_rapidFireCO;
    BulletPool m_bulletPool;
    // Set by the EnableRapidFire event and cleared when the last stage is finished, so it lasts
    // from stop to stop.
    bool m_rapidFire = false;

    COMPONENT(PlayerStateShooting, BaseBehaviour, m_shootingCamera, m_playerRotator, m_bullet,
        m_bulletSpawnPoint, m_shootingWeaponType);
};
