#include "core/animation/AnimatorHelper.h"
#include "core/facade/Vexmoor.h"
#include "engine/base/Files.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "framework/screens/ScreenManager.h"
#include "levels/cameras/TransitionManager.h"
#include "levels/data/ConfigParams.h"
#include "levels/data/LevelData.h"
#include "levels/data/StageData.h"
#include "levels/flow/GameManager.h"
#include "levels/shooter/Enemy.h"
#include "levels/shooter/EnemyManager.h"
#include "levels/shooter/OnScreenIndicators.h"
#include "levels/shooter/PlayerStateShooting.h"
#include "levels/shooter/ShootingCharacterController.h"
#include "levels/shooter/ShootingMinigame.h"
#include "support/AdViewer.h"
#include "support/EngineTest.h"
#include "support/Marksman.h"
#include "support/Screenshot.h"
#include "support/StageTest.h"

using States = ShootingCharacterController::PlayerStates;

namespace {

class Shooter : public StageTest {
protected:
    Shooter()
    {
        GameplayEvents::PlayerShot.Subscribe(&m_listener, [this] { ++m_shots; });
        GameplayEvents::PlayerFinishedShootingStage.Subscribe(&m_listener, [this] { ++m_stops; });
        GameplayEvents::DoorOpenerEnemyDefeated.Subscribe(
            &m_listener, [this] { m_doorOpenerDowns.push_back(m_stops); });
    }

    static Ref<ShootingCharacterController> Player()
    {
        const Ref minigame = Minigame::Current().As<ShootingMinigame>();
        return minigame ? minigame->Player() : nullptr;
    }

    /// Into the shooting stage of the level, past the offer of rapid fire.
    void Enter(int level, bool takesRapidFire = false)
    {
        OpenStage(level, 3);
        AnswerOffer(takesRapidFire);
    }

    static void AnswerOffer(bool takesRapidFire)
    {
        if (takesRapidFire) {
            ASSERT_TRUE(WaitForAds());
            TapWhenShown("#Accept");
            ASSERT_TRUE(WatchVideo());
        } else {
            TapWhenShown("#NoThanks");
        }
    }

    static void WalkToFirstStop()
    {
        ASSERT_TRUE(StepUntil(
            [] { return Player() && Player()->StateMachine().IsState(States::SHOOTING); }));
    }

    static void ExpectNormalTime()
    {
        EXPECT_FLOAT_EQ(Time::Scale(), 1);
        EXPECT_FLOAT_EQ(Time::FixedStep(), GameManager::FIXED_TIME_VALUE);
    }

    int m_shots = 0;
    int m_stops = 0;
    /// The stops cleared as each door opener went down.
    std::vector<int> m_doorOpenerDowns;

private:
    Tracked m_listener;
};

using ShooterParts = EngineTest;

TEST_F(ShooterParts, EveryLevelEndsInAShootingStageWithItsSellingCustomer)
{
    for (const std::string& file : Assets::ListFiles("Configs/Levels")) {
        const std::string name = file.substr(0, file.rfind('.'));
        if (name.ends_with("Order")) {
            continue;
        }
        const auto level = Assets::Load<LevelData>(name);
        const auto selling =
            std::dynamic_pointer_cast<SellingStageData>(level->GetStageDataForIndex(2));
        const auto shooting =
            std::dynamic_pointer_cast<ShootingStageData>(level->GetStageDataForIndex(3));
        ASSERT_TRUE(selling && shooting) << name;
        EXPECT_TRUE(Scenes::Exists(shooting->minigameScene.GetName())) << name;
        EXPECT_FALSE(shooting->enemies.empty()) << name;
        EXPECT_EQ(shooting->customerData->characterModel.GetName(),
            selling->customerData->characterModel.GetName())
            << name;
    }
}

TEST_F(ShooterParts, EnemyLooksAreDealtOutBeforeAnyRepeats)
{
    LoadObjects("[]");
    const auto enemy = [](std::string_view name) {
        return Assets::Load<ShootingEnemyData>("Configs/Customers/Enemies/" + std::string(name));
    };
    const auto stage = std::make_shared<ShootingStageData>();
    stage->enemies = { enemy("Gunner"), enemy("Brawler"), enemy("Gunner2"), enemy("Boss") };
    const Ref<EnemyManager> manager = EnemyManager::Instance();
    manager->RegisterStageData(stage);

    std::set<std::string> dealt;
    for (int i = 0; i < 3; ++i) {
        dealt.insert(manager->GetEnemy(true).GetPath());
    }
    EXPECT_THAT(dealt,
        testing::ElementsAre("Prefabs/Shooting/Enemies/Boss", "Prefabs/Shooting/Enemies/Gunner",
            "Prefabs/Shooting/Enemies/Gunner2"));
    EXPECT_EQ(manager->GetEnemy(false).GetPath(), "Prefabs/Shooting/Enemies/Brawler");
    // A kind that the stage lacks, and a stage with no looks at all, deal none.
    EXPECT_FALSE(manager->GetSpecialEnemy(true));
    manager->ClearAvailableEnemies();
    manager->RegisterStageData(std::make_shared<ShootingStageData>());
    EXPECT_FALSE(manager->GetEnemy(true));
    EXPECT_FALSE(manager->GetSpecialEnemy(false));
}

TEST_F(ShooterParts, AMarkerShowsWhereItsTargetIsAndCallsBackOnceEachWay)
{
    LoadObjects(R"([
        { "name": "Eye", "tag": "MainCamera", "position": [0, 0, -10], "components": { "Camera": {} } },
        {
            "name": "Canvas",
            "components": { "Canvas": {} },
            "children": [
                {
                    "name": "Markers",
                    "components": {
                        "RectTransform": { "anchor": "STRETCH" },
                        "OnScreenIndicators": {
                            "indicatorModel": "Prefabs/Shooting/EnemyMarker",
                            "scaleWithDistance": true
                        }
                    }
                }
            ]
        },
        { "name": "Target" }
    ])");
    const Ref indicators = Get<OnScreenIndicators>("Canvas/Markers");
    const Ref<SceneObject> target = Scenes::FindObject("Target");
    int entered = 0;
    int left = 0;
    indicators->AddTarget(target, true, 0, [&] { ++entered; }, [&] { ++left; });
    Step();
    const Ref<SceneObject> marker = indicators->Targets().front().indicator;
    EXPECT_TRUE(marker->IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(marker->GetLocalScale().x, 2);
    EXPECT_EQ(entered, 1);

    target->SetPosition({ 200, 0, 0 });
    StepSeconds(2);
    EXPECT_EQ(left, 1);
    EXPECT_LT(marker->GetLocalScale().x, 2);
    EXPECT_GE(marker->GetLocalScale().x, 1);
    target->SetPosition({});
    StepSeconds(0.5f);
    target->SetPosition({ -200, 0, 0 });
    StepSeconds(0.5f);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);

