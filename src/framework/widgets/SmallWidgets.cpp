/*
 * Holds the behaviour of five small, independent widgets: a splash screen, a full-screen fade, a
 * sound switch, a timer and a publishing banner button. The fade chains its steps through
 * animation callbacks, and the timer does its work in Update, from state set by StartTimer or
 * StartCountDown. The banner button reads its link and image path from the core settings, and
 * hides itself when there is no link.
 */
#include "framework/widgets/SmallWidgets.h"

#include "core/animation/UIAnimator.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/images/WebImage.h"
#include "core/logging/Debugger.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/events/GameCoreEvents.h"
#include "platform/Platform.h"
#include "platform/phone/AddressOpener.h"
#include "settings/adapters/GameSettings.h"

#include <fmt/format.h>

#include <numeric>

namespace VXGameplay {

using VXCore::Zuvadiri;
using VXGameCore::GameCoreEvents;

void FakeSplashScreen::Awake()
{
    // The group is made opaque in Awake, before Start fills in the loading text.
    if (m_canvasGroup) {
        m_canvasGroup->SetAlpha(1);
    }
    GameCoreEvents::LevelGeneratedEvent.Subscribe(this, &FakeSplashScreen::OnLevelGenerated);
}

void FakeSplashScreen::Start()
{
    if (m_loadingText) {
        m_loadingText->SetText(Vexmoor::GetLocalisedText("LoadingScreen.Loading"));
    }
}

void FakeSplashScreen::OnDestroy()
{
    GameCoreEvents::LevelGeneratedEvent.Unsubscribe(this, &FakeSplashScreen::OnLevelGenerated);
}

void PopUpFullScreenFade::DoFade(Callback afterFadeInCallback, Callback finishedCallBack)
{
    // A request made during a fade is dropped along with both of its callbacks.
    if (std::exchange(m_doingFade, true)) {
        return;
    }
    const Callback onFadedOut = Bind(this, [this, finished = std::move(finishedCallBack)] {
        // The order at the end is fixed: back to idle, clear the flag, tell the caller, then
        // close. The caller's callback thus runs while the pop-up still exists.
        m_animator->PlayAnimation(ANIM_IDLE);
        m_doingFade = false;
        CallIfSet(finished);
        Close(true);
    });
    m_animator->PlayAnimation(
        ANIM_FADEIN, Bind(this, [this, afterFadeIn = std::move(afterFadeInCallback), onFadedOut] {
            CallIfSet(afterFadeIn);
            m_animator->PlayAnimation(ANIM_FADEOUT, onFadedOut);
        }));
}

void PopUpFullScreenFade::DoUpFade(Callback afterFadeInCallback)
{
    // This is the first half of a fade that the caller ends with DoDownFade. Neither half reads or
    // sets m_doingFade, so the caller has to keep them in order.
    m_animator->PlayAnimation(ANIM_FADEIN, std::move(afterFadeInCallback));
}

void PopUpFullScreenFade::DoDownFade(Callback afterFadeInCallback, bool close)
{
    m_animator->PlayAnimation(
        ANIM_FADEOUT, Bind(this, [this, afterFadeIn = std::move(afterFadeInCallback), close] {
            // Despite its name, the callback runs here after the fade out, and before the pop-up
            // is closed or destroyed.
            CallIfSet(afterFadeIn);
            if (close) {
                Close(true);
            } else {
                GetObject()->Destroy();
            }
        }));
}

void SoundToggleWidget::UpdateVisuals()
{
    // The music setting stands for both kinds of sound. Without an audio service the switch shows
    // off.
    const bool isOn = Zuvadiri::Audio() && Zuvadiri::Audio()->MusicEnabled();
    if (m_on) {
        m_on->SetActive(isOn);
    }
    if (m_off) {
        m_off->SetActive(!isOn);
    }
}

void SoundToggleWidget::OnMusicTooglePressed()
{
    const auto audio = Zuvadiri::Audio();
    if (!audio) {
        return;
    }
    // Both settings take the opposite of the music state, which brings them into line: music on
    // with effects off becomes both off.
    const bool isOn = !audio->MusicEnabled();
    audio->SetMusicEnabled(isOn);
    audio->SetSFXEnabled(isOn);
    UpdateVisuals();
}

void TimerWidget::Awake()
{
    m_pendingActions.resize(m_timeActions.size());
    std::iota(m_pendingActions.begin(), m_pendingActions.end(), 0);
    // Indices are sorted by time, latest first, which is the order a countdown meets them in.
    // Times of 3, 10 and 5 give the indices 1, 2, 0. The stable sort keeps the authored order
    // among equal times.
    std::ranges::stable_sort(m_pendingActions, std::greater(),
        [this](size_t index) { return m_timeActions[index].time; });
}

void TimerWidget::StartTimer()
{
    m_timer = 0;
    m_running = true;
    m_countDown = false;
}

void TimerWidget::StartCountDown(float seconds, Callback callback)
{
    m_time = m_timer = seconds;
    m_running = true;
    m_countDown = true;
    m_countDownFinishedCallback = std::move(callback);
}

void TimerWidget::Update()
{
    if (!m_running) {
        return;
    }
    if (m_countDown) {
        m_timer -= Time::Delta();
        if (m_timer <= 0) {
            // The last frame usually overshoots, and -0.01 would be floored to -1, so the timer is
            // pinned to 0. That 0 is shown below, after the callback has run.
            m_timer = 0;
            m_running = false;
            CallIfSet(m_countDownFinishedCallback);
        }
    } else {
        m_timer += Time::Delta();
    }
    const int whole = Maths::FloorToInt(m_timer);
    Show(whole);
    if (!m_pendingActions.empty() && whole != m_lastSecond) {
        // At most one action is sent for each change of the whole second. In a countdown from 12,
        // an action set for 10 goes out when the timer drops below 11 and its floor becomes 10. A
        // second action for 10 would follow at 9.
        if (const TimeAction& next = m_timeActions[m_pendingActions.front()]; whole <= next.time) {
            s_actionTime = whole;
            // The index is removed before the action is sent, so the list is already up to date
            // when the receivers run. The reference stays valid, because it points into
            // m_timeActions and not into this list.
            m_pendingActions.erase(m_pendingActions.begin());
            next.action.Send();
        }
        m_lastSecond = whole;
    }
}

void TimerWidget::Show(int whole) const
{
    if (!m_display) {
        return;
    }
    switch (m_displayFormat) {
    case Format::SECONDS_PLUS_1:
        // With 2.4 seconds left the floor is 2 and the text reads 3, so a countdown from 3 opens
        // on 3.
        m_display->SetText(std::to_string(Maths::SaturatingAdd(whole, 1)));
        break;
    case Format::SECONDS:
        m_display->SetText(std::to_string(whole));
        break;
    case Format::MINUTES_SECONDS:
        // At 125.7 seconds this reads 02:05. Minutes are not wrapped into hours, so 3600 seconds
        // reads 60:00.
        m_display->SetText(
            fmt::format("{:02}:{:02}", Maths::FloorToInt(m_timer / 60), Maths::Wrap(whole, 60)));
        break;
    }
}

} // namespace VXGameplay

