/*
 * Drives the cosmetics shop from the balance to the look of a weapon: each test sets a balance,
 * feeds in settings where it needs them, then acts by finger on the pushed screen or directly on
 * the manager. StartWith has to run first, since it starts the game whose bank and settings the
 * other helpers reach. Settings that the screen is to show go in before Open. Open leaves the
 * screen in m_screen, which Item and Part read. Results are read back from the manager, the bank,
 * the screen's buttons and the scene.
 */
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "framework/bank/BaseBank.h"
#include "framework/customisation/ObjectCustomisationManager.h"
#include "framework/customisation/ObjectCustomisationScreen.h"
#include "framework/screens/ScreenManager.h"
#include "settings/remote/GameSettingsEvents.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "support/Ear.h"
#include "support/Finger.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

namespace {

using namespace VXGameplay;
using testing::IsEmpty;

class Cosmetics : public GameTest {
protected:
    static Ref<ObjectCustomisationManager> Manager()
    {
        return ObjectCustomisationManager::Instance();
    }
    static Ref<VXGameCore::BaseBank> Bank()
    {
        return VXCore::Zuvadiri::GameCore()->Bank().BaseBank();
    }

    // Overrides the balance rather than adding to it, so the sums in the tests start from exactly
    // this amount, whatever the game gave or a previous run saved.
    void StartWith(int money)
    {
        StartGame();
        StepSeconds(1);
        Bank()->OverrideMoney(money);
    }

    // Lays the JSON over the live settings object and then sends the update event, which is what
    // makes listeners take the new values in. Passing "{}" names no field and serves just to set
    // off that event.
    static void ReceiveSettings(std::string_view json)
    {
        // The facade hands the settings out as const. The cast writes into the very object the
        // game reads, so a change made here stays in place for the rest of the run.
        auto& settings = const_cast<VXFirebase::ZindleGameSettings&>(*Vexmoor::GetGameSettings());
        ReadFields(settings.objectCustomisationSettings, Json::Parse(json), "test");
        VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Send();
    }

    // The category is chosen and the root canvas set before the screen is pushed, because the
    // screen comes up on that canvas with that tab. The half second at the end gives it time to
    // settle before a finger touches it.
    void Open(std::string_view category)
    {
        LoadObjects(R"([{ "name": "Over", "components": { "Canvas": { "sortingOrder": 150 } } }])");
        const auto screens = VXUserInterface::ScreenManager::Instance();
        screens->SetRootCanvas(Get<Canvas>("Over"));
        Manager()->SetTabToUse(Manager()->FindCategory(category), true);
        m_screen = screens->PushScreen("Prefabs/Screens/ObjectCustomisationScreen")
                       .As<ObjectCustomisationScreen>();
        StepSeconds(0.5f);
    }

    void Tap(Ref<SceneObject> object)
    {
        Finger().Tap(object);
        StepSeconds(0.5f);
    }
    Ref<SceneObject> Item(int index) const
    {
        return m_screen->SpawnedButtons().at(index)->GetObject();
    }
    Ref<SceneObject> Part(std::string_view path) const { return m_screen->GetObject()->Find(path); }