    indicators->ToggleIndicator(-1, false);
    indicators->ToggleIndicator(5, false);
    Step();
    EXPECT_TRUE(marker->IsActiveInHierarchy());
    indicators->AddTarget(target);
    EXPECT_EQ(indicators->Targets().size(), 2U);
    EXPECT_TRUE(m_log.Saw("Trying to add a target that already exists, gameobject: Target"));
    indicators->RemoveTarget(target);
    EXPECT_EQ(indicators->Targets().size(), 1U);
}

struct Course {
    int level;
    const char* scene;
    bool rapidFire;
};

void PrintTo(const Course& course, std::ostream* out)
{
    *out << course.scene << (course.rapidFire ? " with rapid fire" : "");
}

class EverySetting : public Shooter, public testing::WithParamInterface<Course> { };

TEST_P(EverySetting, IsWonByAimingAndReleasing)
{
    const Course course = GetParam();
    Enter(course.level, course.rapidFire);
    ASSERT_TRUE(Scenes::Find(course.scene)) << course.scene;
    const int enemies = EnemyManager::Instance()->GetCount();
    EXPECT_EQ(enemies, 8);

    WalkToFirstStop();
    EXPECT_EQ(Player()->GetComponent<PlayerStateShooting>()->IsRapidFire(), course.rapidFire);
    StepSeconds(0.5f);
    SaveScreenshot(std::string("shooter-") + course.scene + (course.rapidFire ? "-rapid" : ""));
    const float start = Time::Now();
    ASSERT_TRUE(Marksman::WinStage(course.rapidFire)) << EnemyManager::Instance()->GetCount();
    std::cout << course.scene << ": won in " << Time::Now() - start << " s with " << m_shots
              << " shots\n";

    EXPECT_EQ(m_stops, 3);
    // The keeper of the second gate signals once, as he goes down at the second stop.
    EXPECT_THAT(m_doorOpenerDowns, testing::ElementsAre(1));
    // Rapid fire fires while the finger is held, and so far more often than there are enemies.
    EXPECT_EQ(m_shots >= 3 * enemies / 2, course.rapidFire) << m_shots;
    ExpectNormalTime();
    ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "LevelCompleteScreen"; }, 15));
}

INSTANTIATE_TEST_SUITE_P(Shooter, EverySetting,
    testing::Values(Course { 0, "WesternRevolver", false }, Course { 2, "WesternMusket", true },
        Course { 1, "FairgroundPaintball", false }, Course { 3, "FairgroundRaygun", true },
        Course { 7, "WarehouseShotgun", false }, Course { 4, "WarehouseTaser", true },
        Course { 0, "WesternRevolver", true }, Course { 7, "WarehouseShotgun", true }),
    [](const testing::TestParamInfo<Course>& info) {
        return std::string(info.param.scene) + (info.param.rapidFire ? "WithRapidFire" : "");
    });

TEST_F(Shooter, IsWonTwiceInOneRun)
{
    Enter(0);
    // The offer was made, so the count of stages since starts again.
    EXPECT_EQ(Vexmoor::GetInt(ShootingMinigame::POPUP_COUNTER_KEY, 0), 1);
    ASSERT_TRUE(Marksman::WinStage());
    ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "LevelCompleteScreen"; }, 15));
    ExpectNormalTime();

    // Back in the shop, and from there into a later level's shooting stage.
    ASSERT_TRUE(StepUntil(
        [] {
            if (CanTap("#Collect")) {
                Finger().Tap("#Collect");
            }
            return CurrentScreen() == "ArcadeIdleScreen";
        },
        15));
    auto& progress = VXCore::Zuvadiri::GameCore()->ProgressManager();
    progress.OverrideLevel(3);
    progress.OverrideStage(3);
    TransitionManager::Instance()->StartFadeTransition(
        CameraManager::CameraType::NONE, [] { GameManager::Instance()->LoadMinigame(); });
    ASSERT_TRUE(StepUntil([] { return Scenes::Find("FairgroundRaygun") && Player(); }, 15));
    EXPECT_FALSE(Scenes::Find("WesternRevolver"));
    StepSeconds(3);
    SaveScreenshot("shooter-again");
    // The offer is made at the first stage of a run only.
    EXPECT_FALSE(Scenes::FindObject("#NoThanks"));
    EXPECT_EQ(Vexmoor::GetInt(ShootingMinigame::POPUP_COUNTER_KEY, 0), 2);
    m_stops = 0;
    ASSERT_TRUE(Marksman::WinStage());
    EXPECT_EQ(m_stops, 3);
    ExpectNormalTime();
}

