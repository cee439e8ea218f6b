/*
 * Checks the upgrade system from its curves up to the manager. The curve tests feed JSON fragments
 * to UpgradeData and read costs and values straight from it, with no game running. The manager
 * tests start a game, register upgrades under a name and then level, wear down or reset them
 * through UpgradeManager::Instance(). What the manager keeps is looked at across two runs, and its
 * events are heard through subscriptions owned by the manager itself.
 */
#include "core/facade/Vexmoor.h"
#include "framework/upgrades/UpgradeManager.h"
#include "settings/tuning/UpgradeSettings.h"
#include "support/GameTest.h"

namespace {

using namespace VXGameplay;
using testing::ElementsAre;

// Builds the record from JSON text, so a test names just the fields it cares about. The default,
// an empty object, has nothing to read into the record.
AssetRef<UpgradeData> Data(std::string_view json = "{}")
{
    const auto data = std::make_shared<UpgradeData>();
    ReadFields(*data, Json::Parse(json), "test");
    return data;
}

TEST(UpgradeCurves, GiveTheCostOfALevel)
{
    // Linear costs round halves to even level by level: 2.5 counts as 2, so level 3 costs 100 + 3
    // * 2 = 106, while 3.5 counts as 4 and gives 112. The quadratic case gives 100 + 2.5 * 4 =
    // 110. Exponential wins when both flags are set: 50 * 1.5 * 1.5 = 112.5, which becomes 112. A
    // level past the manual list takes the last entry, and a cost too large for int64_t stops at
    // INT64_MAX.
    const struct {
        const char* cost;
        int level;
        float multiplier;
        int64_t expected;
    } cases[] {
        { R"("manualEntry": [10, 20, 30])", 0, 1, 10 },
        { R"("manualEntry": [10, 20, 30])", 7, 1, 30 },
        { R"("initialValue": 100, "increaseValue": 2.5)", 3, 1, 106 },
        { R"("initialValue": 100, "increaseValue": 3.5)", 3, 1, 112 },
        { R"("initialValue": 100, "increaseValue": 2.5, "quadratic": true)", 2, 1, 110 },
        { R"("initialValue": 50, "increaseValue": 1.5, "exponential": true, "quadratic": true)", 2,
            1, 112 },
        { R"("initialValue": 50, "increaseValue": 1.5, "exponential": true)", 2, 2, 225 },
        { R"("initialValue": 50, "increaseValue": 2, "exponential": true)", 500, 1, INT64_MAX },
    };
    for (const auto& [cost, level, multiplier, expected] : cases) {
        // Doubled braces are fmt's escape for literal ones, so the fragment lands inside an object
        // under "cost".
        const auto data = Data(fmt::format(R"({{ "cost": {{ {} }} }})", cost));
        EXPECT_EQ(data->GetCost(level, multiplier), expected) << cost;
    }
}

TEST(UpgradeCurves, GiveTheValueOfALevel)
{
    // Level 3 would be worth 1 + 3 * 2.5 = 8.5, and decay takes 1.5 off it; a maxValue of -1 sets
    // no limit. Without decay, 1 + 3 * 2 = 7 is held at the maxValue of 5. In the manual list
    // level 10 falls back to the last entry, 3, and loses 0.5 for each of the two steps up to it.
    const struct {
        const char* value;
        int level;
        float expected;
    } cases[] {
        { R"("initialValue": 1, "increaseValue": 2.5, "decay": 0.5, "maxValue": -1)", 3, 7 },
        { R"("initialValue": 1, "increaseValue": 2, "maxValue": 5)", 3, 5 },
        { R"("manualEntry": [1, 2, 3], "decay": 0.5)", 10, 2 },
    };
    for (const auto& [value, level, expected] : cases) {
        const auto data = Data(fmt::format(R"({{ "value": {{ {} }} }})", value));
        EXPECT_EQ(data->GetValue(level, true), expected) << value;
    }

    // An internal cap bounds the value but is not admitted as a cap: level 9 counts as 4 when the
    // second argument is true and as 9 when it is false, and IsAtLevelCap() stays false.
    const auto hidden = Data(R"({ "value": { "increaseValue": 1 },
        "levelCap": { "isCapped": true, "cappedInternal": true, "maxLevel": 4 } })");
    EXPECT_EQ(hidden->GetValue(9, true), 4);
    EXPECT_EQ(hidden->GetValue(9, false), 9);
    EXPECT_FALSE(hidden->IsAtLevelCap(9));
}

