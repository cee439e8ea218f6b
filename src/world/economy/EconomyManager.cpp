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
    const int racks = std::max(m_racksPurchased, Vexmoor::GetInt(RACK_COUNT_KEY, 1));
    return Maths::Saturate<int>(settings.earningsModifier * static_cast<float>(racks)
        * static_cast<float>(settings.baseEarnings));
}
