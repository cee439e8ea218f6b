#pragma once

#include "core/localisation/TextKey.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/scene/Template.h"

#include <optional>

/// The names are also the ends of the stats' text keys.
enum class StatType { None, Range, Power, Ammo, Durability };

// clang-format off
enum class ShopItemType {
    NONE = -1,
    ASSAULT, SNIPER, BOW, PISTOL, FLAME, SWORD, LASSO, PAINTBALL, WATER, SHOTGUN, SPEARGUN,
    EXPLOSIVE, STAFF, TRANQUILISER, MUSKET, RAYGUN, CLUB, SHANK, SHIELD, TOY, KNIGHTSWORD,
    GRANDFATHER, DAGGER, FLAG, NAILGUN, SAWNOFF, TASER, CROSSBOW, PUMP, MILITARY, REVOLVER, AXE,
    RIFLE, GOLF, STICK, BOXING, BONES,
};
// clang-format on

struct Stat {
    StatType statType = StatType::None;
    int value = 0;

    FIELDS(statType, value);
};

/// What a customer accepts in one stat.
struct StatMinMax {
    StatType statType = StatType::None;
    Vec2i minMaxValues {};

    bool IsInRange(int value) const { return value >= minMaxValues.x && value <= minMaxValues.y; }

    FIELDS(statType, minMaxValues);
};

/// A weapon or curio that changes hands over the counter.
class ShopItemData : public ConfigAsset {
public:
    TextKey nameLocId;
    Template<> model;
    float priceModifier = 0;
    int estimatedValue = 0;
    ShopItemType shopItemType = ShopItemType::ASSAULT;
    std::vector<Stat> stats { { StatType::Range }, { StatType::Power } };

    std::string localisedName() const;

    /// Of the first stat of that type. `StatType::None` has no value.
    std::optional<int> TryGetStatValue(StatType statType) const
    {
        const auto stat = std::ranges::find(stats, statType, &Stat::statType);
        if (stat == stats.end() || statType == StatType::None) {
            return std::nullopt;
        }
        return stat->value;
    }

    CONFIG(ShopItemData, ConfigAsset, nameLocId, model, priceModifier, estimatedValue, shopItemType,
        stats);
};
