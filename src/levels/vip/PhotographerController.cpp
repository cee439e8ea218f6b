/*
 * Plays a photographer's entrance and exit clips and holds its animation still for a random moment
 * at the start.
 */
#include "levels/vip/PhotographerController.h"

#include "core/animation/AnimatorHelper.h"
#include "engine/base/Random.h"

void PhotographerController::Awake()
{
    m_animatorHelper = GetComponent<AnimatorHelper>();
}

void PhotographerController::Start()
{
    StartRoutine(Hesitate());
}

Routine PhotographerController::Hesitate()
{
    // Speed 0 freezes the pose; a random value of 0.4 gives 0.4 seconds before normal speed
    // returns.
    m_animatorHelper->GetAnimator()->SetSpeed(0);
    co_await Seconds(Random::Value());
    m_animatorHelper->GetAnimator()->SetSpeed(1);
}

void PhotographerController::PlayPhotographerIdle(Callback callback)
{
    m_animatorHelper->Play("Photographer_In", std::move(callback));
}

void PhotographerController::PlayPhotographerOut(Callback callback)
{
    m_animatorHelper->Play("Photographer_Out", std::move(callback));
}
