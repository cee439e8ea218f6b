#pragma once

#include "core/localisation/TextKey.h"
#include "engine/assets/ConfigAsset.h"

namespace VXGameplay {

/// What each level costs, and when one is offered for a video instead.
struct UpgradeCost {
    /// Wins over `quadratic`. With neither the curve is straight, and its step a whole number.
    bool exponential = false;
    bool quadratic = false;
    int64_t initialValue = 0;
    float increaseValue = 0;
    /// Negative: never offered.
    int numberOfUpgradesUnaffordableBeforeFreeOffer = 0;
    /// Empty: no video offers.
    std::string videoRewardAdLocation;
    bool adPersistsWhenIgnored = false;
    int gamesPlayedThisBootBeforeAdsOffered = 0;
    /// -1: the hint never insists.
    int attemptsWhilstAvailableBeforeUpgradeHint = 0;
    /// Percent.
    int freeUpgradeAfterUpgradingChance = 0;
    bool forceUpgradeOnHint = false;
    /// A cost for each level, in place of the curve. The last one repeats.
    std::vector<float> manualEntry {};

    FIELDS(exponential, quadratic, initialValue, increaseValue,
        numberOfUpgradesUnaffordableBeforeFreeOffer, videoRewardAdLocation, adPersistsWhenIgnored,
        gamesPlayedThisBootBeforeAdsOffered, attemptsWhilstAvailableBeforeUpgradeHint,
        freeUpgradeAfterUpgradingChance, forceUpgradeOnHint, manualEntry);
};

/// What each level is worth.
struct UpgradeValue {
    bool exponential = false;
    bool quadratic = false;
    float initialValue = 0;
    float increaseValue = 0;
    /// A ceiling only when above 0.
    float maxValue = 0;
    /// Taken off once for each level.
    float decay = 0;
    /// A value for each level, in place of the curve. The last one repeats.
    std::vector<float> manualEntry {};

    FIELDS(exponential, quadratic, initialValue, increaseValue, maxValue, decay, manualEntry);
};

struct UpgradeLevelCap {
    bool isCapped = false;
    /// Only the value stops growing: the player sees no last level.
    bool cappedInternal = false;
    int maxLevel = 0;

    FIELDS(isCapped, cappedInternal, maxLevel);
};

/// How an upgrade's worth wears off: see `UpgradeManager::TryDecay`.
struct UpgradeDecayData {
    float minValue = 0;
    float maxValue = 0;
    bool enabled = false;
    float decay = 0;

    FIELDS(minValue, maxValue, enabled, decay);
};

/// The definition of one levelled improvement: its curves of cost and worth, and how they are
/// written. Level 0 is the state before the first purchase. Play asks `UpgradeManager`, which knows
/// the level.
class UpgradeData : public ConfigAsset {
public:
    /// Of the step from `level` to the next; never below 0.
    int64_t GetCost(int level, float multiplier = 1) const;
    /// `capped` lets an internal cap hold the level back.
    float GetValue(int level, bool capped) const;
    bool IsAtLevelCap(int level) const;
    int GetMaxLevel() const { return m_levelCap.maxLevel; }
    bool CanDecay() const { return m_decayData && m_decayData->enabled; }

    // In the player's language.
    std::string GetName() const;
    std::string GetFormattedCost(int level, float multiplier = 1) const;
    std::string GetFormattedValue(int level) const;

    const UpgradeLevelCap& GetLevelCap() const { return m_levelCap; }
    /// The place of its button; a negative one leaves the button where it is.
    int GetOrder() const { return m_order; }
    bool GetFreeUpgradeAfterUpgrading() const { return m_freeUpgradeAfterUpgrading; }
    float GetDecayMin() const { return Decay().minValue; }
    float GetDecayMax() const { return Decay().maxValue; }
    float GetDecayValue() const { return Decay().decay; }

    int GetNumberOfUpgradesUnaffordableBeforeFreeOffer() const
    {
        return m_cost.numberOfUpgradesUnaffordableBeforeFreeOffer;
    }
    const std::string& GetRewardAdLocation() const { return m_cost.videoRewardAdLocation; }
    bool GetAdPersists() const { return m_cost.adPersistsWhenIgnored; }
    int GetGamesPlayedThisBootForVideoReward() const
    {
        return m_cost.gamesPlayedThisBootBeforeAdsOffered;
    }
    int GetAttemptsWhilstAvailableBeforeUpgradeHint() const
    {
        return m_cost.attemptsWhilstAvailableBeforeUpgradeHint;
    }
    int GetFreeUpgradeAfterUpgradingChance() const
    {
        return m_cost.freeUpgradeAfterUpgradingChance;
    }
    bool GetForceUpgradeOnHint() const { return m_cost.forceUpgradeOnHint; }

    void SetUpgradeCostObject(UpgradeCost cost) { m_cost = std::move(cost); }
    void SetUpgradeValueObject(UpgradeValue value) { m_value = std::move(value); }
    void SetUpgradeLevelCapObject(UpgradeLevelCap levelCap) { m_levelCap = levelCap; }
    void SetDecaySettings(std::optional<UpgradeDecayData> decayData) { m_decayData = decayData; }
    void SetFreeUpgradeAfterUpgrading(bool isFree) { m_freeUpgradeAfterUpgrading = isFree; }
    void SetOrder(int order) { m_order = order; }

private:
    UpgradeDecayData Decay() const { return m_decayData.value_or(UpgradeDecayData {}); }

    TextKey m_costFormat = "${0}";
    TextKey m_costNumberFormat = "#,##0";
    TextKey m_valueFormat = "{0}s";
    TextKey m_valueNumberFormat = "#,##0";
    TextKey m_name = "override me";

    UpgradeCost m_cost;
    UpgradeValue m_value;
    UpgradeLevelCap m_levelCap;
    std::optional<UpgradeDecayData> m_decayData;
    bool m_freeUpgradeAfterUpgrading = false;
    int m_order = -1;

    CONFIG(UpgradeData, ConfigAsset, m_costFormat, m_costNumberFormat, m_valueFormat,
        m_valueNumberFormat, m_name, m_cost, m_value, m_levelCap, m_decayData,
        m_freeUpgradeAfterUpgrading, m_order);
};

} // namespace VXGameplay
