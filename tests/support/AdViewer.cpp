/*
 * Plays the part of someone watching or closing a placeholder ad. The three actions share
 * `SitThrough`, which waits for the ad, taps its close button if asked to, and then runs frames
 * until the finished event.
 */
#include "support/AdViewer.h"

#include "ads/events/AdEvents.h"
#include "ads/manager/AdsManager.h"
#include "platform/local/LocalPlatform.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

using platform::AdKind;

namespace {

bool SitThrough(AdKind kind, bool closesIt)
{
    if (!StepUntil([kind] { return IsAdOnScreen(kind); })) {
        return false;
    }
    bool isOver = false;
    // No frame runs between seeing the ad and subscribing, so its end cannot slip by. `listener`
    // is declared after `isOver` and so is destroyed before the flag that its handler writes to.
    Tracked listener;
    VXAds::AdEvents::OnFullscreenAdFinishedEvent.Subscribe(
        &listener, [&](VXAds::AdType) { isOver = true; });
    if (closesIt) {
        // The game's own pop-ups have buttons of the same name.
        const Ref<SceneObject> close = Scenes::FindObject("#Creative")->Find("../Close");
        if (!StepUntil([close] { return Finger::CanReach(close); })) {
            return false;
        }
        Finger().Tap(close);
    }
    const bool hasEnded = StepUntil([&] { return isOver; });
    // Gives the game one more frame after the event to act on the result.
    Step();
    return hasEnded;
}

} // namespace

bool WatchVideo()
{
    return SitThrough(AdKind::REWARDED, false);
}

bool SkipVideo()
{
    return SitThrough(AdKind::REWARDED, true);
}

bool CloseInterstitial()
{
    return SitThrough(AdKind::INTERSTITIAL, true);
}

bool IsAdOnScreen(AdKind kind)
{
    const auto ad = PlaceholderAds().GetShowingAd();
    return ad && ad->GetKind() == kind;
}

bool WaitForAds()
{
    return StepUntil([] {
        // Looked up afresh on every frame, as the manager may not exist yet.
        const auto manager = Scenes::FindComponent<VXAds::AdsManager>();
        return manager
            && std::ranges::any_of(manager->GetProvidersInProject(),
                [](const auto& provider) { return provider->IsRewardedVideoAvailable(""); });
    });
}

platform::LocalAds& PlaceholderAds()
{
    return platform::LocalPlatform::Get().Ads();
}
