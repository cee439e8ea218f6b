/*
 * Turns what the player is doing into animator calls: the base layer takes a looped pose, idle or
 * walk, and two further layers raise the arms. The pose calls set the animator's speed as well as
 * the clip, so neither inherits the other's speed. The arm flags outlive a disabled spell, and
 * enabling the component fades the layers to them again.
 */
#include "world/player/PlayerAnimator.h"

#include "core/animation/AnimatorHelper.h"
#include "framework/timing/CoroutineUtils.h"
#include "levels/data/ConfigParams.h"

namespace {

constexpr std::string_view ANIM_WALK = "Walk";
constexpr std::string_view ANIM_CUSTOMER_IDLE = "Customer_Idle";
constexpr int RIGHT_ARM_LAYER = 1;
constexpr int LEFT_ARM_LAYER = 2;
constexpr float CROSSFADE = 0.1f;
constexpr float LAYER_WEIGHT_CROSSFADE = 0.25f;
constexpr float WALK_SPEED_MULTI = 0.2f;

} // namespace

void PlayerAnimator::PlayIdle()
{
    m_animatorHelper->SetAnimatorSpeed(1);
    m_animatorHelper->Play(ANIM_CUSTOMER_IDLE, {}, 0, false, CROSSFADE);
}

void PlayerAnimator::PlayWalk()
{
    m_animatorHelper->SetAnimatorSpeed(m_walkAnimSpeed);
    m_animatorHelper->Play(ANIM_WALK, {}, 0, false, CROSSFADE);
}

void PlayerAnimator::SetWalkAnimSpeed()
{
    m_walkAnimSpeed =
        ConfigParams::Instance()->arcadeIdleSettingsBlock.playerMovementSpeed * WALK_SPEED_MULTI;
}

void PlayerAnimator::UpdateWeaponHoldingLayers(int numHeld, int maxToHold)
{
    m_usesRightArm = numHeld > 0;
    // Whole-number division: with 5 holders the third item brings in the left arm, and with a
    // single holder the first item already uses both.
    m_usesLeftArm = numHeld > maxToHold / 2;
    FadeArms();
}

void PlayerAnimator::FadeArms()
{
    if (IsActiveAndEnabled()) {
        // An older fade would go on writing the same layer's weight against the new one.
        StopAllRoutines();
        StartRoutine(LerpLayerWeight(RIGHT_ARM_LAYER, m_usesRightArm ? 1 : 0));
        StartRoutine(LerpLayerWeight(LEFT_ARM_LAYER, m_usesLeftArm ? 1 : 0));
    }
}

Routine PlayerAnimator::LerpLayerWeight(int layer, float target)
{
    const Ref<Animator> animator = m_animatorHelper->GetAnimator();
    return CoroutineUtils::LerpFloat(animator->GetLayerWeight(layer), target,
        LAYER_WEIGHT_CROSSFADE,
        [animator, layer](float weight) { animator->SetLayerWeight(layer, weight); });
}