using Upgrades = GameTest;

TEST_F(Upgrades, FollowTheirSettingsAndSurviveARestart)
{
    // Both runs register the same upgrade, since only its level is expected to come back from the
    // save. The tuning settings supply the cost, value and cap that the asset leaves out.
    const auto registerSpeed = [this] {
        StartGame();
        VXZindle::UpgradeSettings settings;
        settings.cost.initialValue = 1000;
        settings.cost.increaseValue = 500;
        settings.cost.videoRewardAdLocation = "reward_speed";
        settings.value.increaseValue = 0.25f;
        // The optional must hold a value before its fields can be set through the arrow.
        settings.levelCapSettings = VXZindle::UpgradeSettings::LevelCapSettings {};
        settings.levelCapSettings->isCapped = true;
        settings.levelCapSettings->maxLevel = 2;
        UpgradeManager::Instance()->Register("speed",
            Data(
                R"({ "costFormat": "Shop.PriceFormat", "costNumberFormat": "UpgradeButtons.CostNumberFormat" })"),
            settings);
        return UpgradeManager::Instance();
    };
    RunOnce([&] {
        const auto manager = registerSpeed();
        int heardLevel = 0;
        // The handler asks the manager for the level, which shows that the new level is already in
        // place when the event is raised.
        UpgradeManager::UpgradeUpgraded.Subscribe(
            manager.Get(), [&](const std::string& name) { heardLevel = manager->GetLevel(name); });
        manager->Upgrade("speed");
        EXPECT_EQ(heardLevel, 1);

        // A second registration under the same name is refused with one logged error. TakeErrors()
        // accounts for that error.
        manager->Register("speed", Data());
        EXPECT_EQ(m_log.TakeErrors("already registered"), 1);
    });
    RunOnce([&] {
        const auto manager = registerSpeed();
        // Level 1 was kept from the first run: 1000 + 500 = 1500, and a value of 0.25 * 1. One
        // more upgrade reaches the maxLevel of 2, and ResetAll() brings the cost back to that of
        // level 0.
        EXPECT_EQ(manager->GetCostFormatted("speed"), "$1,500");
        EXPECT_EQ(manager->GetValue("speed"), 0.25f);
        EXPECT_EQ(manager->GetCostAdLocation("speed"), "reward_speed");
        EXPECT_FALSE(manager->IsAtLevelCap("speed"));
        manager->Upgrade("speed", true);
        EXPECT_TRUE(manager->IsAtLevelCap("speed"));
        manager->ResetAll();
        EXPECT_EQ(manager->GetCost("speed"), 1000);
    });
}

TEST_F(Upgrades, WearDownToTheirMinimum)
{
    StartGame();
    const auto manager = UpgradeManager::Instance();
    manager->Register("grip", Data(R"({ "value": { "initialValue": 5, "increaseValue": 20 },
        "decayData": { "enabled": true, "minValue": 3, "maxValue": 10, "decay": 1.5 } })"));
    // From 5, one step of 1.5 gives 3.5; the next would give 2 and is held at minValue, where
    // further steps change nothing.
    for (const float expected : { 3.5f, 3.0f, 3.0f }) {
        manager->TryDecay("grip");
        EXPECT_EQ(manager->GetValue("grip"), expected);
    }
    // The worn value itself is stored, under the upgrade's name.
    EXPECT_EQ(Vexmoor::GetFloat("upgrade_decay", 0, "grip"), 3);
    // Level 1 adds 20, which passes the decay data's maxValue of 10 and is held there.
    EXPECT_EQ(manager->GetValue("grip", 1), 10);
}

TEST_F(Upgrades, EarnForTimeAwayWithinLimits)
{
    StartGame();
    const auto manager = UpgradeManager::Instance();
    std::vector<int> seconds;
    UpgradeManager::OfflineEarningsDue.Subscribe(
        manager.Get(), [&](const OfflineEarnings& due) { seconds.push_back(due.seconds); });
    manager->RegisterOfflineEarnings("away", Data());
    // Ten minutes away before Configure() report nothing, and neither do 30 seconds after it.
    // Three hours are 10800 seconds, of which 7200 are reported, so exactly one event is heard.
    LeaveAndReturn(600);
    manager->Configure();
    LeaveAndReturn(30);
    LeaveAndReturn(3 * 3600);
    EXPECT_THAT(seconds, ElementsAre(7200));
}

} // namespace
