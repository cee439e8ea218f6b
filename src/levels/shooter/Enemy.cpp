/*
 * Runs opponents that wait at stops, fire from there and fall when hit. A stages controller first
 * has each enemy draw its model, which supplies the muzzle and the animations; Start then ties the
 * enemy to its stop, whose event wakes it. From there Update drives a loop of wait, shot and
 * reload built from delayed routines, with m_readyToShoot as the latch that admits one step at a
 * time. The firing routines look at m_isAlive and m_isActive again when they resume, since a hit
 * may have come meanwhile. Stun ends the loop and signs the enemy off at the manager and the stop.
 */
#include "levels/shooter/Enemy.h"

#include "core/animation/AnimatorHelper.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/lists/ListExtensions.h"
#include "core/logging/Debugger.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/timing/CoroutineUtils.h"
#include "levels/data/ConfigParams.h"
#include "levels/data/StageData.h"
#include "levels/flow/GameManager.h"
#include "levels/shooter/EnemyManager.h"
#include "levels/shooter/OnScreenIndicators.h"
#include "levels/shooter/ShootingCharacterController.h"
#include "presentation/motion/AutoExtensionsCore.h"
#include "world/events/GameplayEvents.h"

#include <map>

namespace {

const VXCore::AudioSoundList& Sounds()
{
    return VXCore::Zuvadiri::Audio()->AudioSoundList();
}

} // namespace

bool EnemyAnimator::IsShootingModel(const Template<>& model)
{
    // Answers are kept by template path for the rest of the run, so a later call with the same
    // path makes no model.
    static std::map<std::string, bool, std::less<>> s_known;
    if (!model) {
        return false;
    }
    if (const auto known = s_known.find(model.GetPath()); known != s_known.end()) {
        return known->second;
    }
    // Made below a switched-off holder, the model is read but never wakes.
    const Ref<SceneObject> holder = SceneObject::Create("EnemyModelCheck");
    holder->SetActive(false);
    const Ref<EnemyAnimator> animator =
        model.Instantiate(holder)->GetComponentInChildren<EnemyAnimator>(Inactive::INCLUDE);
    // The flag is copied out here because the model goes with its holder on the next line.
    const bool shoots = animator && animator->m_shootingEnemy;
    holder->DestroyImmediately();
    return s_known.emplace(model.GetPath(), shoots).first->second;
}

void EnemyAnimator::CheckContent() const
{
    if (!m_animatorHelper || !m_bulletSpawn) {
        throw ContentError("an enemy's model needs its animatorHelper and bulletSpawn");
    }
}

void EnemyAnimator::PlayState(std::string_view name, Callback onFinished)
{
    m_animatorHelper->Play(name, std::move(onFinished));
}

void EnemyAnimator::EnableAnimator(bool enabled)
{
    if (const Ref<Animator> animator = GetComponentInChildren<Animator>(Inactive::INCLUDE)) {
        animator->SetEnabled(enabled);
    }
}

void EnemyAnimator::EnableRagdoll(bool enabled)
{
    for (const Ref<Rigidbody> body : GetComponentsInChildren<Rigidbody>(Inactive::INCLUDE)) {
        body->SetKinematic(!enabled);
    }
}

void EnemyItemController::ProcessData()
{
    if (!m_shootingStageData) {
        return;
    }
    const Ref<EnemyManager> manager = EnemyManager::Instance();
    Template<> model;
    if (m_isSpecialEnemy) {
        model = manager->GetSpecialEnemy(m_canShoot);
    }
    // Reached by ordinary enemies, and by special ones for which the manager had no special model.
    if (!model) {
        model = manager->GetEnemy(m_canShoot);
    }
    SpawnEnemy(model);
}

void EnemyItemController::SpawnEnemy(const Template<>& model)
{
    UpdateModel(model, true);
    const Ref<SceneObject> instance = ShootingModelInstance();
    m_enemyAnimator = instance ? instance->GetComponentInChildren<EnemyAnimator>() : nullptr;
}

float Enemy::GetRandomPitch()
{
    return Random::Range(MIN_PITCH, MAX_PITCH);
}

