/*
 * Runs one full-screen ad: constructing it draws the screen, freezes the engine and posts the
 * first two events, and Update then counts the seconds until Close ends it. Events go through the
 * mailbox instead of straight to the listeners. The messages hold a copy of the info and
 * references to the callbacks, never the ad itself, so the callbacks must outlive the messages
 * while the ad need not.
 */
#include "platform/local/ads/FullScreenAd.h"

#include "engine/base/Time.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {

FullScreenAd::FullScreenAd(AdKind kind, AdInfo info, AdCallbacks& callbacks, Mailbox& mailbox)
    : m_kind(kind)
    , m_info(std::move(info))
    , m_callbacks(callbacks)
    , m_mailbox(mailbox)
{
    UpdateScreen();
    Engine::Get().SetFrozen(true);
    Announce(m_callbacks.Displayed);
    Announce(m_callbacks.RevenuePaid);
}

void FullScreenAd::Update()
{
    // Like a video, it plays only while it is in front.
    if (m_isOver) {
        return;
    }
    if (Engine::Get().HasFocus()) {
        m_secondsShown += Time::UnscaledDelta();
    }
    UpdateScreen();
    // The reward is posted before Close posts the thaw. Close also sets m_isOver, so the early
    // return above keeps a later frame from paying again.
    if (m_kind == AdKind::REWARDED && GetSecondsLeft() <= 0) {
        m_mailbox.Post([&event = m_callbacks.ReceivedReward, info = m_info] {
            event.Send(info.adUnitIdentifier, { "reward", 1 }, info);
        });
        Close();
    }
}

bool FullScreenAd::Close()
{
    // A rewarded ad may be closed early: after 1 of its 3 seconds this succeeds, and since only
    // Update posts the reward, none is paid.
    if (m_isOver || (m_kind == AdKind::INTERSTITIAL && GetSecondsLeft() > 0)) {
        return false;
    }
    m_isOver = true;
    // The thaw waits its turn behind the reward, and the game runs again by the time it is told.
    m_mailbox.Post([&mailbox = m_mailbox, &event = m_callbacks.Hidden, info = m_info] {
        Engine::Get().SetFrozen(false);
        mailbox.Post([&event, info] { event.Send(info.adUnitIdentifier, info); });
    });
    return true;
}

void FullScreenAd::Click()
{
    Announce(m_callbacks.Clicked);
}

double FullScreenAd::GetLength() const
{
    return m_kind == AdKind::REWARDED ? REWARDED_SECONDS : INTERSTITIAL_SECONDS;
}

void FullScreenAd::UpdateScreen()
{
    if (!m_seconds || !m_fill || !m_countdown || !m_close) {
        m_screen.reset();
        m_screen.emplace(m_kind == AdKind::REWARDED ? "RewardedAd" : "InterstitialAd");
        // The handlers capture this, so the ad must stay at its address while its screen lives.
        m_screen->OnPress("Close", [this] { Close(); });
        m_screen->OnPress("Creative", [this] { Click(); });
        m_seconds = m_screen->Get<Text>("Seconds");
        m_fill = m_screen->Get<Image>("Fill");
        m_countdown = m_screen->Find("Countdown");
        m_close = m_screen->Find("Close");
    }
    // Rounding up keeps the button in step with Close: with 0.2 seconds of an interstitial left
    // this is 1 and the button stays hidden, and it falls to 0 just when Close accepts.
    const int seconds = static_cast<int>(std::ceil(GetSecondsLeft()));
    m_seconds->SetText(std::to_string(seconds));
    m_fill->SetFillAmount(static_cast<float>(m_secondsShown / GetLength()));
    m_countdown->SetActive(seconds > 0);
    m_close->SetActive(m_kind == AdKind::REWARDED || seconds <= 0);
}

void FullScreenAd::Announce(AdCallbacks::InfoEvent& event)
{
    m_mailbox.Post([&event, info = m_info] { event.Send(info.adUnitIdentifier, info); });
}

} // namespace platform