TEST_F(Shooter, TheStartButtonSetsOffOnlyFromTheStart)
{
    Enter(0);
    TapWhenShown("#Start");
    EXPECT_TRUE(StepUntil([] { return Player()->StateMachine().IsState(States::MOVING); }, 0.2f));
    WalkToFirstStop();

    // The timer of the flow runs out at the stop, and a press of the button arrives there too.
    GameplayEvents::SendPlayerInputInShooting();
    StepSeconds(1.5f);
    EXPECT_TRUE(Player()->StateMachine().IsState(States::SHOOTING));
    EXPECT_EQ(Player()->TargetSplineSegment()->GetObject()->GetName(), "Stop1");
}

TEST_F(Shooter, NothingIsFiredOnceTheLastStopIsCleared)
{
    Enter(0);
    ASSERT_TRUE(StepUntil(
        [] {
            if (const Ref enemy = Marksman::FindTarget()) {
                Marksman::ShootDown(enemy);
            }
            return Player()->isFinished();
        },
        60));
    const int shots = m_shots;
    Finger finger;
    finger.Press(Vec2(Engine::Get().GetScreenSize()) * 0.5f);
    finger.DragBy({ 40, 0 }, 3);
    finger.Release();
    StepSeconds(1.5f);
    EXPECT_EQ(m_shots, shots);
    EXPECT_EQ(Player()->CustomerAnimator()->GetComponent<AnimatorHelper>()->GetCurrentStateName(),
        "Celebration");
    SaveScreenshot("shooter-celebration");
}

TEST_F(Shooter, AStopHoldsThePlayerUntilEachOfItsEnemiesIsDown)
{
    Enter(0);
    WalkToFirstStop();
    const Ref<SharpShooterSplineSegment> stop = Player()->TargetSplineSegment();
    ASSERT_EQ(stop->Enemies().size(), 2U);
    const Ref<Enemy> first = stop->Enemies().front();
    const Ref<Enemy> second = stop->Enemies().back();

    // The counter's ring keeps a dash for each of the eight enemies still up.
    const auto dashes = [] { return Get<Image>("#Count/Icon/Dashes")->GetFillAmount(); };
    ASSERT_TRUE(StepUntil([&] { return first->IsActive() && second->IsActive(); }, 3));
    EXPECT_FLOAT_EQ(dashes(), 1);
    ASSERT_TRUE(Marksman::ShootDown(first));
    EXPECT_FALSE(stop->IsCompleted());
    EXPECT_EQ(EnemyManager::Instance()->GetCount(), 7);
    StepSeconds(1);
    EXPECT_TRUE(Player()->StateMachine().IsState(States::SHOOTING));
    EXPECT_FLOAT_EQ(dashes(), 7.0f / 8);
    SaveScreenshot("shooter-one-down");

    first->Stun(first->GetObject()->GetPosition());
    EXPECT_EQ(EnemyManager::Instance()->GetCount(), 7);
    ASSERT_TRUE(Marksman::ShootDown(second));
    EXPECT_TRUE(stop->IsCompleted());
    EXPECT_EQ(m_stops, 1);
    EXPECT_EQ(m_remarks.size(), 2U);
    EXPECT_TRUE(StepUntil([] { return Player()->StateMachine().IsState(States::MOVING); }, 2));
    StepSeconds(1);
    EXPECT_FLOAT_EQ(dashes(), 6.0f / 8);
    // The cleared stop is ticked, and the next is not.
    EXPECT_EQ(Get<AnimatorHelper>("#Stops/Pip1/Done")->GetCurrentStateName(),
        "Clipboard-CheckMark-Intro");
    EXPECT_EQ(Scenes::FindObject("#Stops/Pip1/Done")->GetLocalScale(), Vec3(1));
    EXPECT_EQ(Scenes::FindObject("#Stops/Pip2/Done")->GetLocalScale(), Vec3(0));
    SaveScreenshot("shooter-gate-open");
    EXPECT_EQ(Get<AnimatorHelper>("#GateA")->GetCurrentStateName(), "SciFi-Door-Open");
    EXPECT_NE(Get<AnimatorHelper>("#GateB")->GetCurrentStateName(), "Scifi_Door_Open02");
}

