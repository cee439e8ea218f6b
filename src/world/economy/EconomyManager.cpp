#include "world/economy/EconomyManager.h"

#include "core/facade/Vexmoor.h"
#include "settings/tuning/ZindleGameSettings.h"

int EconomyManager::GetWeaponPriceForLevel() const
{
    const auto& settings = Vexmoor::GetGameSettings()->brassholtSettings.economySettings;
    return Maths::Saturate<int>(settings.earningsModifier * static_cast<float>(m_racksPurchased)
        * static_cast<float>(settings.baseEarnings));
}
