#include "world/economy/EconomyManager.h"

#include "core/facade/Vexmoor.h"
#include "settings/remote/GameSettingsEvents.h"
#include "settings/tuning/ZindleGameSettings.h"

void EconomyManager::Init()
{
    StoreSettings();
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
        this, &EconomyManager::StoreSettings);
}

void EconomyManager::StoreSettings()
{
    if (const VXFirebase::ZindleGameSettings* settings = Vexmoor::GetGameSettings()) {
        m_economySettings = settings->brassholtSettings.economySettings;
    }
}

int EconomyManager::GetWeaponPriceForLevel() const
{
    const auto& settings = m_economySettings;
    return Maths::Saturate<int>(settings.earningsModifier * static_cast<float>(m_racksPurchased)
        * static_cast<float>(settings.baseEarnings));
}