// The first gate is the street's controller's; the second opens by itself, as the second stop is
// cleared, and the rail's camera goes through its doorway.
TEST_F(Shooter, TheSecondGateOpensByItselfAsTheSecondStopIsCleared)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            Enter(0);
            const auto stateOf = [](std::string_view gate) {
                return Get<AnimatorHelper>(gate)->GetCurrentStateName();
            };
            const auto isOpen = [&](std::string_view gate, std::string_view opening) {
                return stateOf(gate) == opening;
            };
            // Downs whoever shows until `done`.
            const auto shootUntil = [](const std::function<bool()>& done) {
                return StepUntil(
                    [&] {
                        if (const Ref<Enemy> enemy = Marksman::FindTarget(); enemy && !done()) {
                            Marksman::ShootDown(enemy);
                        }
                        return done();
                    },
                    30);
            };
            ASSERT_TRUE(shootUntil([&] { return isOpen("#GateA", "SciFi-Door-Open"); }));
            EXPECT_EQ(m_stops, 1);
            EXPECT_FALSE(isOpen("#GateB", "Scifi_Door_Open02")) << "the first stop opens one gate";
            ASSERT_TRUE(shootUntil([&] { return isOpen("#GateB", "Scifi_Door_Open02"); }));
            EXPECT_EQ(m_stops, 2);
            EXPECT_EQ(stateOf("#GateA"), "SciFi-Door-Open");
            StepSeconds(1.5f);
            SaveScreenshot(fmt::format("shooter-second-gate-{}x{}", size.x, size.y));
        });
    }
}

TEST_F(Shooter, AnEnemyStepsOutToItsMarkedPlaceWhoseMarkerIsOffInPlay)
{
    Enter(0);
    const Ref<SceneObject> step = Scenes::FindObject("#Group2/Step4");
    ASSERT_TRUE(step);
    EXPECT_FALSE(step->IsActive());
    EXPECT_FALSE(Scenes::FindObject("#Group3/Step7")->IsActive());

    WalkToFirstStop();
    const Ref<SharpShooterSplineSegment> first = Player()->TargetSplineSegment();
    for (const Ref<Enemy> enemy : first->Enemies()) {
        ASSERT_TRUE(Marksman::ShootDown(enemy));
    }
    ASSERT_TRUE(StepUntil([&] {
        return Player()->TargetSplineSegment() != first
            && Player()->StateMachine().IsState(States::SHOOTING);
    }));
    StepSeconds(1);
    const Ref<Enemy> keeper = Get<Enemy>("#Group2/Enemy4");
    EXPECT_THAT(keeper->GetObject()->GetPosition(), IsNear(step->GetPosition(), 0.01f));
    SaveScreenshot("shooter-stepped-out");

    // He keeps the second gate, and its control pad signals as he goes down.
    Finger finger;
    finger.Press(Vec2(Engine::Get().GetScreenSize()) * 0.5f);
    ASSERT_TRUE(Marksman::AimAt(finger, keeper));
    SaveScreenshot("shooter-gate-keeper");
    EXPECT_THAT(m_doorOpenerDowns, testing::IsEmpty());
    finger.Release();
    ASSERT_TRUE(StepUntil([&] { return !keeper->IsAlive(); }, 3));
    EXPECT_THAT(m_doorOpenerDowns, testing::ElementsAre(1));
    StepSeconds(0.4f);
    SaveScreenshot("shooter-gate-keeper-down");
}

TEST_F(Shooter, AnEnemyOfALaterStopCannotBeDownedEarly)
{
    Enter(0);
    WalkToFirstStop();
    const std::vector<Ref<Enemy>> enemies = Scenes::FindComponents<Enemy>();
    const auto later = std::ranges::find_if(enemies,
        [](Ref<Enemy> enemy) { return enemy->TargetSegment()->GetObject()->GetName() == "Stop3"; });
    ASSERT_NE(later, enemies.end());
    (*later)->Stun((*later)->GetObject()->GetPosition());
    EXPECT_TRUE((*later)->IsAlive());
    EXPECT_EQ(EnemyManager::Instance()->GetCount(), 8);
}

TEST_F(Shooter, AReleaseFiresOncePerCooldownAndRapidFireWhileTheFingerIsDown)
{
    Enter(0);
    WalkToFirstStop();
    const Vec2 middle = Vec2(Engine::Get().GetScreenSize()) * 0.5f;
    Finger finger;
    finger.Tap(middle);
    StepSeconds(0.1f);
    finger.Tap(middle);
    EXPECT_EQ(m_shots, 1);
    StepSeconds(0.4f);
    finger.Tap(middle);
    EXPECT_EQ(m_shots, 2);

    GameplayEvents::SendEnableRapidFire();
    const float delay = ConfigParams::Instance()->shootingSettings.rapidFireDelay;
    finger.Press(middle);
    StepSeconds(1.2f);
    finger.Release();
    StepSeconds(1);
    EXPECT_EQ(m_shots, 2 + 1 + static_cast<int>(1.2f / delay));
}

TEST_F(Shooter, WithNoZoomTimeTheSightsZoomAtOnce)
{
    const auto file = Assets::LocateFolder().value() / "Configs/ConfigParams.json";
    Json params = Json::Parse(Files::Read(file).value());
    Json tuning = params["shootingSettings"];
    tuning.Set("zoomInTime", 0);
    tuning.Set("zoomOutTime", 0);
    params.Set("shootingSettings", tuning);
    WriteAsset("Configs/ConfigParams.json", params.Dump());
    Enter(0);
    WalkToFirstStop();

    const Ref camera = Scenes::FindObject("#RailCamera")->GetComponent<VirtualCamera>();
    const float wide = camera->GetFieldOfView();
    Finger finger;
    finger.Press(Vec2(Engine::Get().GetScreenSize()) * 0.5f);
    ASSERT_TRUE(Marksman::AimAt(finger, Marksman::FindTarget()));
    Step();
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 52);
    finger.DragBy({ 300, 300 }, 2);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), wide);
    finger.Release();
}