namespace VXGameCore {

using VXCore::Zuvadiri;

std::string PublishButton::GetClickUrl()
{
    const auto access = Zuvadiri::GameSettings();
    const auto settings = access ? access->GetCoreSettings() : nullptr;
    return settings ? settings->links.publishingLink : std::string();
}

void PublishButton::Start()
{
    m_url = GetClickUrl();
    // Without a link the button has nothing to open, so it is hidden and no banner is requested.
    if (m_url.empty()) {
        GetObject()->SetActive(false);
        return;
    }
    LoadImage();
}

std::string PublishButton::BannerAddress(std::string_view host, std::string_view uri)
{
    // Only letters, digits and a few marks, in segments that never climb: so the settings can pick
    // a file on the host but never another host, scheme or folder above it.
    const bool isPlainPath = !uri.empty() && uri.front() != '/' && uri.find("..") == uri.npos
        && std::ranges::all_of(uri, [](char c) {
               // The cast matters: std::isalnum is undefined for a negative value, which a plain
               // char may hold.
               return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '.'
                   || c == '_' || c == '-';
           });
    // Host and path are joined with nothing between them, and the path may not start with a slash,
    // so the host has to end in one. A path such as banners/a.png passes, while ../a.png gives an
    // empty result, which LoadImage treats as a refusal.
    return isPlainPath ? fmt::format("{}{}", host, uri) : std::string();
}

void PublishButton::LoadImage()
{
    const auto access = Zuvadiri::GameSettings();
    const auto settings = access ? access->GetCoreSettings() : nullptr;
    const std::string uri = settings ? settings->links.publishingBannerURI : std::string();
    // Having no banner path is a normal case and ends quietly; a refused path is logged as a
    // warning.
    if (uri.empty()) {
        return;
    }
    const std::string address = BannerAddress(m_bannerHost, uri);
    if (address.empty()) {
        Debugger::Warning(
            "LoadImage() refused a banner outside the banner host", SharedSystems::CROSS_PROMOTION);
        return;
    }
    Debugger::Log("LoadImage() imageUrl: " + address, SharedSystems::CROSS_PROMOTION);
    VXCore::WebImage::Request(
        address,
        Bind(this,
            [this](const VXCore::ServerImage& image) {
                if (m_banner) {
                    m_banner->SetTexture(image.texture);
                }
            }),
        [](const std::string& reason) {
            // A failed request is only logged: the banner keeps the texture it had, and the button
            // stays in place.
            Debugger::Log("LoadImage() failed for: publishing banner ad, reason: " + reason,
                SharedSystems::CROSS_PROMOTION);
        },
        {}, CANCEL_KEY, VXCore::WebImage::NO_TIMEOUT);
}

void PublishButton::OnPublishPressed()
{
    // The link is read from the settings again at the press, so it follows any change made since
    // Start.
    platform::Get().Opener().Open(GetClickUrl());
}

} // namespace VXGameCore
