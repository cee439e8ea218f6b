/*
 * Waits in a routine for an interstitial timer to run out, then makes one request. Both subscribed
 * events lead to the same restart, so a new event replaces the wait in progress.
 */
#include "ads/game/ArcadeIdleInterstitialHandler.h"

#include "ads/game/AdLocations.h"
#include "ads/shared/AdsContext.h"
#include "core/facade/Vexmoor.h"
#include "settings/remote/GameSettingsEvents.h"
#include "world/events/GameplayEvents.h"

void ArcadeIdleInterstitialHandler::Awake()
{
    // The timers must exist before an event can start the wait, which dereferences them.
    m_timers.emplace();
    GameplayEvents::ArcadeIdleActivated.Subscribe(
        this, &ArcadeIdleInterstitialHandler::TryStartWaitCoroutine);
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
        this, &ArcadeIdleInterstitialHandler::TryStartWaitCoroutine);
}

void ArcadeIdleInterstitialHandler::TryStartWaitCoroutine()
{
    // Without this, repeated events would leave several waits running, each with its own request.
    StopRoutine(m_arcadeIdleIntWaitCoroutine);
    if (GetObject()->IsActiveInHierarchy()) {
        m_arcadeIdleIntWaitCoroutine = StartRoutine(WaitAndAsk());
    }
}

Routine ArcadeIdleInterstitialHandler::WaitAndAsk()
{
    const auto ads = VXAds::GetAdsSettings();
    // Without settings the routine ends, and a later event tries again.
    if (!ads) {
        co_return;
    }
    co_await Until([&] {
        const auto waits = m_timers->Check(*ads);
        return waits.isOverStartDelay || waits.isOverRewardCooldown || waits.isOverGlobalCooldown;
    });
    Vexmoor::ShowInterstitialAd(AdLocations::Ints::INTERSTITIAL_ARCADE_IDLE);
}
