#pragma once

#include "ads/events/AdEvents.h"
#include "core/facade/AdsAccess.h"
#include "core/facade/Vexmoor.h"
#include "platform/local/LocalPlatform.h"
#include "settings/remote/GameSettingsEvents.h"
#include "support/AdViewer.h"
#include "support/Finger.h"
#include "support/GameTest.h"

#include <fmt/core.h>

/// The game's services under a main scene that holds only a canvas, so that nothing but the test
/// asks for ads.
class AdsTest : public GameTest {
protected:
    AdsTest()
    {
        // Like the shipped main scene's, the Hud follows the banner: the ads start only after the
        // consent question has had its turn, so after the Hud has woken.
        WriteAsset("Scenes/MainScene.json", R"({ "objects": [{ "name": "Hud", "components": {
            "Canvas": {},
            "VexmoorCanvas": { "canvas": ".", "isGameplayCanvas": true, "adjustBottomToBanners": true,
                "adjustToBannersDynamically": true }
        } }] })");
        Launch();
        VXAds::AdEvents::AdDisplayFailedRejectionCauseEvent.Subscribe(&m_owner,
            [this](const std::string&, const std::string& cause) { m_lastCause = cause; });
    }

    /// `members` are laid over the shipped core settings. Runs on until the first loads are over.
    void StartAds(std::string_view members = "")
    {
        platform::LocalPlatform::Get().RemoteConfig().scriptedValues =
            fmt::format(R"({{ "CoreSettings": {{ {} }} }})", members);
        bool hasSettings = false;
        Tracked listener;
        VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
            &listener, [&] { hasSettings = true; });
        StartGame();
        ASSERT_TRUE(StepUntil([&] { return hasSettings && Ads()->GetBannersHeight() > 0; }));
        Step(5);
    }

    static Ref<VXCore::AdsAccess> Ads() { return VXCore::Zuvadiri::Ads(); }

    static void RunClockOn(int64_t milliseconds)
    {
        Time::SetEpochMilliseconds(Time::EpochMilliseconds() + milliseconds);
    }

    void AskForVideo()
    {
        Ads()->ShowRewardAd("video", [this](VXAds::VideoResult r) { m_results.push_back(r); });
    }

    /// Answers why it was refused; "shown" when the request is still open.
    std::string AskForInterstitial(std::string_view location = "here")
    {
        m_lastCause = "shown";
        Vexmoor::ShowInterstitialAd(location, [this] { ++m_finished; });
        return m_lastCause;
    }

    Tracked m_owner;
    std::vector<VXAds::VideoResult> m_results;
    int m_finished = 0;
    std::string m_lastCause;
};