    // Empty until Open has run. Item and Part dereference it, so a test must call Open before
    // either, and again in each new run.
    Ref<ObjectCustomisationScreen> m_screen;
};

TEST_F(Cosmetics, AreBoughtAndWornByTouchAndSurviveARestart)
{
    RunOnce([&] {
        StartWith(300);
        Open("Raygun");
        SaveScreenshot("customisation");
        EXPECT_THAT(ListOverflowingTexts(), IsEmpty());
        // Of 300 coins, 50 are left after both taps, so one item was sold for 250. The second tap
        // finds too little money: the balance stays at 50 and RaygunCosmic stays locked.
        // RaygunClassic comes off because the category holds one worn item at a time.
        Tap(Item(1));
        Tap(Item(4));
        EXPECT_EQ(Bank()->FetchCurrentMoney(), 50);
        EXPECT_FALSE(Manager()->HasUnlocked("RaygunCosmic"));
        EXPECT_FALSE(Manager()->HasEquipped("RaygunClassic"));

        Tap(Part("#Tabs")->GetChild(0));
        EXPECT_EQ(
            m_screen->SpawnedButtons().at(0)->CustomisationItemData()->clientID, "RevolverClassic");
        int closings = 0;
        m_screen->SetOnComplete([&] { ++closings; });
        // Back is tapped twice, as an impatient player would, and the completion callback must
        // still run just once.
        Tap(Part("#Back"));
        Tap(Part("#Back"));
        EXPECT_EQ(closings, 1);
    });
    RunOnce([&] {
        // With no money in the new run, what is worn can only come from the save, and the tap on
        // the first item can only put on something already owned.
        StartWith(0);
        EXPECT_TRUE(Manager()->HasEquipped("RaygunCandy"));
        EXPECT_TRUE(Manager()->HasEquipped("RevolverClassic"));
        Open("Raygun");
        Tap(Item(0));
        EXPECT_TRUE(Manager()->HasEquipped("RaygunClassic"));
        EXPECT_FALSE(Manager()->HasEquipped("RaygunCandy"));
    });
}

// A quick stroke across the screen turns the categories like pages, with a swish; a slow drag
// turns nothing, and nothing turns past the first category.
TEST_F(Cosmetics, TurnTheirCategoriesByAQuickStrokeThatIsHeard)
{
    StartWith(0);
    Open("Revolver");
    const auto firstItem = [&] {
        return m_screen->SpawnedButtons().at(0)->CustomisationItemData()->clientID;
    };
    // Both kinds of stroke cover the same 40% of the width, so speed is all that tells them apart:
    // over 60 frames that is under 1% of the width a frame, over 2 frames it is 20%. A stroke to
    // the left runs from 0.7 to 0.3 of the width.
    const Vec2 screen(Engine::Get().GetScreenSize());
    const Vec2 start(screen.x * 0.7f, screen.y * 0.75f);
    const Vec2 across(screen.x * 0.4f, 0);
    const auto stroke = [&](Vec2 offset, int frames) {
        Finger finger;
        finger.Press(start);
        finger.DragBy(offset, frames);
        finger.Release();
    };
    Ear ear;
    // Listening with the result thrown away lets earlier sounds run out, so that the next measured
    // half second holds only what its own stroke caused. The same is done between the later
    // strokes.
    ear.Listen(1);
    ASSERT_EQ(firstItem(), "RevolverClassic");

    stroke(-across, 60);
    EXPECT_LE(ear.Listen(0.5f), Ear::SILENCE);
    EXPECT_EQ(firstItem(), "RevolverClassic") << "turned by a slow drag";

    stroke(across, 2);
    ear.Listen(1);
    EXPECT_EQ(firstItem(), "RevolverClassic") << "turned past the first";

    stroke(-across, 2);
    EXPECT_GT(ear.Listen(0.5f), Ear::SILENCE);
    // Kept so that two turns forward and one back can be shown to land on this same category,
    // without the test knowing which one comes second.
    const std::string second = firstItem();
    EXPECT_NE(second, "RevolverClassic");
    SaveScreenshot("customisation-turned");
    ear.Listen(1);

    stroke(-across, 2);
    ear.Listen(1);
    EXPECT_NE(firstItem(), second);
    stroke(across, 2);
    ear.Listen(1);
    EXPECT_EQ(firstItem(), second);
}

TEST_F(Cosmetics, ThatCombineToggleAndAreNeverGivenUnpaid)
{
    StartWith(0);
    // Set before the screen opens. With it, a tap on a worn item takes it off, and wearing one
    // item leaves the others of the category on.
    Manager()->FindCategory("Taser")->multiEquipInSameCategory = true;
    Open("Taser");
    // The same button is tapped three times. With 0 coins nothing is unlocked, with 250 the item
    // is bought and worn beside TaserClassic, and the third tap takes it off again.
    Tap(Item(1));
    EXPECT_FALSE(Manager()->HasUnlocked("TaserCandy"));

    Bank()->AddMoney(250);
    Tap(Item(1));
    EXPECT_TRUE(Manager()->HasEquipped("TaserCandy") && Manager()->HasEquipped("TaserClassic"));
    Tap(Item(1));
    EXPECT_FALSE(Manager()->HasEquipped("TaserCandy"));
}

TEST_F(Cosmetics, TheRouletteSellsEachItemOnceAtARisingPrice)
{
    StartWith(1000);
    ReceiveSettings(R"({ "useRandomUnlock": true, "categoryData": [
        { "clientID": "Musket", "randomUnlockPrices": [100, 200], "itemData": [
            { "clientID": "MusketCandy", "isRandomUnlock": true },
            { "clientID": "MusketLava", "isRandomUnlock": true },
            { "clientID": "MusketGold", "isRandomUnlock": true }] }] })");
    Open("Musket");
    SaveScreenshot("customisation-roulette");
    // The price list is shorter than the item list, so its last entry is used again: 1000 - 100 =
    // 900, 900 - 200 = 700, 700 - 200 = 500.
    for (const int balance : { 900, 700, 500 }) {
        EXPECT_TRUE(Manager()->CanAffordAnyRandomUnlock());
        Tap(Part("#Random"));
        // A refresh of the buttons must not leave the screen blocked for good.
        ASSERT_TRUE(StepUntil([&] {
            // Adding nothing changes no balance but still makes the bank report, which refreshes
            // the buttons in each step while the roulette runs. Back can be reached again once the
            // screen stops blocking touches.
            Bank()->AddMoney(0);
            return Finger::CanReach(Part("#Back"));
        }));
        EXPECT_EQ(Bank()->FetchCurrentMoney(), balance);
    }
    EXPECT_THAT(Manager()->GetLockedItems(Manager()->FindCategory("Musket")), IsEmpty());
    // There are still 500 coins, more than either price, so it is the lack of locked items that
    // makes this false and hides the button.
    EXPECT_FALSE(Manager()->CanAffordAnyRandomUnlock());
    EXPECT_FALSE(Part("#Random")->IsActive());
}

