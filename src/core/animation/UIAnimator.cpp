/*
 * Follows one play at a time on one layer and corrects the object's position after the clip has
 * set it. PlayAnimation records the incoming state and where the object stands; Update makes that
 * state active once the animator enters it, and calls back at its end. LateUpdate then adjusts the
 * position by the flags of the state. Update also adopts a listed state that the animator reached
 * by itself.
 */
#include "core/animation/UIAnimator.h"

#include "engine/animation/AnimatorController.h"

namespace {

constexpr float FIRST_FRAME_STEP = 0.02f;

} // namespace

void UIAnimator::PlayAnimation(std::string_view animationName, Callback onFinished, float startTime,
    bool checkIsPlayingFirst, float crossFade, int layer)
{
    if (!MayPlay(animationName, checkIsPlayingFirst, layer)) {
        return;
    }
    const UIAnimState* state = GetAnimStateFromAnimationName(animationName);
    if (!state) {
        // A state the driver does not list is passed over without a word.
        return;
    }
    m_incomingUIAnimState = *state;
    m_animFinishedCallback = std::move(onFinished);
    m_startPosition = GetObject()->GetLocalPosition();
    // Forgets the last correction, so that the new play's first position is corrected even if it
    // equals the old one.
    m_correctedPosition.reset();
    TakePositionFlags(*state);
    m_layer = layer;
    GetAnimator()->CrossFade(state->animationName, crossFade, layer, crossFade > 0 ? 0 : startTime);
    m_currentClipTime = 0;
    m_animStarted = false;
}

void UIAnimator::AnimationFinished()
{
    // Empties the field before the call, so that a play started by the callback keeps the callback
    // it brings.
    CallIfSet(std::exchange(m_animFinishedCallback, {}));
}

void UIAnimator::SetupNewActiveAnimState(UIAnimState state)
{
    TakePositionFlags(state);
    m_activeUIAnimState = std::move(state);
    m_animStarted = true;
    m_activeAnimHasFinished = false;
}

std::string UIAnimator::GetCurrentAnim() const
{
    return m_activeUIAnimState ? m_activeUIAnimState->animationName : "";
}

void UIAnimator::Start()
{
    if (m_useFirstFrameHack && GetAnimator()) {
        GetAnimator()->Advance(FIRST_FRAME_STEP);
    }
}

void UIAnimator::Update()
{
    if (!GetAnimator()) {
        return;
    }
    const AnimatorStateInfo current = GetAnimator()->GetCurrentState(m_layer);
    if (m_incomingUIAnimState) {
        if (current.hash == m_incomingUIAnimState->GetAnimNameHash()) {
            m_currentClipTime = current.normalisedTime;
            SetupNewActiveAnimState(*std::exchange(m_incomingUIAnimState, {}));
        }
        // Until the awaited state is entered, the end of the former one must not set off the new
        // callback.
        return;
    }

    m_currentClipTime = current.normalisedTime;
    const int activeHash = m_activeUIAnimState ? m_activeUIAnimState->GetAnimNameHash() : -1;
    // With no active state the hash of -1 would count as ended, but m_activeAnimHasFinished starts
    // true and holds the call back.
    if (!m_activeAnimHasFinished && HasEnded(current, activeHash)) {
        const Ref<UIAnimator> self = this;
        m_activeAnimHasFinished = true;
        AnimationFinished();
        // The callback may have destroyed this component or asked for another play; the state read
        // above must not be adopted in its place.
        if (!self || m_incomingUIAnimState) {
            return;
        }
    }
    if (current.hash != activeHash) {
        if (const UIAnimState* entered = GetAnimStateFromAnimationNameHash(current.hash)) {
            SetupNewActiveAnimState(*entered);
        }
    }
}

void UIAnimator::LateUpdate()
{
    // Where no clip has moved the object since, correcting it again would make it creep.
    const Vec3 animated = GetObject()->GetLocalPosition();
    if (!(m_isRelativePosition || m_isOverrideFirstPosition) || animated == m_correctedPosition) {
        return;
    }
    // The relative flag wins when both are set. From a start of 100, a clip position of 10 gives
    // 110.
    if (m_isRelativePosition) {
        m_correctedPosition = animated + m_startPosition;
    } else {
        const bool isPlaying = m_animStarted && GetAnimator();
        // Until the state is entered the time is 0, which holds the object at its start. Later,
        // from 100 towards a clip position of 200, a time of 0.25 gives 125.
        const float time = isPlaying ? GetAnimator()->GetCurrentState(m_layer).normalisedTime : 0;
        m_correctedPosition = Maths::Lerp(m_startPosition, animated, time);
    }
    GetObject()->SetLocalPosition(*m_correctedPosition);
}

void UIAnimator::CheckContent() const
{
    for (const UIAnimState& state : m_animStates) {
        CheckState(state);
    }
}

void UIAnimator::Resume(Animator& animator)
{
    // A play that had not been entered yet is the one whose callback is waiting.
    const auto& state = m_incomingUIAnimState ? m_incomingUIAnimState : m_activeUIAnimState;
    if (state) {
        animator.Play(state->animationName, m_layer, m_currentClipTime);
    }
}

void UIAnimator::TakePositionFlags(const UIAnimState& state)
{
    m_isRelativePosition = state.isPositionRelative;
    m_isOverrideFirstPosition = state.overrideFirstPosition;
}
