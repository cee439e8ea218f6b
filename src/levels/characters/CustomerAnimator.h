#pragma once

#include "core/behaviour/BaseBehaviour.h"

class Animator;
class AnimatorHelper;

/// The moods and gestures of a customer in a stage. Its object's first child is the model, which
/// carries the animator.
class CustomerAnimator : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_IDLE = "Idle";
    static constexpr std::string_view ANIM_IDLE_HEADDOWN = "Idle-HeadDown";
    static constexpr std::string_view ANIM_NONE = "None";
    static constexpr std::string_view ANIM_HAPPY_LOOP = "happy-loop";
    static constexpr std::string_view ANIM_TALK = "Talk";
    static constexpr std::string_view ANIM_TALK1 = "Talk1";
    static constexpr std::string_view ANIM_ANGRY_YELL = "Angry Yell";
    static constexpr std::string_view ANIM_WALK = "Walk";
    static constexpr std::string_view ANIM_CELEBRATE = "Celebrate";
    static constexpr std::string_view ANIM_IDLE_DISSAPOINTED_LOOP = "idle-dissapointed-loop";
    static constexpr std::string_view ANIM_GUN_KEEPING = "Gun keeping";
    static constexpr std::string_view ANIM_VIP_IDLE = "VIP_Idle";
    static constexpr std::string_view ANIM_VIP_WALK_IN = "VIP_Walk_In";
    static constexpr std::string_view ANIM_VIP_WALK_OUT = "VIP_Walk_Out";
    static constexpr std::string_view DIRECTION = "Direction";

    void Awake() override;
    void CheckContent() const override;

    Ref<::Animator> Animator() const;
    Ref<AnimatorHelper> Helper() const { return m_animatorHelper; }

    /// For a state that the model lacks, `onFinished` runs at once.
    void PlayState(std::string_view name, Callback onFinished = {});
    void PlayIdle() { PlayState(ANIM_IDLE); }
    void PlayTaking(Callback onFinished = {}) { PlayState(ANIM_TALK, std::move(onFinished)); }
    void PlayCelebrate() { PlayState(ANIM_CELEBRATE); }
    void PlayHappy() { PlayState(ANIM_HAPPY_LOOP); }
    /// Goes on until another state is played.
    void PlayHappyLooped();
    void PlayVipIdle() { PlayState(ANIM_VIP_IDLE); }
    void PlayVipWalkIn(Callback onFinished = {})
    {
        PlayState(ANIM_VIP_WALK_IN, std::move(onFinished));
    }

private:
    /// Unless one is given, that of the same object.
    Ref<AnimatorHelper> m_animatorHelper;

    COMPONENT(CustomerAnimator, BaseBehaviour, m_animatorHelper);
};