TEST_F(Cosmetics, OddSettingsLeaveTheRestOfTheCatalogueWorking)
{
    StartWith(100);
    ReceiveSettings(R"({ "useRandomUnlock": true, "categoryData": [
        { "clientID": "Hats" }, { "clientID": "Musket" },
        { "clientID": "Taser", "itemData": [{ "clientID": "TaserCandy", "price": 80 },
            { "clientID": "TaserLava", "price": 80 }, { "clientID": "TaserCosmic", "price": 101 },
            { "clientID": "TaserGold", "price": 90, "isRewardVideo": true }] }] })");
    EXPECT_EQ(m_log.TakeErrors("Hats doesn't match any local category"), 1);
    // With 100 coins, TaserCosmic at 101 is out of reach and TaserGold at 90 is left out as a
    // reward video. TaserCandy and TaserLava tie at 80, and the first one listed wins.
    EXPECT_EQ(Manager()->FindMostExpensiveAffordableItem()->clientID, "TaserCandy");
    // Random unlocking is switched on, but no item is marked isRandomUnlock, so there is nothing
    // to draw.
    EXPECT_FALSE(Manager()->CanAffordAnyRandomUnlock());
    Open("Musket");
    EXPECT_THAT(m_screen->SpawnedButtons(), IsEmpty());
    // Called directly, as there is no item to win in this category. It only has to return without
    // failing.
    m_screen->UnlockRandomPressed();
}

TEST_F(Cosmetics, SkippedRewardsComeRoundAgain)
{
    StartWith(0);
    ReceiveSettings(R"({ "progressRewardList": ["TaserLava", "TaserGold"] })");
    // Skipping TaserLava moves the offer on to TaserGold. Once TaserGold is unlocked, only the
    // skipped item remains, so its skip is cleared and it is offered again. Unlocking that one
    // completes the list.
    Manager()->SkipItemWithClientId("TaserLava");
    EXPECT_EQ(Manager()->GetNextProgressRewardUnlock()->clientID, "TaserGold");
    Manager()->UnlockItemWithClientId("TaserGold", false);
    EXPECT_FALSE(Manager()->IsProgressRewardSkipped(Manager()->FindItem("TaserLava")));
    Manager()->UnlockItemWithClientId(Manager()->GetNextProgressRewardUnlock()->clientID, false);
    EXPECT_TRUE(Manager()->HasUnlockedAllProgressRewardItems());
}