TEST_F(Shooter, AStageWithNoLooksForItsEnemiesIsStillWon)
{
    WriteAsset("Configs/Stages/Shooting/Sheriff.json", R"({
        "type": "ShootingStageData",
        "minigameScene": "WesternRevolver",
        "customerData": "Configs/Customers/Shooting/Sheriff"
    })");
    Enter(0);
    for (const Ref<Enemy> enemy : Scenes::FindComponents<Enemy>()) {
        EXPECT_FALSE(enemy->Animator());
        EXPECT_FALSE(enemy->CanShoot());
    }
    ASSERT_TRUE(Marksman::WinStage());
    ExpectNormalTime();
}

TEST_F(Shooter, AnEnemyWithAllItsBulletsInTheAirFiresNoMore)
{
    Enter(0);
    WalkToFirstStop();
    const std::vector<Ref<Enemy>> enemies = Player()->TargetSplineSegment()->Enemies();
    const auto shooter = std::ranges::find_if(enemies, &Enemy::CanShoot);
    ASSERT_NE(shooter, enemies.end());
    const std::vector<Ref<Bullet>> pool =
        (*shooter)->GetComponentsInChildren<Bullet>(Inactive::INCLUDE);
    ASSERT_EQ(pool.size(), 5U);
    for (const Ref<Bullet> bullet : pool) {
        bullet->GetObject()->SetActive(true);
    }
    StepSeconds(3);
    EXPECT_EQ((*shooter)->GetComponentsInChildren<Bullet>(Inactive::INCLUDE).size(), 5U);
    EXPECT_TRUE((*shooter)->IsAlive());
}

} // namespace

// The screen says how to fire, and the counter what it counts.
TEST_F(Shooter, TheHintSaysHowToFireAndTheCounterWhatItCounts)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            Enter(0);
            WalkToFirstStop();
            StepSeconds(1);
            EXPECT_TRUE(Scenes::FindObject("#Hint/Banner/Release")->IsActiveInHierarchy());
            EXPECT_EQ(TextOf("#Hint/Banner/Release"), Vexmoor::GetLocalisedText("FTUE.Release"));
            EXPECT_EQ(TextOf("#Count/Left"), Vexmoor::GetLocalisedText("FTUE.EnemiesLeft"));
            EXPECT_THAT(ListOverflowingTexts(), testing::IsEmpty());
            SaveScreenshot(fmt::format("shooter-hint-{}x{}", size.x, size.y));
            for (const float way : { -1.0f, 1.0f }) {
                Finger finger;
                finger.Press(Vec2(size) * 0.5f);
                finger.DragBy({ way * static_cast<float>(size.x), 0 }, 20);
                StepSeconds(1);
                SaveScreenshot(fmt::format(
                    "shooter-aim-{}-{}x{}", way < 0 ? "left" : "right", size.x, size.y));
                finger.DragBy({ -way * static_cast<float>(size.x), 0 }, 20);
                finger.Release();
            }
        });
    }
}

// At each stop the enemies in view stand clear of the hero's head and hat, before any aiming, in
// the tall windows too, where the hero takes up more of the width.
TEST_F(Shooter, TheHeroHidesNoEnemyOfAStop)
{
    for (const auto& [level, size] : { std::pair { 0, Vec2i(540, 960) },
             std::pair { 1, Vec2i(1080, 2400) }, std::pair { 4, Vec2i(1280, 720) },
             std::pair { 0, Vec2i(1080, 2400) }, std::pair { 1, Vec2i(540, 960) } }) {
        m_options.size = size;
        RunOnce([&] {
            Enter(level);
            const std::vector<Ref<Renderer>> hero =
                Player()->Model()->GetComponentsInChildren<Renderer>();
            for (int stop = 0; stop < 3; ++stop) {
                WalkToFirstStop();
                StepSeconds(1.5f);
                const std::vector<Ref<Enemy>> enemies = Player()->TargetSplineSegment()->Enemies();
                const Picture seen = SaveScreenshot(
                    fmt::format("shooter-stop-{}-{}-{}x{}", level, stop, size.x, size.y));
                for (const Ref<Renderer> part : hero) {
                    part->SetEnabled(false);
                }
                const Picture alone = SaveScreenshot("shooter-stop-alone");
                for (const Ref<Renderer> part : hero) {
                    part->SetEnabled(true);
                }
                for (const Ref<Enemy> enemy : enemies) {
                    // The chest and the head, of those in view: the markers point to the others.
                    int covered = 0;
                    for (const float height : { 1.1f, 1.35f, 1.6f, 1.85f }) {
                        const Vec3 point = Camera::Main()->WorldToScreenPoint(
                            enemy->GetObject()->GetPosition() + Vec3(0, height, 0));
                        const Vec2i pixel { static_cast<int>(point.x), static_cast<int>(point.y) };
                        if (point.z > 0 && Rect { {}, Vec2(seen.size) }.Contains(Vec2(pixel))) {
                            covered += seen.At(pixel.x, pixel.y) != alone.At(pixel.x, pixel.y);
                        }
                    }
                    EXPECT_LE(covered, 1)
                        << "level " << level << " at " << size.x << "x" << size.y << " stop "
                        << stop << ": " << enemy->GetObject()->GetName();
                }
                for (const Ref<Enemy> enemy : enemies) {
                    enemy->Stun(enemy->GetObject()->GetPosition());
                }
                ASSERT_TRUE(StepUntil(
                    [] { return !Player()->StateMachine().IsState(States::SHOOTING); }, 5));
            }
        });
    }
}

