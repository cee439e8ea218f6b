/*
 * Passes each question about an interstitial to one of two pacing systems, chosen by a flag in the
 * ads settings. Until remote settings arrive the choice is provisional, and both systems are kept
 * alive.
 */
#include "ads/pacing/AdsCoolDownManager.h"

#include "ads/shared/AdsContext.h"
#include "core/facade/GameSettingsAccess.h"
#include "settings/remote/GameSettingsEvents.h"

using VXGameSettings::GameSettingsEvents;

namespace VXAds {

AdsCoolDownManager::AdsCoolDownManager()
{
    if (VXCore::Zuvadiri::GameSettings()->HasRemoteSettings()) {
        SelectLiveCooldownSystem();
    } else {
        SelectBakedCoolDownSystem();
        GameSettingsEvents::GameSettingsUpdated.Subscribe(
            this, &AdsCoolDownManager::SelectLiveCooldownSystem);
    }
}

PacingAnswer AdsCoolDownManager::CanShowInterstitialAtLocation(
    const InterstitialOpportunity& opportunity)
{
    return m_isMetricAdaptive
        ? m_metricAdaptiveAdsCoolDownSystem->CheckIntLocationAndCoolDown(opportunity)
        : m_fixedAdsCoolDownSystem->CheckIntLocationAndCoolDown(opportunity);
}

void AdsCoolDownManager::SelectBakedCoolDownSystem()
{
    const auto ads = GetAdsSettings();
    // Without ads settings the fixed system is used.
    m_isMetricAdaptive = ads && ads->enableMetricAdaptiveAdSystem;
}

void AdsCoolDownManager::SelectLiveCooldownSystem()
{
    SelectBakedCoolDownSystem();
    // From here on only the chosen system exists, so the flag must not change again.
    if (m_isMetricAdaptive) {
        m_fixedAdsCoolDownSystem.reset();
    } else {
        m_metricAdaptiveAdsCoolDownSystem.reset();
    }
    // A later update could otherwise choose the system that has just been dropped.
    GameSettingsEvents::GameSettingsUpdated.UnsubscribeAll(this);
}

} // namespace VXAds