void Enemy::Awake()
{
    EnemyManager::Instance()->RegisterEnemy(this);
}

void Enemy::OnDestroy()
{
    // An enemy that leaves with its scene no longer counts.
    if (EnemyManager::Exist()) {
        // Stun has already signed off an enemy that fell, so for that one this is a second call.
        EnemyManager::Instance()->DeRegisterEnemy(this);
    }
    if (m_targetSplineSegment) {
        m_targetSplineSegment->OnSegmentReachedEvent.Unsubscribe(this, &Enemy::StartShooting);
    }
}

void Enemy::CheckContent() const
{
    // The stop lies outside the enemy's template, and is checked where the enemy is placed.
    if (!m_bullet || !m_screenIndicatorTarget) {
        throw ContentError("an enemy needs its bullet and screenIndicatorTarget");
    }
    if (!GetComponent<CapsuleCollider>()) {
        throw ContentError("an enemy needs a CapsuleCollider beside it");
    }
}

// Fills in what the rest of the class reads from the model, and so has to run before Start, which
// makes a crouching enemy crouch through its animator.
void Enemy::SpawnModel()
{
    if (const Ref<EnemyItemController> slot = GetComponentInChildren<EnemyItemController>()) {
        slot->SetData(EnemyManager::Instance()->CurrentStageData());
        slot->ProcessData();
        m_enemyAnimator = slot->enemyAnimator();
        m_canShoot = slot->canShoot();
        if (m_enemyAnimator) {
            m_useRagdoll = m_enemyAnimator->useRagdoll();
            m_deathEffect = m_enemyAnimator->deathEffect();
            // The skeleton follows the animation until Stun sets it free.
            m_enemyAnimator->EnableRagdoll(false);
        }
    }
    // A slot that drew no model still stands, is hit and falls, but it has nothing to fire with.
    m_bulletSpawner = m_enemyAnimator ? m_enemyAnimator->bulletSpawn() : nullptr;
    // From here on m_canShoot implies both a muzzle and an animator. Update lets only such enemies
    // into the shooting loop, which is why the loop uses both without checking them.
    m_canShoot = m_canShoot && m_bulletSpawner;
}

void Enemy::MoveIntoPosition()
{
    if (m_shootingPosition) {
        AutoExtensionsCore::AutoMoveTo(GetObject(), GetObject()->GetPosition(),
            m_shootingPosition->GetPosition(), 0.5f, { .ease = Ease::OUT_SINE });
    }
}

void Enemy::Start()
{
    if (!m_targetSplineSegment) {
        Debugger::Error("An enemy has no stop to fight at", GetObject());
        return;
    }
    // That makes five bullets, and FireBullet never lets the pool grow, so no more than five are
    // in flight at once.
    m_bulletPool.Fill(m_bullet, GetObject(), BULLETS_TO_POOL + 1);
    m_targetSplineSegment->RegisterEnemy(this);
    m_targetSplineSegment->OnSegmentReachedEvent.Subscribe(this, &Enemy::StartShooting);
    Vec3 stop = m_targetSplineSegment->GetObject()->GetPosition();
    // Levelled to the enemy's own height, so that it turns towards the stop without tilting up or
    // down.
    stop.y = GetObject()->GetPosition().y;
    // An enemy directly above or below its stop has no direction to turn in and keeps the one it
    // was placed with.
    if (glm::length(stop - GetObject()->GetPosition()) > 1e-4f) {
        GetObject()->LookAt(stop);
    }
    m_capsuleCollider = GetComponent<CapsuleCollider>();
    m_ammo = m_startingAmmo;
    if (m_canCrouch && m_enemyAnimator) {
        m_enemyAnimator->PlayCrouch();
    }
}

void Enemy::StartShooting()
{
    // A crouching enemy becomes active only once its stand animation has finished. Until then it
    // neither fires nor can be stunned, since Stun ignores an inactive enemy.
    const auto comeUp = [this] {
        m_isActive = true;
        m_readyToShoot = true;
    };
    if (m_canCrouch && m_enemyAnimator) {
        m_enemyAnimator->PlayStand(Bind(this, comeUp));
    } else {
        comeUp();
    }
    StartRoutine(CoroutineUtils::Delay(INDICATORS_DELAY, Bind(this, &Enemy::ShowIndicator)));
}

