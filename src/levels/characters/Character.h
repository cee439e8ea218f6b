/*
 * Declares a figure whose clips are started by state name through an animator helper, with the
 * names and the lists to pick from kept as constants.
 */
#pragma once

#include "core/audio/AudioSoundList.h"
#include "core/behaviour/BaseBehaviour.h"

class AnimatorHelper;

/// A figure that only talks and cheers.
class Character : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_TALKING_01 = "Talking_01";
    static constexpr std::string_view ANIM_TALKING_02 = "Talking_02";
    static constexpr std::string_view ANIM_CHEERING = "Cheering";
    static constexpr std::string_view ANIM_IDLE_01 = "Idle_01";
    static constexpr std::string_view ANIM_IDLE_02 = "Idle_02";
    // The animator's parameter, not a state: the name must match the one in the animator's asset.
    static constexpr std::string_view ANIM_BOOL = "backToTalking";
    static constexpr float CROSSFADE = 0.2f;
    static constexpr std::array TALKING_ANIMATIONS { ANIM_TALKING_01, ANIM_TALKING_02 };
    static constexpr std::array IDLE_ANIMATIONS { ANIM_IDLE_01, ANIM_IDLE_02 };

    bool IsFemale() const { return m_isFemale; }

    /// With `backToTalking` the figure talks on afterwards, until `StopLoopingAnimation`.
    void PlayAnimation(std::string_view name, Callback onFinished = {}, bool backToTalking = false);
    // Picks one talking clip at random and clears the flag, so by itself it does not ask the
    // figure to talk on.
    void PlayTalkingAnimation();
    void StopLoopingAnimation();

private:
    bool m_isFemale = false;
    // Must be set before the first play or stop, as neither looks for one.
    Ref<AnimatorHelper> m_animatorHelper;
    std::vector<VXCore::AudioClipReference> m_audioClipsNotUsed;

    COMPONENT(Character, BaseBehaviour, m_isFemale, m_animatorHelper, m_audioClipsNotUsed);
    METHODS(PlayTalkingAnimation, StopLoopingAnimation);
};