// The shot leaves from the muzzle, below the camera, and the cover that the sights just clear is
// not in its way: with the sights lowered down an enemy's body until they rest just over its
// cover, the release brings it down.
TEST_F(Shooter, AnEnemyInTheSightsOverCoverIsHit)
{
    Enter(0);
    WalkToFirstStop();
    StepSeconds(2);
    const auto isOn = [&](Ref<Enemy> enemy) {
        const Ref<SceneObject> eye = Camera::Main()->GetObject();
        const auto hit = Physics::Raycast({ eye->GetPosition(), eye->GetForward() });
        return hit && hit->collider->GetComponentInParent<Enemy>() == enemy;
    };

    const Ref<Enemy> enemy = Player()->TargetSplineSegment()->Enemies().front();
    Finger finger;
    finger.Press(Vec2(Engine::Get().GetScreenSize()) * Vec2(0.5f, 0.45f));
    ASSERT_TRUE(Marksman::AimAt(finger, enemy));
    int nudges = 0;
    for (; nudges < 80 && isOn(enemy); ++nudges) {
        finger.DragBy({ 0, -2 }, 1);
        Step(5);
    }
    ASSERT_FALSE(isOn(enemy)) << "the sights never left the enemy";
    // Back up onto the enemy, and a hair's breadth further, as a finger goes.
    for (int back = 0; back < 20 && !isOn(enemy); ++back) {
        finger.DragBy({ 0, 1 }, 1);
        Step(5);
    }
    finger.DragBy({ 0, 3 }, 1);
    Step(10);
    ASSERT_TRUE(isOn(enemy));
    ASSERT_GT(nudges, 1);
    finger.Release();
    EXPECT_TRUE(StepUntil([&] { return !enemy->IsAlive(); }, 2));
}

namespace {

/// Where on an enemy the sights are put: the middle of what shows of it, just over the cover in
/// front, below that middle, or its face, below the top of what shows.
enum class Spot { MIDDLE, OVER_COVER, FACE };

/// A point on the enemy where it shows on the screen. Points are spread over its hit volume, from
/// side to side and from its feet to the top of its head, and those at whose pixels its drawn body
/// is seen, in front of whatever stands behind, are the ones that show. None when none shows.
std::optional<Vec3> ShownSpotOf(Ref<Enemy> enemy, Spot spot)
{
    const std::vector<Ref<Renderer>> body = enemy->GetObject()->GetComponentsInChildren<Renderer>();
    // Its shadow, on the ground or on the cover in front, is not the enemy.
    std::vector<std::pair<Ref<Renderer>, bool>> kept;
    for (const Ref<Renderer> part : body) {
        kept.emplace_back(part, part->IsEnabled());
        part->SetCastsShadows(false);
    }
    const Picture seen = Graphics::Capture();
    for (const Ref<Renderer> part : body) {
        part->SetEnabled(false);
    }
    const Picture alone = Graphics::Capture();
    for (const auto& [part, enabled] : kept) {
        part->SetEnabled(enabled);
        part->SetCastsShadows(true);
    }

    const Ref collider = enemy->GetObject()->GetComponent<CapsuleCollider>();
    const Ref<Camera> camera = Camera::Main();
    const Vec3 eye = camera->GetObject()->GetPosition();
    const Vec3 base = enemy->GetObject()->TransformPoint(collider->GetCentre());
    const Vec3 across = glm::normalize(glm::cross(Vec3(0, 1, 0), base - eye));
    const float radius = collider->GetRadius();
    const float half = collider->GetHeight() / 2;
    constexpr float STEP = 0.05f;
    constexpr int SIDES = 21;
    const int rows = static_cast<int>(2 * half / STEP);
    const auto pointAt = [&](int row, int column) {
        const float up = -half + (static_cast<float>(row) + 0.5f) * STEP;
        // Round at the ends, as the capsule is.
        const float end = std::max(std::abs(up) - (half - radius), 0.0f) / radius;
        const float reach = radius * std::sqrt(std::max(0.0f, 1 - end * end));
        const float side = static_cast<float>(column) / (SIDES - 1) * 2 - 1;
        return base + Vec3(0, up, 0) + across * (side * reach);
    };
    std::vector<std::array<bool, SIDES>> shows(rows);
    Vec3 middle {};
    int count = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < SIDES; ++column) {
            const Vec3 pixel = camera->WorldToScreenPoint(pointAt(row, column));
            const Vec2i at { static_cast<int>(pixel.x), static_cast<int>(pixel.y) };
            shows[row][column] = pixel.z > 0 && at.x >= 0 && at.y >= 0 && at.x < seen.size.x
                && at.y < seen.size.y && seen.At(at.x, at.y) != alone.At(at.x, at.y);
            if (shows[row][column]) {
                middle += pointAt(row, column);
                ++count;
            }
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    middle /= static_cast<float>(count);
    int row = 0;
    int column = 0;
    float nearest = INFINITY;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < SIDES; ++c) {
            const float distance = glm::distance(pointAt(r, c), middle);
            if (shows[r][c] && distance < nearest) {
                nearest = distance;
                row = r;
                column = c;
            }
        }
    }
    // Down or up the body from the middle for as long as it shows, and back a little.
    if (spot == Spot::OVER_COVER) {
        const int from = row;
        while (row > 0 && shows[row - 1][column]) {
            --row;
        }
        row = std::min(row + 1, from);
    } else if (spot == Spot::FACE) {
        const int from = row;
        while (row + 1 < rows && shows[row + 1][column]) {
            ++row;
        }
        row = std::max(row - 4, from);
    }
    return pointAt(row, column);
}

