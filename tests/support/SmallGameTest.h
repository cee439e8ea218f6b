/*
 * Writes a miniature game as JSON assets in the constructor, before a test can boot on them. The
 * files refer to each other by name: the order lists the levels, a level its stages, and a stage
 * its scene and customer, so a renamed file must change wherever it is referred to. Both levels
 * share one pricing stage, and all stages share one scene.
 */
#pragma once

#include "levels/flow/GameScreenManager.h"
#include "support/PlayTest.h"

#include <fmt/core.h>

/// The shipped main scene, shop screen and pop-ups round an empty shop and two levels whose stages
/// do nothing by themselves. The customers of level N are "BuyerN", "SellerN" and "ShooterN".
class SmallGameTest : public PlayTest {
protected:
    SmallGameTest()
    {
        WriteAsset("Scenes/Shop.json",
            R"({ "objects": [{ "name": "ShopRoot", "components": { "SceneRoot": {} } }] })");
        WriteAsset("Scenes/TestStage.json", R"({ "objects": [{ "name": "Stage", "components": {
            "SceneRoot": {}, "Minigame": { "minigameData": { "screenID": "GAME_SCREEN" } } } }] })");
        for (const char* screen : { "GameScreen", "LevelCompleteScreen" }) {
            WriteAsset(fmt::format("Prefabs/Screens/{}.json", screen),
                R"({ "components": { "Screen": {} } })");
        }
        WriteAsset("Configs/Levels/Order.json", R"({ "type": "SimpleSceneListData", "levels": [
            { "customData": "Test/Level0" }, { "customData": "Test/Level1" } ] })");
        WriteAsset(
            "Test/Pricing.json", R"({ "type": "PricingStageData", "minigameScene": "TestStage" })");
        WriteLevel(0);
        WriteLevel(1);
    }

private:
    // The order in the list is the stage index: level 1 gets Test/Buying1 as 0, Test/Pricing as 1,
    // Test/Selling1 as 2 and Test/Shooting1 as 3. Doubled braces are fmt's escape for a single one
    // in the JSON.
    void WriteLevel(int level) const
    {
        WriteStage(level, "Buying", "customer", "Buyer");
        WriteStage(level, "Selling", "customerData", "Seller");
        WriteStage(level, "Shooting", "customerData", "Shooter");
        WriteAsset(fmt::format("Test/Level{}.json", level),
            fmt::format(R"({{ "type": "LevelData", "stageDataFileNames":
                ["Test/Buying{0}", "Test/Pricing", "Test/Selling{0}", "Test/Shooting{0}"] }})",
                level));
    }

    // `field` is a parameter because a buying stage names its customer under another key than the
    // other two. For level 1, "Selling" and "Seller" give Test/Seller1.json of type
    // SellingCustomerData, and Test/Selling1.json that points to it.
    void WriteStage(int level, const char* kind, const char* field, const char* customer) const
    {
        WriteAsset(fmt::format("Test/{}{}.json", customer, level),
            fmt::format(R"({{ "type": "{}CustomerData" }})", kind));
        WriteAsset(fmt::format("Test/{}{}.json", kind, level),
            fmt::format(
                R"({{ "type": "{}StageData", "minigameScene": "TestStage", "{}": "Test/{}{}" }})",
                kind, field, customer, level));
    }
};
