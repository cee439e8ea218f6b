#pragma once

#include "core/behaviour/SceneSingleton.h"
#include "framework/upgrades/UpgradeData.h"

namespace VXZindle {
struct UpgradeSettings;
struct VideoRewardButtonSettings;
} // namespace VXZindle

namespace VXGameplay {

/// What a spell away from the game has earned.
struct OfflineEarnings {
    int seconds = 0;
    float earningsPerMinute = 0;
    /// May be null.
    const VXZindle::VideoRewardButtonSettings* buttonSettings = nullptr;
};

/// The owner of every upgrade and of its saved level. Upgrades are registered by name at start-up
/// and asked for by that name ever after; a name that was never registered throws
/// `std::out_of_range`. Wherever a level is given, a negative one means the current level.
class UpgradeManager : public VXCore::SceneSingleton<UpgradeManager> {
public:
    static constexpr float MIN_TIME_AWAY = 60;
    static constexpr float MAX_TIME_AWAY = 7200;
    static constexpr int MAX_CHANCE_FREE_UPGRADE = 100;
    static constexpr const char* UPGRADES_EVENT = "upgrades";

    /// A level of the named upgrade was bought, and is saved.
    static inline Event<const std::string&> UpgradeUpgraded;
    static inline Event<> Configured;
    static void SendUpgradeUpgraded(const std::string& name) { UpgradeUpgraded.Send(name); }
    static void SendUpgradesConfigured() { Configured.Send(); }
    /// Sent at each return until whoever pays them out calls `ResetOfflineTime`.
    static inline Event<const OfflineEarnings&> OfflineEarningsDue;

    /// A name that is taken is logged, and nothing changes.
    void Register(const std::string& name, AssetRef<UpgradeData> upgradeData, int defaultLevel = 0);
    /// Refills `data` from the settings.
    void Register(const std::string& name, AssetRef<UpgradeData> data,
        const VXZindle::UpgradeSettings& settings, int defaultLevel = 0);
    /// The level is kept.
    void UpdateUpgrade(std::string_view name, const VXZindle::UpgradeSettings& settings);
    /// Call it once all are registered.
    void Configure();

    /// The upgrade's value is the earnings for a minute away.
    void RegisterOfflineEarnings(
        const std::string& name, AssetRef<UpgradeData> upgradeData, int defaultLevel = 0);
    /// `buttonSettings` must last for the run, as the sections of the game's settings do.
    void RegisterOfflineEarnings(const std::string& name, AssetRef<UpgradeData> data,
        const VXZindle::UpgradeSettings& settings,
        const VXZindle::VideoRewardButtonSettings* buttonSettings = nullptr, int defaultLevel = 0);
    void EnableOfflineEarnings(bool enabled) { m_hasOfflineEarnings = enabled; }
    void ResetOfflineTime();

    bool IsRegistered(std::string_view name) const;
    int GetLevel(std::string_view name) const { return Get(name).level; }
    int64_t GetCost(std::string_view name, int level = -1, float multiplier = 1) const;
    std::string GetCostFormatted(std::string_view name, int level = -1, float multiplier = 1) const;
    /// Capped, and less what has worn off.
    float GetValue(std::string_view name, int level = -1) const;
    /// Neither capped nor worn.
    std::string GetValueFormatted(std::string_view name, int level = -1) const;
    bool IsAtLevelCap(std::string_view name) const;
    AssetRef<UpgradeData> GetUpgradeData(std::string_view name) const { return Get(name).data; }
    std::string GetName(std::string_view name) const { return Get(name).data->GetName(); }
    int GetOrder(std::string_view name) const { return Get(name).data->GetOrder(); }

    // For the buttons' offers and hints: see `UpgradeCost`.
    std::string GetCostAdLocation(std::string_view name) const
    {
        return Get(name).data->GetRewardAdLocation();
    }
    int GetGamesPlayedThisBootForVideoReward(std::string_view name) const
    {
        return Get(name).data->GetGamesPlayedThisBootForVideoReward();
    }
    int GetCantAffordVideoRewardTarget(std::string_view name) const
    {
        return Get(name).data->GetNumberOfUpgradesUnaffordableBeforeFreeOffer();
    }
    bool GetAdPersists(std::string_view name) const { return Get(name).data->GetAdPersists(); }
    int GetAttemptsWhilstAvailableBeforeUpgradeHint(std::string_view name) const
    {
        return Get(name).data->GetAttemptsWhilstAvailableBeforeUpgradeHint();
    }
    bool GetForceUpdateOnHint(std::string_view name) const
    {
        return Get(name).data->GetForceUpgradeOnHint();
    }
    int GetFreeUpgradeAfterUpgradingChance(std::string_view name) const
    {
        return Get(name).data->GetFreeUpgradeAfterUpgradingChance();
    }
    bool GetFreeUpgradeAfterUpgrading(std::string_view name) const
    {
        return Get(name).data->GetFreeUpgradeAfterUpgrading();
    }

    /// Grants one level. It does not charge the bank: the caller has paid. The other arguments only
    /// describe that payment to analytics.
    void Upgrade(const std::string& name, bool videoReward = false,
        const std::string& currencyId = {}, float multiplier = 1);
    /// Wears one step off the value, unless it is down to its minimum.
    void TryDecay(std::string_view name);
    /// Every level goes back to 0. Hints, wear and the time away stay.
    void ResetAll();

    void SetUpgradeHintActive(std::string_view name, bool active);
    bool AreAllHintsActive() const;
    const std::string& GetLastUpgradeType() const { return m_lastUpgrade; }
    /// Forgets the last purchase, if it was of this upgrade.
    void LastUpgradePurchasedForVideo(std::string_view type);

    void OnApplicationPause(bool isPaused);

private:
    struct Entry {
        std::string name;
        AssetRef<UpgradeData> data;
        int level = 0;
        bool isHintActive = false;

        int LevelOrCurrent(int wanted) const { return wanted < 0 ? level : wanted; }
    };

    void Init() override;
    size_t IndexOf(std::string_view name) const;
    const Entry& Get(std::string_view name) const { return m_upgrades[IndexOf(name)]; }
    bool TryRegister(const std::string& name, AssetRef<UpgradeData> data, int defaultLevel);
    void UseForOfflineEarnings(const std::string& name, float minTimeAway, float maxTimeAway);
    void CheckOfflineEarnings();

    std::vector<Entry> m_upgrades;
    std::string m_lastUpgrade;
    bool m_initialised = false;

    bool m_hasOfflineEarnings = false;
    std::string m_offlineEarningsKey;
    float m_minTimeAway = MIN_TIME_AWAY;
    float m_maxTimeAway = MAX_TIME_AWAY;
    const VXZindle::VideoRewardButtonSettings* m_offlineEarningsButtonSettings = nullptr;

    COMPONENT(UpgradeManager, SceneSingleton<UpgradeManager>);
};

} // namespace VXGameplay
