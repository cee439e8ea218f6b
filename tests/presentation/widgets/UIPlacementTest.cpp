#include "core/animation/AnimatorHelper.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "framework/upgrades/UpgradeManager.h"
#include "presentation/widgets/UIButtonDecorator.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"
#include "support/ShopTest.h"
#include "support/StageTest.h"
#include "world/economy/ProjectUpgrades.h"
#include "world/events/GameplayEvents.h"
#include "world/stacks/WeaponStackableBank.h"

#include <fmt/core.h>

namespace {

class UIPlacement : public StageTest {
protected:
    void TearDown() override { SafeArea::SetInsets({}); }

    static Rect ScreenRectOf(std::string_view path)
    {
        return RectTransform::Of(Scenes::FindObject(path))->GetScreenRect();
    }
};

// A phone on its side with a notch on the left: the tip jar, which stands at the left edge, keeps
// clear of it, and on an upright phone it stands where it always did.
TEST_F(UIPlacement, TheTipJarKeepsToTheSafeAreaOfAPhoneOnItsSide)
{
    constexpr float NOTCH = 80;
    for (const Vec2i& size : { Vec2i(1280, 720), Vec2i(540, 960) }) {
        SafeArea::SetInsets({ NOTCH, 0, 0, 0 });
        m_options.size = size;
        RunOnce([&] {
            OpenStage(2, 1);
            for (int tip = 0; tip < 3; ++tip) {
                GameplayEvents::SendCustomerLeftTip();
            }
            StepSeconds(3);
            const Ref<SceneObject> place = Scenes::FindObject("#TipJar")->GetParent()->GetParent();
            const Rect safe = RectTransform::Of(place->GetParent())->GetScreenRect();
            const Rect glass = ScreenRectOf("#TipJar/Glass");
            if (size.x > size.y) {
                EXPECT_NEAR(safe.min.x, NOTCH, 0.5f);
                EXPECT_GE(glass.min.x, NOTCH);
                SaveScreenshot("tip-jar-safe-area");
            } else {
                EXPECT_EQ(safe.min.x, 0);
                EXPECT_LT(glass.min.x, NOTCH);
            }
            EXPECT_EQ(safe.max, Vec2(size));
        });
    }
}

// The level's bar is marked off into a share for each stage of the level, however many it has.
TEST_F(UIPlacement, TheLevelsBarIsMarkedOffByItsStages)
{
    for (const int stages : { 4, 3 }) {
        SCOPED_TRACE(stages);
        if (stages == 3) {
            WriteAsset("Configs/Levels/Level03.json", R"({ "type": "LevelData",
                "stageDataFileNames": ["Configs/Stages/Buying/Pirate", "Configs/Stages/Pricing",
                    "Configs/Stages/Selling/Archer"] })");
        }
        RunOnce([&] {
            OpenStage(2, 1);
            FinishTransition();
            const Ref<SceneObject> row =
                Scenes::FindObject("#PricingMinigameScreen(Clone)/Progress/Bar/Stages");
            const Rect bar = RectTransform::Of(row)->GetScreenRect();
            std::vector<float> marks;
            int shares = 0;
            for (int index = 0; index < row->GetChildCount(); ++index) {
                const Ref<SceneObject> share = row->GetChild(index);
                shares += share->IsActive();
                if (const Ref<SceneObject> line = share->Find("Line");
                    line && line->IsActiveInHierarchy()) {
                    const Rect rect = RectTransform::Of(line)->GetScreenRect();
                    marks.push_back((rect.Centre().x - bar.min.x) / bar.Size().x);
                }
            }
            EXPECT_EQ(shares, stages);
            ASSERT_EQ(std::ssize(marks), stages - 1);
            for (int mark = 0; mark < stages - 1; ++mark) {
                EXPECT_NEAR(marks[mark], float(mark + 1) / float(stages), 0.01f) << mark;
            }
            if (stages == 4) {
                SaveScreenshot("level-bar-stages");
            }
        });
    }
}

