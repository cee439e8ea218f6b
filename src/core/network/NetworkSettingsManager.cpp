/*
 * Decides whether an offline player may go on. `CheckCanPlay` blocks play only when the device is
 * offline, the delegate has a pop-up to show and `IsConnectionDemanded` finds that the settings
 * ask for a connection.
 */
#include "core/network/NetworkSettingsManager.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/popups/PopUpBase.h"
#include "core/seams/CoreUIInterface.h"
#include "core/stats/UseStatsManager.h"
#include "platform/phone/Reachability.h"
#include "settings/adapters/GameSettings.h"

namespace VXCore {

bool NetworkSettings::IsAirplaneMode() const
{
    return !platform::Get().Network().IsReachable();
}

void NetworkSettingsManager::Initialise(Ref<CoreUIInterface> coreUIInterface)
{
    m_delegate = std::move(coreUIInterface);
    m_settings = std::make_unique<NetworkSettings>();
}

bool NetworkSettingsManager::CheckCanPlay(Callback closeCallback) const
{
    // Without a delegate or its pop-up, the player could not be told why play stops, so play goes
    // on.
    const bool hasPopUp = m_delegate && m_delegate->GetForceConnectionPopUp();
    if (!IsInAirplaneMode() || !hasPopUp || !IsConnectionDemanded()) {
        return true;
    }
    PopUpBase::ShowPopup(m_delegate->GetForceConnectionPopUp(), std::move(closeCallback));
    return false;
}

bool NetworkSettingsManager::IsConnectionDemanded()
{
    const Ref<GameSettingsAccess> access = Zuvadiri::GameSettings();
    const auto settings = access ? access->GetCoreSettings() : nullptr;
    if (!settings) {
        return false;
    }
    const auto& rule = settings->connectivity.forceConnectionPopup;
    const Ref<UseStatsManager> stats = Zuvadiri::Core()->GetUseStats();
    // The thresholds must all be met: if 3 games and 2 boots are asked for, 5 games and 1 boot do
    // not suffice.
    return rule.enabled && stats->GetTotalNumberOfPlays() >= rule.showAfterXGames
        && stats->GetNumberOfBoots() >= rule.showAfterXBoots
        && stats->GetNumberOfSessions() >= rule.showAfterXSessions;
}

} // namespace VXCore
