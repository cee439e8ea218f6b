/*
 * Multiplies the tuned base earnings by a modifier and by the larger of two rack counts: 1.5 × 4
 * racks × 100 makes 600.
 */
#include "world/economy/EconomyManager.h"

#include "core/facade/Vexmoor.h"
#include "settings/tuning/ZindleGameSettings.h"

int EconomyManager::GetWeaponPriceForLevel() const
{
    const auto& settings = Vexmoor::GetGameSettings()->brassholtSettings.economySettings;
    const int racks = std::max(m_racksPurchased, Vexmoor::GetInt(RACK_COUNT_KEY, 1));
    return Maths::Saturate<int>(settings.earningsModifier * static_cast<float>(racks)
        * static_cast<float>(settings.baseEarnings));
}