using FullArms = ShopTest;

// The notice that the player's arms are full hangs over the player's head, on the screen.
TEST_F(FullArms, TheNoticeHangsOverThePlayerWhereverTheyGo)
{
    KeepCustomersAway();
    OpenShop(0);
    const Ref<SceneObject> notice = Find("Player/Notice/Full");
    const Ref<SceneObject> overhead = Find("Player/Overhead");
    StandOn("Front/Table/Pad", 0);
    EXPECT_FALSE(notice->IsActiveInHierarchy());
    ASSERT_TRUE(StepUntil([&] { return notice->IsActiveInHierarchy(); }, 30));
    StepSeconds(0.3f);
    SaveScreenshot("full-arms");
    // It keeps over the head as the player steps aside, and the camera after them.
    const Ref<SceneObject> player = Find("Player");
    const Vec2 first = RectTransform::Of(notice)->GetScreenRect().Centre();
    Vec2 last = first;
    for (int frame = 0; frame < 40 && notice->IsActiveInHierarchy(); ++frame) {
        player->SetPosition(player->GetPosition() + Vec3(0.05f, 0, 0));
        Step();
        last = RectTransform::Of(notice)->GetScreenRect().Centre();
        EXPECT_THAT(
            last, IsNear(Vec2(Camera::Main()->WorldToScreenPoint(overhead->GetPosition())), 6.0f))
            << frame;
    }
    EXPECT_GT(glm::distance(first, last), 20);
}

// At the most that the player can carry, their face still shows over the armful: the goods lie
// three deep rather than in one tall pile, on phones and in a wide window.
TEST_F(FullArms, TheMostThePlayerCanCarryLeavesTheirFaceInSight)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            // A new shop at each size.
            m_data.Clear();
            KeepCustomersAway();
            OpenShop(0);
            const Ref<WeaponStackableBank> stack =
                Find("Player")->GetComponentInChildren<WeaponStackableBank>();
            // Bought up to the last level, the player carries as many as the armful has places for.
            for (int level = 0; level < 20 && stack->GetStackLimit() < stack->GetMaxVisuals();
                ++level) {
                VXGameplay::UpgradeManager::Instance()->Upgrade(
                    ProjectUpgrades::UPGRADE_PLAYER_CARRY_CAPACITY);
            }
            ASSERT_EQ(stack->GetStackLimit(), stack->GetMaxVisuals());
            StandOn("Front/Table/Pad", 0);
            ASSERT_TRUE(
                StepUntil([&] { return stack->GetNumStacked() == stack->GetMaxVisuals(); }, 90));
            StepSeconds(1);
            const Picture carrying =
                SaveScreenshot(fmt::format("full-arms-most-{}x{}", size.x, size.y));
            for (const Ref<ArcadeIdleWeaponHolder>& holder : stack->WeaponHolders()) {
                holder->GetObject()->SetActive(false);
            }
            const Picture bare = Graphics::Capture();

            // The face: from the head's joint up to its crown, as the camera sees it.
            const Ref<Camera> camera = Camera::Main();
            const Vec3 head = Find("Player")->Find("#head")->GetPosition();
            int covered = 0;
            int looked = 0;
            for (float up = 0.1f; up <= 0.3f; up += 0.05f) {
                const Vec2i point(Vec2(camera->WorldToScreenPoint(head + Vec3(0, up, 0))));
                for (int dx = -3; dx <= 3; ++dx) {
                    const Pixel a = carrying.At(point.x + dx, point.y);
                    const Pixel b = bare.At(point.x + dx, point.y);
                    covered += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
                    ++looked;
                }
            }
            EXPECT_LT(covered, looked / 10)
                << "of " << looked << " pixels of the face at " << size.x << 'x' << size.y;
        });
    }
}

using ButtonColours = GameTest;