/// Drags until the middle of the sights that the screen shows is on the point, as a player lines
/// them up: each drag makes up for what is left, and the view is let settle in between. Answers
/// whether they are on it within a pixel, which they cannot be past the aim's limits.
bool LineUpSights(Finger& finger, Vec3 point)
{
    const auto& tuning = ConfigParams::Instance()->shootingSettings;
    const Vec2 screen(Engine::Get().GetScreenSize());
    for (int attempt = 0; attempt < 12; ++attempt) {
        const Ref<Camera> camera = Camera::Main();
        const Ref<SceneObject> eye = camera->GetObject();
        const Vec3 pixel = camera->WorldToScreenPoint(point);
        const Vec2 sights = Finger::PositionOf(Scenes::FindObject("#Reticle"));
        const Vec2 off = Vec2(pixel) - sights;
        if (pixel.z > 0 && glm::length(off) < 1) {
            return true;
        }
        // The angles from the sights to the point, left and right and up and down, turned into
        // the drag that turns the aim by as much.
        const auto angles = [&](Vec3 way) {
            const float ahead = glm::dot(way, eye->GetForward());
            return Vec2(std::atan2(glm::dot(way, eye->GetRight()), ahead),
                std::atan2(glm::dot(way, eye->GetUp()), ahead));
        };
        const Vec2 turn = angles(glm::normalize(point - eye->GetPosition()))
            - angles(camera->ScreenPointToRay(sights).direction);
        finger.DragBy(Vec2(turn.x / tuning.horizontalRotationSensitivity,
                          turn.y / tuning.verticalRotationSensitivity)
                * Maths::RADIANS_TO_DEGREES * screen.x,
            1);
        Step(25);
    }
    return false;
}

struct Sighting {
    int level;
    Vec2i size;
    Spot spot;
};

constexpr std::array SPOT_NAMES { "Middle", "OverCover", "Face" };

void PrintTo(const Sighting& sighting, std::ostream* out)
{
    *out << "level " << sighting.level << " at " << sighting.size.x << "x" << sighting.size.y
         << ", " << SPOT_NAMES.at(static_cast<size_t>(sighting.spot));
}

class EverySightingAtEachSize : public Shooter, public testing::WithParamInterface<Sighting> { };

} // namespace

// An enemy is hit where the sights show it: with the sights that the screen draws on the middle of
// what can be seen of it, just over its cover or on its face, at every stop, in each setting and
// window, the shot from the gun brings it down. The shot leaves from the gun, below and beside the
// camera, so what the camera sees past must not stand in the shot's way.
TEST_P(EverySightingAtEachSize, AnEnemyAimedAtWhereItShowsIsHit)
{
    const Sighting sighting = GetParam();
    m_options.size = sighting.size;
    Enter(sighting.level);
    std::vector<std::string> missed;
    int shots = 0;
    for (int stop = 0; stop < 3; ++stop) {
        WalkToFirstStop();
        StepSeconds(1.5f);
        const Ref segment = Player()->TargetSplineSegment();
        for (const Ref<Enemy> enemy : std::vector<Ref<Enemy>>(segment->Enemies())) {
            const std::string name = fmt::format("stop {} {}", stop, enemy->GetObject()->GetName());
            Finger finger;
            finger.Press(Vec2(Engine::Get().GetScreenSize()) * 0.5f);
            // Turned towards it first: it may stand out of the view. The camera moves as it turns,
            // and sees round the cover a little differently.
            std::optional<Vec3> target = enemy->GetObject()->GetPosition() + Vec3(0, 1.35f, 0);
            for (int again = 0; again < 3 && target && LineUpSights(finger, *target); ++again) {
                target = ShownSpotOf(enemy, sighting.spot);
            }
            if (!target || !LineUpSights(finger, *target)) {
                missed.push_back(name + (target ? ": out of the aim's reach" : ": out of sight"));
                finger.Release();
                enemy->Stun(enemy->GetObject()->GetPosition());
                continue;
            }
            ++shots;
            if (stop == 0 && shots == 1 && sighting.spot == Spot::OVER_COVER) {
                SaveScreenshot(fmt::format(
                    "shooter-sights-{}-{}x{}", sighting.level, sighting.size.x, sighting.size.y));
            }
            finger.Release();
            if (!StepUntil([&] { return !enemy->IsAlive(); }, 1.5f)) {
                missed.push_back(fmt::format("{}: missed at ({:.2f}, {:.2f}, {:.2f})", name,
                    target->x, target->y, target->z));
                enemy->Stun(enemy->GetObject()->GetPosition());
            }
            StepSeconds(PlayerStateShooting::FIRE_RATE);
        }
        ASSERT_TRUE(
            StepUntil([] { return !Player()->StateMachine().IsState(States::SHOOTING); }, 5));
    }
    std::cout << "shots " << shots << ", missed " << missed.size() << "\n";
    EXPECT_THAT(missed, testing::IsEmpty());
}

