#pragma once

#include "settings/documents/SettingsSection.h"

namespace VXZindle {

/// The tuning of one purchasable upgrade: what each level costs and what it gives.
struct UpgradeSettings : SettingsSection<UpgradeSettings> {
    /// `initialValue` is the cost at level 0. With neither flag, each level adds `increaseValue`.
    struct Cost : SettingsSection<Cost> {
        bool exponential = false; ///< Times `increaseValue` to the power of the level.
        bool quadratic = false; ///< Plus `increaseValue` times the level squared.
        Price<int64_t> initialValue = 0;
        Price<float> increaseValue = 0;
        int numberOfUpgradesUnaffordableBeforeFreeOffer = -1; ///< Negative: never.
        std::string videoRewardAdLocation;
        Count gamesPlayedThisBootBeforeAdsOffered = 0;
        bool adPersistsWhenIgnored = false;
        int attemptsWhilstAvailableBeforeUpgradeHint = -1; ///< -1: no threshold.
        bool forceUpgradeOnHint = true;
        Percentage<int> freeUpgradeAfterUpgradingChance = 100;

        FIELDS(exponential, quadratic, initialValue, increaseValue,
            numberOfUpgradesUnaffordableBeforeFreeOffer, videoRewardAdLocation,
            gamesPlayedThisBootBeforeAdsOffered, adPersistsWhenIgnored,
            attemptsWhilstAvailableBeforeUpgradeHint, forceUpgradeOnHint,
            freeUpgradeAfterUpgradingChance);
    };

    /// Grows by the same rules as the cost.
    struct Value : SettingsSection<Value> {
        float initialValue = 0;
        float increaseValue = 0;
        float maxValue = -1; ///< A ceiling only when above 0.
        float decay = 0;
        bool exponential = false;
        bool quadratic = false;

        FIELDS(initialValue, increaseValue, maxValue, decay, exponential, quadratic);
    };

    struct LevelCapSettings : SettingsSection<LevelCapSettings> {
        bool isCapped = false;
        bool cappedInternal = false; ///< Only the value stops; levels can still be bought.
        Count maxLevel = 0;

        FIELDS(isCapped, cappedInternal, maxLevel);
    };

    struct DecaySettings : SettingsSection<DecaySettings> {
        float minValue = 0;
        float maxValue = 0;
        float decay = 0;
        bool enabled = false;

        FIELDS(minValue, maxValue, decay, enabled);
    };

    Cost cost;
    Value value;
    std::optional<LevelCapSettings> levelCapSettings;
    std::optional<DecaySettings> decaySettings;
    int64_t minTimeAway = 0; ///< Milliseconds; for offline earnings only.
    int64_t maxTimeAway = 0; ///< Likewise.
    bool freeUpgradeAfterUpgrading = false;
    int order = -1; ///< The button's place among its siblings; negative keeps the layout's.

    FIELDS(cost, value, levelCapSettings, decaySettings, minTimeAway, maxTimeAway,
        freeUpgradeAfterUpgrading, order);
};

} // namespace VXZindle
