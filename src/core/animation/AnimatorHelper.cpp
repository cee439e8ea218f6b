/*
 * Keeps one record per layer and moves it from asked for, to entered, to finished. Play writes the
 * record and starts the cross-fade; Update then watches the animator until the state is entered,
 * and from then on until it ends, when the callback is called. Records hold copies of the states,
 * so SetStates does not disturb a play under way. They outlive the play, so that Resume can
 * restore a finished layer too.
 */
#include "core/animation/AnimatorHelper.h"

#include "engine/animation/AnimatorController.h"

// Takes the state by value because the caller passes the content of nextAnimationState, which is
// reset here.
void AnimatorHelper::LayerData::SetupNewActiveState(AnimationHelperState state)
{
    activeAnimationState = std::move(state);
    nextAnimationState.reset();
    currentlClipTime = startTime;
    animationFinished = false;
    animationStarted = true;
}

void AnimatorHelper::Play(std::string_view animationName, Callback onFinished, float startTime,
    bool checkIsPlayingFirst, float crossFade, int layer)
{
    if (!MayPlay(animationName, checkIsPlayingFirst, layer)) {
        return;
    }
    const AnimationHelperState* state = GetAnimStateFromAnimationName(animationName);
    if (!state) {
        // A state the driver does not list is passed over without a word.
        return;
    }
    if (!GetAnimator()->HasState(animationName, layer)) {
        ReportRefusal(animationName,
            " on GameObject " + GetObject()->GetName()
                + ", but it doesn't exist. Have you edited the controller outside of the object?");
        return;
    }

    // Replaces the whole record: the former callback goes uncalled, and the active state is empty
    // until the animator enters the new one.
    m_animatorLayerDatas[layer] = {
        .nextAnimationState = *state,
        .animationCompleteCallback = std::move(onFinished),
        .startTime = startTime,
        .currentlClipTime = startTime,
    };
    // A layer whose play was cut short is still listed, and a second entry would have it watched
    // twice.
    if (std::ranges::find(m_activeKeys, layer) == m_activeKeys.end()) {
        m_activeKeys.push_back(layer);
    }
    GetAnimator()->CrossFade(state->animationName, crossFade, layer, startTime);
}

void AnimatorHelper::AnimationFinished(int layer)
{
    // The layer is struck off and its callback taken out before the call, so the callback may play
    // on the same layer again and be listed afresh. A second call for the same play finds no entry
    // and does nothing.
    if (std::erase(m_activeKeys, layer) > 0) {
        CallIfSet(std::exchange(m_animatorLayerDatas.at(layer).animationCompleteCallback, {}));
    }
}

void AnimatorHelper::SetStates(const std::vector<std::string>& allStates)
{
    m_animStates.clear();
    for (const std::string& name : allStates) {
        m_animStates.push_back({ name, Animator::Hash(name) });
    }
}

std::string AnimatorHelper::GetCurrentStateName(int layer) const
{
    const auto found = m_animatorLayerDatas.find(layer);
    const bool isKnown = found != m_animatorLayerDatas.end() && found->second.activeAnimationState;
    return isKnown ? found->second.activeAnimationState->animationName : "";
}

float AnimatorHelper::GetCurrentStateNormalisedTime(int layer) const
{
    const Ref<Animator> animator = GetAnimator();
    return animator ? animator->GetCurrentState(layer).normalisedTime : 0;
}

void AnimatorHelper::SetFloat(std::string_view key, float value)
{
    if (const Ref<Animator> animator = GetAnimator()) {
        animator->SetFloat(key, value);
    }
}

void AnimatorHelper::SetTrigger(std::string_view key)
{
    if (const Ref<Animator> animator = GetAnimator()) {
        animator->SetTrigger(key);
    }
}

void AnimatorHelper::Update()
{
    // A callback may play on any layer, or destroy this component. A play that it makes must not be
    // looked at before the animator has taken it up.
    const Ref<AnimatorHelper> self = this;
    std::vector<int> finished;
    for (const int layer : m_activeKeys) {
        if (GetAnimator() && Watch(layer)) {
            finished.push_back(layer);
        }
    }
    for (const int layer : finished) {
        // An earlier callback in this loop may have started a new play on this layer. Its fresh
        // record has animationFinished false, so the new callback is not called for the old play's
        // end.
        if (self && m_animatorLayerDatas.at(layer).animationFinished) {
            AnimationFinished(layer);
        }
    }
}

bool AnimatorHelper::Watch(int layer)
{
    LayerData& data = m_animatorLayerDatas.at(layer);
    const AnimatorStateInfo current = GetAnimator()->GetCurrentState(layer);
    // Without a next state there is an active one, since SetupNewActiveState fills the one as it
    // clears the other. While a state is awaited, whatever the layer still shows is ignored, so
    // the old state's end cannot finish the new play.
    if (!data.nextAnimationState) {
        data.currentlClipTime = current.normalisedTime;
        data.animationFinished = HasEnded(current, data.activeAnimationState->GetAnimNameHash());
    } else if (current.hash == data.nextAnimationState->GetAnimNameHash()) {
        data.SetupNewActiveState(*data.nextAnimationState);
    }
    return data.animationFinished;
}

void AnimatorHelper::CheckContent() const
{
    for (const AnimationHelperState& state : m_animStates) {
        CheckState(state);
    }
}

void AnimatorHelper::Resume(Animator& animator)
{
    for (const auto& [layer, data] : m_animatorLayerDatas) {
        const auto& state =
            data.activeAnimationState ? data.activeAnimationState : data.nextAnimationState;
        if (animator.HasState(state->animationName, layer)) {
            // A play switched off at 0.4 of its length goes on from 0.4; one not yet entered
            // begins at its start time.
            animator.Play(state->animationName, layer, data.currentlClipTime);
        }
    }
}