void Enemy::ShowIndicator()
{
    // Looked at when the delay is over, because the enemy may have been hit in the meantime.
    if (m_isActive && m_isAlive && OnScreenIndicators::Instance()) {
        OnScreenIndicators::Instance()->AddTarget(m_screenIndicatorTarget);
    }
}

void Enemy::Update()
{
    if (m_canShoot) {
        TryShooting();
    }
}

void Enemy::TryShooting()
{
    if (!m_isActive || !m_isAlive) {
        return;
    }
    // Ammunition is counted down when the wait for a shot begins. With 10 to start with, the tenth
    // shot leaves 0, and the next time the enemy is ready it reloads instead.
    if (m_ammo <= 0 && m_readyToShoot) {
        m_readyToShoot = false;
        Reload();
    } else if (m_readyToShoot) {
        --m_ammo;
        m_readyToShoot = false;
        // Shots a second, whose inverse is the wait before the shot: 40 a minute gives 0.667 and
        // 1.5 seconds, 60 gives 1 and 1 second. The latch opens again only after the shooting
        // animation, so the real gap between shots is longer by that and the rate is an upper
        // bound.
        const float rate = Random::Range(m_minMaxBulletsPerMin.x, m_minMaxBulletsPerMin.y) / 60;
        StartRoutine(ShootAfter(Maths::Divide(1, rate, 1)));
    }
}

void Enemy::Reload()
{
    if (m_canCrouch) {
        // A crouch lasts until it is stood up from, so the reload starts with it.
        m_enemyAnimator->PlayCrouch();
    }
    CompleteReload();
}

void Enemy::CompleteReload()
{
    StartRoutine(CoroutineUtils::Delay(m_waitAfterReload, Bind(this, [this] {
        m_ammo = m_startingAmmo;
        // An enemy that fell during the wait must not stand up again. Opening the latch for it
        // does no harm, as TryShooting turns away the dead.
        if (m_canCrouch && m_isAlive) {
            m_enemyAnimator->PlayStand(Bind(this, &Enemy::BecomeReady));
        } else {
            BecomeReady();
        }
    })));
}

void Enemy::BecomeReady()
{
    m_readyToShoot = true;
}

Routine Enemy::ShootAfter(float seconds)
{
    co_await Seconds(seconds);
    if (!m_isAlive || !m_isActive) {
        co_return;
    }
    // The bullet leaves a moment into the animation, on a timer of its own, while the end of the
    // animation opens the latch for the next round.
    StartRoutine(CoroutineUtils::Delay(SHOOTING_DELAY, Bind(this, &Enemy::FireBullet)));
    m_enemyAnimator->PlayShooting(Bind(this, &Enemy::BecomeReady));
}

void Enemy::FireBullet()
{
    // A hit can also fall between the start of the animation and this moment.
    if (!m_isAlive || !m_isActive) {
        return;
    }
    // The spread lies along the world's x and z axes around the stop; the height stays that of the
    // stop.
    const Vec3 aim = m_targetSplineSegment->GetObject()->GetPosition()
        + Vec3(Random::Range(-BULLET_OFFSET, 2.0f), 0, Random::Range(-2.0f, 2.0f));
    m_bulletSpawner->LookAt(aim);
    // With all of its bullets in the air the enemy only goes through the motion.
    const Ref<Bullet> bullet = m_bulletPool.Take(false);
    if (!bullet) {
        return;
    }
    bullet->GetObject()->SetPosition(m_bulletSpawner->GetPosition());
    bullet->GetObject()->SetRotation(m_bulletSpawner->GetRotation());
    // Placed first, so that it does not appear where it last ended, and switched on before
    // AddSpeed, as the bullet expects. Handing over this object keeps the bullet from stopping on
    // its own shooter.
    bullet->GetObject()->SetActive(true);
    bullet->AddSpeed(m_bulletSpawner->GetForward(), GetObject());

    switch (m_weaponType) {
    case WeaponType::RAYGUN:
        Vexmoor::PlayRandomOneShotSFX(Sounds().enemyRaygun);
        break;
    case WeaponType::PAINTBALL:
        Vexmoor::PlayRandomOneShotSFX(Sounds().enemyPaintball);
        break;
    default:
        // The remaining weapon types share one sound, varied only by its pitch.
        Vexmoor::PlayOneShotSFX(Sounds().enemyGunShot, 1, 2, GetRandomPitch());
        break;
    }
}

