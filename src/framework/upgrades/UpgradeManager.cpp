/*
 * Keeps the registered upgrades with their levels, and answers for cost and value by passing a
 * level on to the upgrade's data. Registering loads the saved level and may lay settings over the
 * data; `Upgrade` then raises, stores, announces and reports it. One upgrade can also stand for
 * offline earnings: a time stamp stored on pause is compared with the clock on resume and in
 * `Configure`. That upgrade has to be registered before `Configure` runs, which is also what lets
 * pauses count.
 */
#include "framework/upgrades/UpgradeManager.h"

#include "analytics/schemas/GameSchemas.h"
#include "core/events/CoreEvents.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/logging/Debugger.h"
#include "core/time/TimeUtils.h"
#include "framework/bank/BaseBank.h"
#include "settings/tuning/UpgradeSettings.h"

namespace VXGameplay {

namespace {

// The level and the decay are stored for each upgrade, with its name passed beside the key; the
// time stamp is shared. Changing a key or a registered name loses touch with what players have
// saved.
constexpr std::string_view LEVEL_KEY = "upgrade_manager_upgrade";
constexpr std::string_view DECAY_KEY = "upgrade_decay";
constexpr std::string_view TIME_STAMP_KEY = "while_away_time_stamp";

int EpochSeconds()
{
    // The stamp is stored as an int, so the clock is held at the int's limit rather than wrapping.
    return Maths::Saturate<int>(VXCore::TimeUtils::GetEpochTimeSeconds());
}

float WholeSeconds(int64_t milliseconds)
{
    // Divides as integers before converting, so 90,500 milliseconds become 90 seconds, not 90.5.
    const int64_t seconds = milliseconds / VXCore::TimeUtils::SECOND;
    return static_cast<float>(seconds);
}

/// The settings' sections and the data's records name their fields alike.
template <class Record>
Record RecordFrom(const auto& section)
{
    Record record;
    OverlayFields(record, WriteFields(section));
    return record;
}

// Changes the data object in place and replaces its records whole, so curves entered in the asset
// do not survive. Its name and text formats stay.
void Refill(UpgradeData& data, const VXZindle::UpgradeSettings& settings)
{
    data.SetUpgradeValueObject(RecordFrom<UpgradeValue>(settings.value));
    data.SetUpgradeCostObject(RecordFrom<UpgradeCost>(settings.cost));
    data.SetUpgradeLevelCapObject(RecordFrom<UpgradeLevelCap>(settings.levelCapSettings));
    // Cleared first, so that settings without a decay section also switch off decay that the data
    // had before.
    data.SetDecaySettings(std::nullopt);
    if (settings.decaySettings) {
        data.SetDecaySettings(RecordFrom<UpgradeDecayData>(settings.decaySettings));
    }
    data.SetOrder(settings.order);
    data.SetFreeUpgradeAfterUpgrading(settings.freeUpgradeAfterUpgrading);
}

void ReportUpgrade(const std::string& name, int level, bool videoReward, int64_t cost,
    const std::string& currencyId)
{
    const auto event = std::make_shared<VXAnalytics::GenericEvent>();
    event->SetEventName(UpgradeManager::UPGRADES_EVENT);
    event->SetStringParam(0, name);
    // The upgrade "speed" reaching level 4 is written as "speed_4".
    event->SetStringParam(1, name + "_" + std::to_string(level));
    event->SetBoolParam(0, videoReward);
    event->SetIntParam(0, level);
    event->SetIntParam(1, Maths::Saturate<int>(cost));
    // This is the balance at the moment of the call, so it depends on whether the caller has
    // already taken the money.
    event->SetIntParam(2,
        Maths::Saturate<int>(
            VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->FetchCurrentMoney(currencyId)));

    const auto analytics = VXCore::Zuvadiri::Analytics();
    // Adding the event yields the key that closes it, so it is opened and closed in one go, once
    // its parameters are filled in.
    analytics->CloseEventWithKey<VXAnalytics::GenericEvent>(analytics->AddEventWithKey(event));
}

} // namespace

void UpgradeManager::Init()
{
    // At high priority, so that the time stamp is among what the pause saves.
    VXCore::CoreEvents::highPriorityOnApplicationPause.Subscribe(
        this, &UpgradeManager::OnApplicationPause);
}

bool UpgradeManager::IsRegistered(std::string_view name) const
{
    return std::ranges::find(m_upgrades, name, &Entry::name) != m_upgrades.end();
}

// Throws for an unknown name instead of returning an index past the end, so callers may use the
// result directly.
size_t UpgradeManager::IndexOf(std::string_view name) const
{
    const auto found = std::ranges::find(m_upgrades, name, &Entry::name);
    if (found == m_upgrades.end()) {
        throw std::out_of_range("no upgrade is registered as " + std::string(name));
    }
    return found - m_upgrades.begin();
}

// Refuses missing data and a name already taken, leaving the first registration as it was.
// `defaultLevel` counts only while no level is stored for the name.
bool UpgradeManager::TryRegister(
    const std::string& name, AssetRef<UpgradeData> data, int defaultLevel)
{
    if (!data || IsRegistered(name)) {
        Debugger::Error("The upgrade " + name + (data ? " is already registered" : " has no data"));
        return false;
    }
    m_upgrades.push_back({ name, std::move(data), Vexmoor::GetInt(LEVEL_KEY, defaultLevel, name) });
    return true;
}

void UpgradeManager::Register(
    const std::string& name, AssetRef<UpgradeData> upgradeData, int defaultLevel)
{
    TryRegister(name, std::move(upgradeData), defaultLevel);
}

void UpgradeManager::Register(const std::string& name, AssetRef<UpgradeData> data,
    const VXZindle::UpgradeSettings& settings, int defaultLevel)
{
    // Settings are applied only after a successful registration; otherwise a duplicate would
    // overwrite the data of the first.
    if (TryRegister(name, std::move(data), defaultLevel)) {
        UpdateUpgrade(name, settings);
    }
}

void UpgradeManager::UpdateUpgrade(std::string_view name, const VXZindle::UpgradeSettings& settings)
{
    Refill(*Get(name).data, settings);
}

void UpgradeManager::Configure()
{
    m_initialised = true;
    if (m_hasOfflineEarnings) {
        CheckOfflineEarnings();
    }
    SendUpgradesConfigured();
}

int64_t UpgradeManager::GetCost(std::string_view name, int level, float multiplier) const
{
    const Entry& upgrade = Get(name);
    return upgrade.data->GetCost(upgrade.LevelOrCurrent(level), multiplier);
}

std::string UpgradeManager::GetCostFormatted(
    std::string_view name, int level, float multiplier) const
{
    const Entry& upgrade = Get(name);
    return upgrade.data->GetFormattedCost(upgrade.LevelOrCurrent(level), multiplier);
}

float UpgradeManager::GetValue(std::string_view name, int level) const
{
    const Entry& upgrade = Get(name);
    const UpgradeData& data = *upgrade.data;
    const float value = data.GetValue(upgrade.LevelOrCurrent(level), true);
    if (!data.CanDecay()) {
        return value;
    }
    // The stored wear comes off whichever level is asked for. A value of 10 worn by 3 with a
    // minimum of 8 gives 8, and the maximum holds back a high level in the same way.
    const float worn = value - Vexmoor::GetFloat(DECAY_KEY, 0, name);
    return Maths::Clamp(worn, data.GetDecayMin(), data.GetDecayMax());
}

std::string UpgradeManager::GetValueFormatted(std::string_view name, int level) const
{
    const Entry& upgrade = Get(name);
    return upgrade.data->GetFormattedValue(upgrade.LevelOrCurrent(level));
}

bool UpgradeManager::IsAtLevelCap(std::string_view name) const
{
    const Entry& upgrade = Get(name);
    return upgrade.data->IsAtLevelCap(upgrade.level);
}

void UpgradeManager::Upgrade(
    const std::string& name, bool videoReward, const std::string& currencyId, float multiplier)
{
    // Taken before the level rises, or the report would carry the price of the following level.
    // The cost is only reported: taking the money and testing the cap are left to the caller.
    const int64_t cost = videoReward ? 0 : GetCost(name, -1, multiplier);
    const int level = Maths::SaturatingAdd(GetLevel(name), 1);
    m_upgrades[IndexOf(name)].level = level;
    Vexmoor::SetInt(LEVEL_KEY, level, name);

    SendUpgradeUpgraded(name);
    ReportUpgrade(name, level, videoReward, cost, currencyId);
    // Set last, so listeners to the upgrade event run while the previous name is still here.
    m_lastUpgrade = name;
}

void UpgradeManager::TryDecay(std::string_view name)
{
    const Entry& upgrade = Get(name);
    const UpgradeData& data = *upgrade.data;
    const float decay = Vexmoor::GetFloat(DECAY_KEY, 0, name);
    // The test comes before the step, so the stored wear can overshoot once. With value 10,
    // minimum 8 and step 1.5 it goes 0, 1.5, 3 and stops there; `GetValue` clamps the resulting 7
    // to 8. Buying a level that raises the value lets the wear go on.
    if (data.CanDecay() && data.GetValue(upgrade.level, true) - decay > data.GetDecayMin()) {
        Vexmoor::SetFloat(DECAY_KEY, decay + data.GetDecayValue(), name);
        Vexmoor::Save();
    }
}

void UpgradeManager::ResetAll()
{
    for (Entry& upgrade : m_upgrades) {
        // The stored 0 also wins over the default level at the next registration.
        Vexmoor::SetInt(LEVEL_KEY, 0, upgrade.name);
        upgrade.level = 0;
    }
}

void UpgradeManager::SetUpgradeHintActive(std::string_view name, bool active)
{
    m_upgrades[IndexOf(name)].isHintActive = active;
}

bool UpgradeManager::AreAllHintsActive() const
{
    // True when no upgrade is registered.
    return std::ranges::all_of(m_upgrades, &Entry::isHintActive);
}

void UpgradeManager::LastUpgradePurchasedForVideo(std::string_view type)
{
    // Clears the name only if this upgrade was the latest one, so it has to follow `Upgrade`,
    // which sets it.
    if (m_lastUpgrade == type) {
        m_lastUpgrade.clear();
    }
}

void UpgradeManager::RegisterOfflineEarnings(
    const std::string& name, AssetRef<UpgradeData> upgradeData, int defaultLevel)
{
    UseForOfflineEarnings(name, MIN_TIME_AWAY, MAX_TIME_AWAY);
    Register(name, std::move(upgradeData), defaultLevel);
}

void UpgradeManager::RegisterOfflineEarnings(const std::string& name, AssetRef<UpgradeData> data,
    const VXZindle::UpgradeSettings& settings,
    const VXZindle::VideoRewardButtonSettings* buttonSettings, int defaultLevel)
{
    // Kept as a pointer and handed on with `OfflineEarningsDue`, so the settings must outlive this
    // use.
    m_offlineEarningsButtonSettings = buttonSettings;
    UseForOfflineEarnings(
        name, WholeSeconds(settings.minTimeAway), WholeSeconds(settings.maxTimeAway));
    Register(name, std::move(data), settings, defaultLevel);
}

// There is room for one upgrade only: a later call replaces the name and both limits, which are in
// seconds.
void UpgradeManager::UseForOfflineEarnings(
    const std::string& name, float minTimeAway, float maxTimeAway)
{
    m_hasOfflineEarnings = true;
    m_offlineEarningsKey = name;
    m_minTimeAway = minTimeAway;
    m_maxTimeAway = maxTimeAway;
}

void UpgradeManager::ResetOfflineTime()
{
    Vexmoor::SetInt(TIME_STAMP_KEY, EpochSeconds());
}

void UpgradeManager::OnApplicationPause(bool isPaused)
{
    // A pause before `Configure` must not write the stamp, as that would wipe out the time away
    // since the last session before it is read.
    if (!m_hasOfflineEarnings || !m_initialised) {
        return;
    }
    if (isPaused) {
        ResetOfflineTime();
    } else {
        CheckOfflineEarnings();
    }
}

void UpgradeManager::CheckOfflineEarnings()
{
    const int now = EpochSeconds();
    // Without a stamp the default is now, which makes the time away 0. A clock that was set back
    // gives a negative time, which does not pass a limit of 0 or more.
    const int away = Maths::SaturatingSubtract(now, Vexmoor::GetInt(TIME_STAMP_KEY, now));
    if (static_cast<float>(away) > m_minTimeAway) {
        // With limits of 60 and 3600, 60 seconds away send nothing, 61 send 61 and 7200 send 3600.
        // The stamp stays as it is until `ResetOfflineTime` runs.
        OfflineEarningsDue.Send({ std::min(away, Maths::Saturate<int>(m_maxTimeAway)),
            GetValue(m_offlineEarningsKey), m_offlineEarningsButtonSettings });
    }
}

} // namespace VXGameplay
