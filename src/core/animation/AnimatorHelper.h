#pragma once

#include "core/animation/AnimatorDriver.h"

#include <map>
#include <optional>

/// Plays the named states of an animator on any of its layers, calls back when a played state has
/// been through once, and resumes every layer when its object is switched on again.
class AnimatorHelper : public AnimatorDriver, public AnimStateList<NamedAnimState> {
public:
    using AnimationHelperState = NamedAnimState;

    /// `startTime` and `crossFade` are fractions of the state's length. `onFinished` is dropped
    /// uncalled when the play is refused, or when another follows on the same layer.
    void Play(std::string_view animationName, Callback onFinished = {}, float startTime = 0,
        bool checkIsPlayingFirst = false, float crossFade = 0, int layer = 0);
    /// Ends the layer's play early, as a clip event may.
    void AnimationFinished(int layer);

    const std::vector<AnimationHelperState>& AnimStates() const { return m_animStates; }
    void SetStates(const std::vector<std::string>& allStates);
    /// Empty until a played state has been entered.
    std::string GetCurrentStateName(int layer = 0) const;
    float GetCurrentStateNormalisedTime(int layer = 0) const;

    void SetBool(std::string_view key, bool value) { SetFloat(key, value ? 1 : 0); }
    void SetInt(std::string_view key, int value) { SetFloat(key, static_cast<float>(value)); }
    void SetFloat(std::string_view key, float value);
    void SetTrigger(std::string_view key);
    /// The helper keeps no list of them.
    std::vector<std::string> GetAnimatorParameters() const { return {}; }

    void Update() override;
    void CheckContent() const override;

private:
    /// The latest play on one layer.
    struct LayerData {
        std::optional<AnimationHelperState> activeAnimationState {};
        /// Asked for, and not yet entered.
        std::optional<AnimationHelperState> nextAnimationState;
        Callback animationCompleteCallback;
        float startTime = 0;
        float currentlClipTime = 0;
        bool animationFinished = false;
        bool animationStarted = false;

        void SetupNewActiveState(AnimationHelperState state);
    };

    void Resume(Animator& animator) override;
    /// Follows the layer's play, and answers whether it has finished.
    bool Watch(int layer);

    std::map<int, LayerData> m_animatorLayerDatas;
    /// The layers whose play has not finished, in the order first played.
    std::vector<int> m_activeKeys;

    COMPONENT(AnimatorHelper, AnimatorDriver, m_animStates);
    METHODS(AnimationFinished);
};
