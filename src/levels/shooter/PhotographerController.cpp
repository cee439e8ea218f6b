/*
 * Plays a photographer's entrance and exit clips through the AnimatorHelper found in Awake, and
 * holds the animator still for a random time at Start.
 */
#include "levels/shooter/PhotographerController.h"

#include "core/animation/AnimatorHelper.h"
#include "engine/base/Random.h"

void PhotographerController::Awake()
{
    m_animatorHelper = GetComponent<AnimatorHelper>();
}

void PhotographerController::Start()
{
    StartRoutine(FallOutOfStep());
}

// Reports the missing helper as a content error, because the other methods use it without a test.
void PhotographerController::CheckContent() const
{
    if (!GetComponent<AnimatorHelper>()) {
        throw ContentError("a photographer needs an AnimatorHelper beside it");
    }
}

void PhotographerController::PlayPhotographerIdle(Callback callback)
{
    m_animatorHelper->Play("Photographer_In", std::move(callback));
}

void PhotographerController::PlayPhotographerOut(Callback callback)
{
    m_animatorHelper->Play("Photographer_Out", std::move(callback));
}

Routine PhotographerController::FallOutOfStep()
{
    // Speed 0 freezes the pose during the random wait, and speed 1 lets it run on from there.
    m_animatorHelper->SetAnimatorSpeed(0);
    co_await Seconds(Random::Value());
    m_animatorHelper->SetAnimatorSpeed(1);
}
