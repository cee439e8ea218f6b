/*
 * Starts a figure's animations by crossfade, with an animator flag for talking on afterwards.
 */
#include "levels/characters/Character.h"

#include "core/animation/AnimatorHelper.h"
#include "engine/base/Random.h"

void Character::PlayAnimation(std::string_view name, Callback onFinished, bool backToTalking)
{
    m_animatorHelper->Play(name, std::move(onFinished), 0, false, CROSSFADE);
    // Written on every play, so a flag left by an earlier call does not carry over.
    m_animatorHelper->SetBool(ANIM_BOOL, backToTalking);
}

void Character::PlayTalkingAnimation()
{
    PlayAnimation(TALKING_ANIMATIONS[Random::Range(0, int { TALKING_ANIMATIONS.size() })]);
}

void Character::StopLoopingAnimation()
{
    m_animatorHelper->SetBool(ANIM_BOOL, false);
}
