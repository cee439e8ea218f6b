/*
 * Holds what the two drivers have in common: finding the animator, switching it with the
 * component, and judging whether a play may start or has ended. A derived class calls MayPlay
 * before it touches its own records, asks HasEnded while it follows a play, and supplies Resume
 * for the moment the component is switched on.
 */
#include "core/animation/AnimatorDriver.h"

#include "core/logging/Debugger.h"
#include "engine/animation/AnimatorController.h"

#include <fmt/core.h>

int NamedAnimState::GetAnimNameHash() const
{
    // -1 stands for a hash not yet worked out, so code that changes the name must put -1 back, as
    // ChangeAnimaState does, or the old state would still be matched.
    if (animationNameHash == -1) {
        animationNameHash = Animator::Hash(animationName);
    }
    return animationNameHash;
}

Ref<Animator> AnimatorDriver::GetAnimator() const
{
    return m_animator ? m_animator : GetComponent<Animator>();
}

void AnimatorDriver::SetAnimator(Ref<Animator> animator)
{
    m_animator = animator;
}

void AnimatorDriver::SetAnimatorSpeed(float speed)
{
    if (const Ref<Animator> animator = GetAnimator()) {
        animator->SetSpeed(speed);
    }
}

void AnimatorDriver::StopAnimator()
{
    if (const Ref<Animator> animator = GetAnimator()) {
        animator->SetEnabled(false);
    }
}

void AnimatorDriver::OnEnable()
{
    if (const Ref<Animator> animator = GetAnimator()) {
        // The animator is switched before Resume, which may then play on it.
        animator->SetEnabled(m_turnOnAnimatorOnEnable);
        if (m_continueAnimationOnEnable) {
            Resume(*animator);
        }
    }
}

bool AnimatorDriver::MayPlay(std::string_view animationName, bool checkIsPlayingFirst, int layer)
{
    // Another component may ask for a play while it wakes, before this one has.
    SetAnimator(GetAnimator());
    if (!m_animator || !m_animator->IsEnabled()) {
        ReportRefusal(animationName, ", but animator is disabled");
    } else if (checkIsPlayingFirst && m_animator->GetCurrentState(layer).IsName(animationName)) {
        ReportRefusal(animationName, ", but it is alreay playing");
    } else if (!GetObject()->IsActiveInHierarchy()) {
        ReportRefusal(animationName, ", but game object is not activeSelf or InHierachy");
    } else {
        return true;
    }
    return false;
}

void AnimatorDriver::ReportRefusal(std::string_view animationName, std::string_view reason)
{
    Debugger::Error(fmt::format("Trying to play animation: {}{}", animationName, reason));
}

// A play is over when its state has no length, when it has run through once (a normalised time of
// 1), or when the animator has moved on to another state.
bool AnimatorDriver::HasEnded(const AnimatorStateInfo& current, int playedHash)
{
    return current.length <= std::numeric_limits<float>::denorm_min() || current.normalisedTime >= 1
        || current.hash != playedHash;
}

void AnimatorDriver::CheckState(const NamedAnimState& state) const
{
    const Ref<Animator> animator = GetAnimator();
    if (!animator || !animator->GetController()) {
        return;
    }
    const auto hasState = [&state](const AnimatorLayer& layer) {
        return layer.FindState(state.GetAnimNameHash()) != nullptr;
    };
    // One layer with the state is enough, since the list does not say on which layer it will be
    // played.
    if (std::ranges::none_of(animator->GetController()->GetLayers(), hasState)) {
        throw ContentError(fmt::format("the controller has no state \"{}\"", state.animationName));
    }
}
