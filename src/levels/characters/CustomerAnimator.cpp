/*
 * Plays a customer's states on the animator of its model child, through a helper that waking
 * connects to that animator. Waking must therefore come before any play.
 */
#include "levels/characters/CustomerAnimator.h"

#include "core/animation/AnimatorHelper.h"

void CustomerAnimator::CheckContent() const
{
    const Ref<SceneObject> model = GetObject()->GetChild(0);
    if (!model || !model->GetComponent<::Animator>()) {
        throw ContentError("the first child must be the model, with an Animator");
    }
    if (!m_animatorHelper && !GetComponent<AnimatorHelper>()) {
        throw ContentError("an AnimatorHelper is needed");
    }
}

void CustomerAnimator::Awake()
{
    if (!m_animatorHelper) {
        m_animatorHelper = GetComponent<AnimatorHelper>();
    }
    m_animatorHelper->SetAnimator(GetObject()->GetChild(0)->GetComponent<::Animator>());
}

Ref<Animator> CustomerAnimator::Animator() const
{
    return m_animatorHelper->GetAnimator();
}

void CustomerAnimator::PlayState(std::string_view name, Callback onFinished)
{
    // A caller that waits for the end still gets its callback when the model lacks the state.
    if (!m_animatorHelper->HasAnimationStateWithName(name)) {
        CallIfSet(onFinished);
        return;
    }
    // The state would not advance on an animator that had been switched off.
    Animator()->SetEnabled(true);
    m_animatorHelper->Play(name, std::move(onFinished));
}

void CustomerAnimator::PlayHappyLooped()
{
    m_animatorHelper->Play(ANIM_HAPPY_LOOP, Bind(this, [this] {
        // Each finished pass starts the next, but only while this state is still current; without
        // the check, the loop would cut into whatever was played since.
        if (m_animatorHelper->GetCurrentStateName() == ANIM_HAPPY_LOOP) {
            PlayHappyLooped();
        }
    }));
}