void Enemy::OnCollisionEnter(const Collision& collision)
{
    // What touched the enemy is not looked at; each contact reported here counts as a hit.
    Stun(collision.point);
}

void Enemy::Stun(Vec3 point)
{
    // Hits before the enemy is up or after it is down are ignored, so what follows runs once for
    // each enemy.
    if (!m_isAlive || !m_isActive) {
        return;
    }
    if (OnScreenIndicators::Instance()) {
        OnScreenIndicators::Instance()->RemoveTarget(m_screenIndicatorTarget);
    }
    GameplayEvents::SendPlayerHitEnemy();
    if (ConfigParams::Instance()->shootingSettings.doSlowMotion && GameManager::Exist()) {
        GameManager::Instance()->DoSlowMotion();
    }
    if (m_enemyAnimator && m_useRagdoll) {
        // The animator goes first, or it would go on posing the skeleton against the physics. The
        // bodies must then be free before the blast, which passes over kinematic ones.
        m_enemyAnimator->EnableAnimator(false);
        m_enemyAnimator->EnableRagdoll(true);
        // This takes in any free body within reach of the hit, not only those of this enemy.
        for (const Ref<Collider> collider : Physics::OverlapSphere(point, SPHERE_RADIUS)) {
            const Ref<Rigidbody> body = collider->GetRigidbody();
            if (body && !body->IsKinematic()) {
                body->AddExplosionForce(m_explosionForce, point, m_explosionRadius);
            }
        }
    } else if (m_enemyAnimator) {
        m_enemyAnimator->PlayDeath();
    }
    if (m_deathEffect) {
        m_deathEffect->SetActive(true);
    }

    const Ref<Enemy> self = this;
    // Both flags fall before anyone is told, so whatever the calls below set off finds the enemy
    // down, and a further Stun returns at once.
    m_isAlive = false;
    m_isActive = false;
    m_capsuleCollider->SetEnabled(false);
    EnemyManager::Instance()->DeRegisterEnemy(self);
    m_onStunned.Send();
    // Last, since clearing the stop may move the game on.
    m_targetSplineSegment->DeRegisterEnemy(self);
}

void EnemyStagesController::Awake()
{
    GameplayEvents::PlayerFinishedShootingStage.Subscribe(
        this, &EnemyStagesController::OnStageFinished);
    EnemyManager::Instance()->RegisterEnemyStagesController(this);
    // Every group gets its models now, not only the first, and EnemiesOf includes enemies that are
    // still switched off.
    for (int stage = 0; stage < std::ssize(m_stages); ++stage) {
        for (const Ref<Enemy> enemy : EnemiesOf(stage)) {
            enemy->SpawnModel();
        }
    }
}

void EnemyStagesController::OnDestroy()
{
    GameplayEvents::PlayerFinishedShootingStage.Unsubscribe(
        this, &EnemyStagesController::OnStageFinished);
}

std::vector<Ref<Enemy>> EnemyStagesController::EnemiesOf(int stage) const
{
    return m_stages[stage]->GetComponentsInChildren<Enemy>(Inactive::INCLUDE);
}

void EnemyStagesController::OnStageFinished()
{
    // After the last group this runs past the end: with three groups it goes from 2 to 3, and the
    // check below then moves nobody.
    ++m_currentStage;
    if (m_currentStage < std::ssize(m_stages)) {
        for (const Ref<Enemy> enemy : EnemiesOf(m_currentStage)) {
            enemy->MoveIntoPosition();
        }
    }
}
