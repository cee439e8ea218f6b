#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/popups/PopUpBase.h"
#include "engine/scene/ActionList.h"

class CanvasGroup;
class RawImage;
class Text;
class UIAnimator;

namespace VXGameplay {

/// Covers the screen with a loading text until the first level has been generated, then goes.
class FakeSplashScreen : public BaseBehaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLevelGenerated() { GetObject()->Destroy(); }

    Ref<Text> m_loadingText;
    Ref<CanvasGroup> m_canvasGroup;

    COMPONENT(FakeSplashScreen, BaseBehaviour, m_loadingText, m_canvasGroup);
};

/// A curtain over the whole screen: it fades in, lets the caller change what lies behind it, and
/// fades out again. One fade runs at a time.
class PopUpFullScreenFade : public VXCore::PopUpBase {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Prefabs/Popups/PopUpFullScreenFade";
    static constexpr std::string_view ANIM_IDLE = "Idle";
    static constexpr std::string_view ANIM_FADEIN = "FadeIn";
    static constexpr std::string_view ANIM_FADEOUT = "FadeOut";

    /// In and out, then closes. Ignored while a fade runs.
    void DoFade(Callback afterFadeInCallback, Callback finishedCallBack = {});
    /// Only in: the curtain stays.
    void DoUpFade(Callback afterFadeInCallback);
    /// Only out, then closes, or with `close` off goes without the closing.
    void DoDownFade(Callback afterFadeInCallback, bool close = true);
    bool IsFading() const { return m_doingFade; }

private:
    Ref<UIAnimator> m_animator;
    bool m_doingFade = false;

    COMPONENT(PopUpFullScreenFade, PopUpBase, m_animator);
};

/// One button for all sound: it switches the music, and the effects with it, and shows which way
/// they stand.
class SoundToggleWidget : public BaseBehaviour {
public:
    void Start() override { UpdateVisuals(); }

    void UpdateVisuals();
    void OnMusicTooglePressed();

private:
    Ref<SceneObject> m_on;
    Ref<SceneObject> m_off;

    COMPONENT(SoundToggleWidget, BaseBehaviour, m_on, m_off);
    METHODS(OnMusicTooglePressed);
};

/// A clock that counts up, or down to a callback, shows itself in one of three forms and raises
/// authored actions as it passes given seconds.
class TimerWidget : public BaseBehaviour {
public:
    enum class Format { MINUTES_SECONDS, SECONDS, SECONDS_PLUS_1 };

    /// Raised once, in the frame in which the whole seconds first come down to `time` or below.
    struct TimeAction {
        int time = 0;
        ActionList action;

        FIELDS(time, action);
    };

    /// The second at which the last timed action was raised.
    static int ActionTime() { return s_actionTime; }

    void Awake() override;
    void Update() override;

    void SetDisplay(Ref<Text> text) { m_display = text; }
    bool IsRunning() const { return m_running; }
    float GetTime() const { return m_timer; }
    void StartTimer();
    void ResumeTimer() { m_running = true; }
    void PauseTimer() { m_running = false; }
    /// A count-down goes to 0, a count up to the last count-down's start.
    void Reset() { m_timer = m_countDown ? 0 : m_time; }
    void StartCountDown(float seconds, Callback callback = {});
    void AddTime(float seconds) { m_timer += seconds; }

private:
    void Show(int whole) const;

    Ref<Text> m_display;
    Format m_displayFormat = Format::MINUTES_SECONDS;
    std::vector<TimeAction> m_timeActions;
    /// Those not yet raised, the latest second first.
    std::vector<size_t> m_pendingActions;
    float m_timer = 0;
    bool m_running = false;
    bool m_countDown = false;
    float m_time = 0;
    int m_lastSecond = -1;
    Callback m_countDownFinishedCallback;

    static inline int s_actionTime = 0;

    COMPONENT(TimerWidget, BaseBehaviour, m_display, m_displayFormat, m_timeActions);
    METHODS(StartTimer, ResumeTimer, PauseTimer, Reset);
};

} // namespace VXGameplay

namespace VXGameCore {

/// A banner for another of the maker's games: it shows the remote settings' picture and opens
/// their link. Without a link it hides itself. The picture always comes from the banner host: the
/// settings only name a file there.
class PublishButton : public BaseBehaviour {
public:
    static constexpr std::string_view CANCEL_KEY = "PublishingBanner";

    void Start() override;

    void OnPublishPressed();
    /// Empty without remote settings or a link.
    static std::string GetClickUrl();
    void LoadImage();

    /// The banner's address: the host followed by `uri`, or empty for a `uri` that is not a plain
    /// path under the host.
    static std::string BannerAddress(std::string_view host, std::string_view uri);

private:
    Ref<RawImage> m_banner;
    std::string m_url;
    /// Where the banners lie; it ends with a "/".
    std::string m_bannerHost = "https://cdn.vexmoor.example/publishing/";

    COMPONENT(PublishButton, BaseBehaviour, m_banner, m_bannerHost);
    METHODS(OnPublishPressed);
};

/// An event of the scene that carries a text.
using StringEvent = ActionListWith<const std::string&>;

/// Passes a clip's event on by name: to the calls that its scene authored, then to those who
/// listen in code.
class EventPropagator : public BaseBehaviour {
public:
    void PropagateEvent(const std::string& eventName) { m_event.Send(eventName); }
    StringEvent& GetEvent() { return m_event; }

private:
    StringEvent m_event;

    COMPONENT(EventPropagator, BaseBehaviour, m_event);
    METHODS(PropagateEvent);
};

} // namespace VXGameCore