std::vector<Sighting> EverySighting()
{
    std::vector<Sighting> all;
    // The three settings: the western, the fairground and the warehouse.
    for (const int level : { 0, 1, 4 }) {
        for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
            for (const Spot spot : { Spot::MIDDLE, Spot::OVER_COVER, Spot::FACE }) {
                all.push_back({ level, size, spot });
            }
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Shooter, EverySightingAtEachSize, testing::ValuesIn(EverySighting()),
    [](const testing::TestParamInfo<Sighting>& info) {
        return fmt::format("Level{}At{}x{}{}", info.param.level, info.param.size.x,
            info.param.size.y, SPOT_NAMES.at(static_cast<size_t>(info.param.spot)));
    });

// From the rail's view over the shoulder to the celebration in front, the view never passes
// through the hero's head or hat, whoever the hero is.
TEST_F(Shooter, TheCelebrationKeepsTheViewClearOfTheHero)
{
    // A hero of each setting, each in a window of its own size.
    for (const auto& [level, size] : { std::pair { 0, Vec2i(540, 960) },
             std::pair { 1, Vec2i(1080, 2400) }, std::pair { 4, Vec2i(1280, 720) } }) {
        m_options.size = size;
        RunOnce([&] {
            Enter(level);
            for (int stop = 0; stop < 3; ++stop) {
                WalkToFirstStop();
                StepSeconds(1);
                const Ref<SharpShooterSplineSegment> segment = Player()->TargetSplineSegment();
                for (const Ref<Enemy> enemy : std::vector<Ref<Enemy>>(segment->Enemies())) {
                    enemy->Stun(enemy->GetObject()->GetPosition());
                }
                ASSERT_TRUE(StepUntil(
                    [] { return !Player()->StateMachine().IsState(States::SHOOTING); }, 5));
            }
            ASSERT_TRUE(Player()->isFinished());
            const Ref<SceneObject> head = Player()->GetObject()->Find("#head");
            ASSERT_TRUE(head);
            float nearest = INFINITY;
            for (int frame = 0; frame < 120; ++frame) {
                Step();
                // The middle of a big head sits well above the bone it hangs from.
                const Vec3 middle = head->GetPosition() + head->GetUp() * 0.45f;
                const float distance =
                    glm::distance(Camera::Main()->GetObject()->GetPosition(), middle);
                nearest = std::min(nearest, distance);
                if (frame == 45) {
                    SaveScreenshot(
                        fmt::format("shooter-celebration-{}-{}x{}", level, size.x, size.y));
                }
            }
            EXPECT_GT(nearest, 1.2f) << "level " << level;
        });
    }
}

namespace {

/// The share of the view that something nearer than `reach` fills: what a camera whose view starts
/// that far out no longer shows.
float ShareFilledNearby(float reach, std::string_view pictureName)
{
    const Ref<Camera> camera = Camera::Main();
    const Picture whole = SaveScreenshot(pictureName);
    const float near = camera->GetNearPlane();
    camera->SetNearPlane(reach);
    const Picture far = SaveScreenshot("shooter-limit-far");
    camera->SetNearPlane(near);
    int changed = 0;
    int samples = 0;
    for (int y = 0; y < whole.size.y; y += 4) {
        for (int x = 0; x < whole.size.x; x += 4) {
            ++samples;
            changed += whole.At(x, y) != far.At(x, y);
        }
    }
    return static_cast<float>(changed) / static_cast<float>(samples);
}

} // namespace

// Aimed up and to either side as far as it goes, at any stop, the view over the shoulder keeps
// clear of the roadside: the camera swings out past the shoulder and drops as it looks up, and so
// once came close enough to a cactus by the road for it to fill a fifth of the view.
TEST_F(Shooter, AimedToItsLimitsTheViewStaysOutOfTheScenery)
{
    // The wide window sees furthest to the sides.
    m_options.size = { 1280, 720 };
    for (const int level : { 0, 1, 4 }) {
        RunOnce([&] {
            Enter(level);
            const Vec2 screen(Engine::Get().GetScreenSize());
            const float width = screen.x;
            for (int stop = 0; stop < 3; ++stop) {
                WalkToFirstStop();
                StepSeconds(1);
                const Ref segment = Player()->TargetSplineSegment();
                float filled = 0;
                const auto measure = [&](std::string_view side) {
                    StepSeconds(1.5f);
                    filled = std::max(filled,
                        ShareFilledNearby(
                            1.5f, fmt::format("shooter-limit-{}-{}-up-{}", level, stop, side)));
                };
                // Up and to each side, where the camera swings furthest out and drops lowest.
                Finger left;
                left.Press(screen * Vec2(0.9f, 0.25f));
                left.DragBy({ -0.6f * width, 0 }, 10);
                left.DragBy({ 0, 0.34f * width }, 10);
                measure("left");
                left.Release();
                for (const float from : { 0.05f, 0.3f }) {
                    Finger right;
                    right.Press(screen * Vec2(from, 0.8f));
                    right.DragBy({ (0.95f - from) * width, 0 }, 10);
                    if (from > 0.1f) {
                        measure("right");
                    }
                    right.Release();
                }
                ASSERT_EQ(Player()->TargetSplineSegment(), segment)
                    << "a stray shot cleared the stop";
                EXPECT_LT(filled, 0.1f) << "level " << level << " stop " << stop;

                for (const Ref<Enemy> enemy : std::vector<Ref<Enemy>>(segment->Enemies())) {
                    enemy->Stun(enemy->GetObject()->GetPosition());
                }
                ASSERT_TRUE(StepUntil(
                    [] { return !Player()->StateMachine().IsState(States::SHOOTING); }, 5));
            }
        });
    }
}
