#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "framework/controls/TouchArea.h"

class Animator;
class TimelinePlayer;
class UIAnimator;
class VideoPlayer;

/// Declares a promotional capture complete: an animation or timeline event calls
/// `TriggerCompleteEvent`, and the capture's pieces hear `CPILevelComplete`.
class CPICompletedEvent : public BaseBehaviour {
public:
    static inline Event<> CPILevelComplete;

    static void SendLevelCompleteEvent() { CPILevelComplete.Send(); }
    void TriggerCompleteEvent() { SendLevelCompleteEvent(); }

    COMPONENT(CPICompletedEvent, BaseBehaviour);
    METHODS(TriggerCompleteEvent);
};

/// Plays a staged capture scene while the screen is touched: a touch brings the animators, the
/// timelines and the videos under its roots up to speed over the ramp's length, and a release
/// brings them to a smooth stop. Timelines follow game time, so after the first touch they are
/// slowed through the time scale. Once the capture is complete, touches change nothing.
class CPIAnimationPlayer : public BaseBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    void Play(float time);
    void Stop(float time);

    bool IsPlaying() const { return m_playing; }

private:
    void OnInput(VXGameplay::TouchArea::PressType type);
    void OnComplete() { m_enabled = false; }
    /// Starts a ramp of `apply` from `init` to `end` over `time` seconds of real time, in place of
    /// the one in `running`.
    void Ramp(RoutineHandle& running, float init, float end, float time,
        std::function<void(float)> apply);
    void RampSpeeds(float init, float end, float time);
    Routine Ramping(float init, float end, float time, std::function<void(float)> apply);

    std::vector<Ref<SceneObject>> m_sceneRoots;
    float m_playStopTime = 0;
    std::vector<Ref<Animator>> m_animators;
    std::vector<Ref<TimelinePlayer>> m_directors;
    std::vector<Ref<VideoPlayer>> m_videos;
    bool m_enabled = true;
    bool m_playing = false;
    RoutineHandle m_speedRamp;
    RoutineHandle m_timeScaleRamp;

    COMPONENT(CPIAnimationPlayer, BaseBehaviour, m_sceneRoots, m_playStopTime);
    METHODS(Play, Stop);
};

/// Hides the completion screen until the capture is complete.
class CPICanvas : public BaseBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnComplete();

    Ref<SceneObject> m_levelCompleteScreen;

    COMPONENT(CPICanvas, BaseBehaviour, m_levelCompleteScreen);
};

/// The hint that shows while no finger is down, until the capture is complete.
class CPIFTUE : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_CPI_FTUE_IN = "CPI_FTUE_In";
    static constexpr std::string_view ANIM_CPI_FTUE_OUT = "CPI_FTUE_Out";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnInput(VXGameplay::TouchArea::PressType type);
    void OnComplete() { GetObject()->SetActive(false); }

    Ref<UIAnimator> m_uiAnimator;

    COMPONENT(CPIFTUE, BaseBehaviour, m_uiAnimator);
};

/// The completion screen, whose button starts the capture again.
class CPILevelCompleteScreen : public BaseBehaviour {
public:
    void PressedContinue();

    COMPONENT(CPILevelCompleteScreen, BaseBehaviour);
    METHODS(PressedContinue);
};