TEST_F(Cosmetics, OlderSavesAreTakenOverAndLooksFollowTheInventory)
{
    StartWith(0);
    LoadObjects(
        R"([{ "name": "Gun", "components": { "ObjectCustomisationController": {} }, "children": [
        { "name": "Lava", "components": { "ObjectCustomisationItem": { "data": "Configs/Cosmetics/Taser/Lava" } } },
        { "name": "Classic", "components": { "ObjectCustomisationItem": { "data": "Configs/Cosmetics/Taser/Classic" } } }] }])");
    EXPECT_FALSE(Scenes::FindObject("Gun")->Find("Lava")->IsActive());

    const std::vector<std::string> lava { "TaserLava" };
    // These are the keys of the older save, one list for each category. They are written after the
    // game has started, so the update event below is what triggers the takeover; the old equipped
    // list is emptied by it.
    Vexmoor::SetList("vxgameplay_object_customisation_unlocked_items", lava, "Taser");
    Vexmoor::SetList("vxgameplay_object_customisation_equipped_items", lava, "Taser");
    ReceiveSettings("{}");
    EXPECT_TRUE(Scenes::FindObject("Gun")->Find("Lava")->IsActive());
    EXPECT_FALSE(Scenes::FindObject("Gun")->Find("Classic")->IsActive());
    EXPECT_THAT(
        Vexmoor::GetList<std::string>("vxgameplay_object_customisation_equipped_items", "Taser"),
        IsEmpty());
}

TEST_F(Cosmetics, ADamagedListOfUnlockedItemsKeepsWhatIsWornAndDoublesNothing)
{
    StartWith(1000);
    Manager()->PurchaseCustomisation(Manager()->FindItem("TaserLava"), true);
    const std::vector<std::string> worn = Manager()->GetEquippedItemsClientIDs();
    // Text that cannot be parsed replaces the unlocked list while the equipped list stays intact.
    // The reload must log one error and count whatever is worn as unlocked again.
    Vexmoor::SetString("unlocked_items", "{notjson", "ociid");
    ReceiveSettings("{}");
    EXPECT_EQ(m_log.TakeErrors("GetList failed to Load"), 1);

    EXPECT_EQ(Manager()->GetEquippedItemsClientIDs(), worn);
    for (const std::string& id : worn) {
        EXPECT_TRUE(Manager()->HasUnlocked(id)) << id;
    }
    for (const char* list : { "unlocked_items", "equiped_items", "seen_cosmetics" }) {
        std::vector<std::string> ids = Vexmoor::GetList<std::string>(list, "ociid");
        // Sorting puts equal ids next to each other, so adjacent_find reaches the end only if no
        // id is stored twice.
        std::ranges::sort(ids);
        EXPECT_TRUE(std::ranges::adjacent_find(ids) == ids.end()) << list;
    }
}

TEST_F(Cosmetics, AWeaponWearsItsEquippedSkin)
{
    StartWith(0);
    const auto weapon =
        Template<>("Prefabs/Weapons/Raygun").Instantiate()->GetComponent<Renderer>();
    EXPECT_EQ(weapon->GetSharedMaterial(1)->GetName(), "RaygunClassicPaint");
    // The weapon already exists at this point, so the new paint shows that it follows a change of
    // skin and doesn't just dress itself on creation.
    Manager()->UnlockItemWithClientId("RaygunLava", true);
    EXPECT_EQ(weapon->GetSharedMaterial(1)->GetName(), "LavaPaint");
    EXPECT_EQ(weapon->GetSharedMaterial(2)->GetName(), "LavaTrim");
}

} // namespace
