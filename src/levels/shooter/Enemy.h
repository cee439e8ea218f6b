#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/ActionList.h"
#include "levels/characters/ModelSwapper.h"
#include "levels/shooter/Bullet.h"

class AnimatorHelper;
class CapsuleCollider;
class SharpShooterSplineSegment;
class ShootingStageData;

/// On each enemy's model: its states, its muzzle, and how it falls.
class EnemyAnimator : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_SHOOTING = "Shooting";
    static constexpr std::string_view ANIM_DEATH = "Death";
    static constexpr std::string_view ANIM_IDLE = "Idle";
    static constexpr std::string_view ANIM_CROUCH = "Crouch";
    static constexpr std::string_view ANIM_STAND = "Stand";

    /// Whether the model that the template makes fires. Each template is looked at once.
    static bool IsShootingModel(const Template<>& model);

    void CheckContent() const override;

    Ref<SceneObject> bulletSpawn() const { return m_bulletSpawn; }
    bool shootingEnemy() const { return m_shootingEnemy; }
    Ref<SceneObject> deathEffect() const { return m_deathEffect; }
    bool useRagdoll() const { return m_useRagdoll; }

    void PlayShooting(Callback onFinished = {}) { PlayState(ANIM_SHOOTING, std::move(onFinished)); }
    void PlayDeath(Callback onFinished = {}) { PlayState(ANIM_DEATH, std::move(onFinished)); }
    void PlayIdle(Callback onFinished = {}) { PlayState(ANIM_IDLE, std::move(onFinished)); }
    void PlayCrouch(Callback onFinished = {}) { PlayState(ANIM_CROUCH, std::move(onFinished)); }
    void PlayStand(Callback onFinished = {}) { PlayState(ANIM_STAND, std::move(onFinished)); }
    void PlayState(std::string_view name, Callback onFinished = {});
    void EnableAnimator(bool enabled);
    /// Sets the bodies of the skeleton free, or holds them to the animation.
    void EnableRagdoll(bool enabled);

private:
    Ref<AnimatorHelper> m_animatorHelper;
    Ref<SceneObject> m_bulletSpawn;
    bool m_shootingEnemy = false;
    bool m_useRagdoll = true;
    Ref<SceneObject> m_deathEffect;

    COMPONENT(EnemyAnimator, BaseBehaviour, m_animatorHelper, m_bulletSpawn, m_shootingEnemy,
        m_useRagdoll, m_deathEffect);
};

/// The holder of an enemy's look, drawn from the stage's lists. The model comes after the holder's
/// first two children.
class EnemyItemController : public ModelSwapper {
public:
    const AssetRef<ShootingStageData>& Data() const { return m_shootingStageData; }
    void SetData(AssetRef<ShootingStageData> data) { m_shootingStageData = std::move(data); }
    Ref<EnemyAnimator> enemyAnimator() const { return m_enemyAnimator; }
    bool canShoot() const { return m_canShoot; }

    /// Draws a model and puts it in; nothing without stage data.
    void ProcessData();
    void SpawnEnemy(const Template<>& model);

private:
    AssetRef<ShootingStageData> m_shootingStageData;
    Ref<EnemyAnimator> m_enemyAnimator;
    bool m_isSpecialEnemy = false;
    bool m_canShoot = true;

    COMPONENT(EnemyItemController, ModelSwapper, m_isSpecialEnemy, m_canShoot);
};

/// Someone who waits at one stop of the rail, comes up when the player arrives there, fires at the
/// stop with a random spread and rhythm, and goes down at the first touch of a player's bullet.
class Enemy : public BaseBehaviour, public ICollisionListener {
public:
    static constexpr float MIN_PITCH = 0.8f;
    static constexpr float MAX_PITCH = 1.4f;
    static constexpr int BULLETS_TO_POOL = 4;
    static constexpr float BULLET_OFFSET = 2.5f;
    static constexpr float INDICATORS_DELAY = 1.5f;
    static constexpr float SHOOTING_DELAY = 0.1f;
    static constexpr float SPHERE_RADIUS = 2.5f;

    static float GetRandomPitch();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void CheckContent() const override;
    void OnCollisionEnter(const Collision& collision) override;

    void SpawnModel();
    void MoveIntoPosition();
    void StartShooting();
    void Stun(Vec3 point);

    bool IsActive() const { return m_isActive; }
    bool IsAlive() const { return m_isAlive; }
    bool CanShoot() const { return m_canShoot; }
    Ref<SharpShooterSplineSegment> TargetSegment() const { return m_targetSplineSegment; }
    Ref<SceneObject> ScreenIndicatorTarget() const { return m_screenIndicatorTarget; }
    Ref<EnemyAnimator> Animator() const { return m_enemyAnimator; }

private:
    void TryShooting();
    void Reload();
    void CompleteReload();
    Routine ShootAfter(float seconds);
    void FireBullet();
    void BecomeReady();
    void ShowIndicator();

    bool m_canCrouch = false;
    Ref<SharpShooterSplineSegment> m_targetSplineSegment;
    Template<Bullet> m_bullet;
    Ref<SceneObject> m_screenIndicatorTarget;
    Vec2 m_minMaxBulletsPerMin { 40, 60 };
    int m_startingAmmo = 10;
    float m_waitAfterReload = 1;
    Ref<SceneObject> m_shootingPosition;
    float m_explosionForce = 0;
    float m_explosionRadius = 0;
    WeaponType m_weaponType = WeaponType::PAINTBALL;
    /// What the scene has this one enemy set off as it goes down, once.
    ActionList m_onStunned;

    Ref<EnemyAnimator> m_enemyAnimator;
    int m_ammo = 0;
    bool m_isActive = false;
    bool m_readyToShoot = false;
    bool m_canShoot = true;
    bool m_isAlive = true;
    bool m_useRagdoll = false;
    Ref<SceneObject> m_deathEffect;
    Ref<CapsuleCollider> m_capsuleCollider;
    Ref<SceneObject> m_bulletSpawner;
    BulletPool m_bulletPool;

    COMPONENT(Enemy, BaseBehaviour, m_canCrouch, m_targetSplineSegment, m_bullet,
        m_screenIndicatorTarget, m_minMaxBulletsPerMin, m_startingAmmo, m_waitAfterReload,
        m_shootingPosition, m_explosionForce, m_explosionRadius, m_weaponType, m_onStunned);
};

/// Groups the enemies by stop, one group a stop in the rail's order, and brings the next group
/// into position when a stop is cleared. It wakes after the stage's minigame.
class EnemyStagesController : public BaseBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    bool IsLastStage() const { return std::ssize(m_stages) == m_currentStage + 1; }
    const std::vector<Ref<SceneObject>>& GetStages() const { return m_stages; }
    int CurrentStage() const { return m_currentStage; }

private:
    void OnStageFinished();
    std::vector<Ref<Enemy>> EnemiesOf(int stage) const;

    std::vector<Ref<SceneObject>> m_stages;
    int m_currentStage = 0;

    COMPONENT(EnemyStagesController, BaseBehaviour, m_stages);
};