// Every colour of button is the same white face and lip, painted from its own colour set.
TEST_F(ButtonColours, AButtonIsPaintedFromItsColourSet)
{
    StartGame();
    LoadObjects(
        R"([{ "name": "Hud", "components": { "Canvas": { "sortingOrder": 900 } }, "children": [
        { "name": "Green", "template": "Prefabs/Widgets/PaintedButton", "with": { "position": [0, 500] } },
        { "name": "Blue", "template": "Prefabs/Widgets/PaintedButton", "with": { "colour": "Blue" } },
        { "name": "Grey", "template": "Prefabs/Widgets/PaintedButton",
          "with": { "colour": "Grey", "position": [0, -500] } } ] }])");
    // Another set repaints a button as it stands.
    const Ref<UIButtonDecorator> last = Get<UIButtonDecorator>("Hud/Grey");
    ASSERT_TRUE(last);
    last->UpdateDecorator(Assets::Load<UIButtonDecoratorData>("Configs/Buttons/Plum"));
    Step();
    const Picture picture = SaveScreenshot("button-colours");
    const struct {
        const char* button;
        const char* face;
        const char* lip;
    } cases[] { { "Green", "#4CCB5B", "#3F9E5C" }, { "Blue", "#3E8EF0", "#3572C9" },
        { "Grey", "#9B6BDF", "#7858BD" } };
    for (const auto& row : cases) {
        const Rect rect = RectTransform::Of(Scenes::FindObject(fmt::format("Hud/{}", row.button)))
                              ->GetScreenRect();
        const int middle = static_cast<int>(rect.Centre().x);
        EXPECT_THAT(picture.At(middle, static_cast<int>(rect.Centre().y)), IsColour(row.face))
            << row.button;
        EXPECT_THAT(picture.At(middle, static_cast<int>(rect.min.y) + 2), IsColour(row.lip))
            << row.button;
    }
}

// The shop's upgrade buttons change colour with what the next level costs, and keep it through a
// shake.
TEST_F(ButtonColours, AnUpgradeButtonTakesTheColoursOfItsFace)
{
    StartGame();
    const auto upgrade = std::make_shared<VXGameplay::UpgradeData>();
    ReadFields(*upgrade,
        Json::Parse(R"({ "name": "Upgrade.GenericSpeed", "costFormat": "UpgradeButtons.CostFormat",
            "costNumberFormat": "UpgradeButtons.CostNumberFormat",
            "valueFormat": "EarningsQTE.MultFormat",
            "valueNumberFormat": "UpgradeButtons.CostNumberFormat",
            "cost": { "initialValue": 100 }, "value": { "initialValue": 1 } })"),
        "test");
    VXGameplay::UpgradeManager::Instance()->Register("speed", upgrade);
    LoadObjects(R"([{ "name": "Hud", "components": { "Canvas": {} }, "children": [
        { "name": "Card", "template": "Prefabs/Widgets/UpgradeButton",
          "with": { "upgradeType": "speed" } } ] }])");
    const Ref<AnimatorHelper> card = Get<AnimatorHelper>("Hud/Card");
    const auto colours = [] {
        return Get<Graphic>("Hud/Card/Buy/Face")->GetColour().ToHex() + " on "
            + Get<Graphic>("Hud/Card/Buy")->GetColour().ToHex();
    };
    const std::pair<const char*, const char*> faces[] {
        { "UpgradeButton-RV", "#FFC93CFF on #DF9E30FF" },
        { "UpgradeButton-Shake", "#FFC93CFF on #DF9E30FF" },
        { "UpgradeButton-Disabled", "#A3ABBCFF on #7E87A3FF" },
        { "UpgradeButton-Maxed", "#9B6BDFFF on #7858BDFF" },
        { "UpgradeButton-Default", "#4CCB5BFF on #3F9E5CFF" },
    };
    for (const auto& [state, expected] : faces) {
        card->Play(state);
        StepSeconds(0.1f);
        EXPECT_EQ(colours(), expected) << state;
    }
}

} // namespace
