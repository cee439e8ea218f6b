#include "FrameBenchmark.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/save/SaveDataManager.h"
#include "engine/render/Graphics.h"
#include "framework/bank/BaseBank.h"
#include "levels/cameras/TransitionManager.h"
#include "levels/flow/GameManager.h"
#include "levels/shooter/ShootingCharacterController.h"
#include "levels/shooter/ShootingMinigame.h"
#include "support/Finger.h"
#include "support/ShopTest.h"
#include "world/customers/QueueCustomer.h"
#include "world/stations/PurchasableStation.h"

#include <chrono>
#include <memory>

namespace {

/// The last level, whose shooting stage is where the shop's counter leads.
constexpr int LEVEL = 15;
constexpr int SHOOTING_STAGE = 3;
constexpr int64_t CASH = 1'000'000'000;
/// How long the player stands on a price spot before giving up on it.
constexpr float LONGEST_PURCHASE_SECONDS = 30;
/// Time for the customers to fill the shop.
constexpr float CROWDING_SECONDS = 90;
constexpr int SHOOTER_FRAMES = 60;
constexpr int SHOP_FRAMES_SEEN = 5;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The shipped game with every area, rack, machine and hire bought, and customers in every queue.
/// Its singletons last as long as the process, so there is one game for all the benchmarks below:
/// they run in the order in which they are listed, the shop first, and the last takes it down so
/// that the engine's own benchmarks may follow.
class BusyShop : public ShopTest {
public:
    static BusyShop& Get()
    {
        if (!s_shop) {
            PrepareSoftwareRendering();
            s_shop = std::make_unique<BusyShop>();
            s_shop->Open();
        }
        return *s_shop;
    }

    static void Close()
    {
        if (s_shop) {
            s_shop->Quit();
            s_shop.reset();
        }
    }

    void TestBody() override { }

    int Unbought() const { return static_cast<int>(PriceSpotsLeft().size()); }

    /// The longest of the frames from the counter until the shooting stage has begun, in seconds,
    /// as a whole and in its two halves.
    struct Slowest {
        double frame = 0;
        double step = 0;
        double drawing = 0;
    };

    Slowest EnterLevel()
    {
        Slowest slowest;
        bool hasEntered = false;
        TransitionManager::Instance()->StartFadeTransition(TransitionManager::CameraType::NONE,
            [&] { GameManager::Instance()->LoadMinigame([&] { hasEntered = true; }); });
        const auto settled = [&] {
            return hasEntered
                && TransitionManager::Instance()->CurrentTransition()
                == TransitionManager::TransitionType::NONE;
        };
        while (!settled()) {
            const Clock::time_point start = Clock::now();
            Engine::Get().RunFrame();
            const double step = SecondsSince(start);
            Graphics::DrawAndWait();
            const double frame = SecondsSince(start);
            slowest = { std::max(slowest.frame, frame), std::max(slowest.step, step),
                std::max(slowest.drawing, frame - step) };
        }
        return slowest;
    }

    /// Past the offer of rapid fire, to the first stop, with enemies in sight.
    /// Enters the level first when no benchmark before this one has.
    void ReachFirstFight()
    {
        if (!Minigame::Current()) {
            (void)EnterLevel();
        }
        TapWhenShown("#NoThanks");
        (void)StepUntil(
            [] {
                const Ref minigame = Minigame::Current().As<ShootingMinigame>();
                return minigame && minigame->Player()
                    && minigame->Player()->StateMachine().IsState(
                        ShootingCharacterController::PlayerStates::SHOOTING);
            },
            60);
    }

private:
    void Open()
    {
        PrepareProgress(LEVEL, SHOOTING_STAGE);
        OpenShop(CASH);
        BuyEverything();
        StepSeconds(CROWDING_SECONDS);
        // Beside the till, where the queue is seen.
        StandOn("Front/Till", 3);
    }

    static std::vector<Ref<VXArcadeIdle::PurchasableStation>> PriceSpotsLeft()
    {
        std::vector<Ref<VXArcadeIdle::PurchasableStation>> left;
        for (const auto& spot : Scenes::FindComponents<VXArcadeIdle::PurchasableStation>()) {
            if (!spot->IsPurchaseCompleted()) {
                left.push_back(spot);
            }
        }
        return left;
    }

    /// As a player would: stands on each price spot that shows until it is paid, for as long as
    /// new ones come up.
    void BuyEverything()
    {
        for (bool hasBought = true; hasBought;) {
            hasBought = false;
            for (const auto& spot : PriceSpotsLeft()) {
                if (!spot || !spot->GetObject()->IsActiveInHierarchy()) {
                    continue;
                }
                Find("Player")->SetPosition(spot->GetObject()->GetPosition());
                hasBought |= StepUntil(
                    [&] { return !spot || spot->IsPurchaseCompleted(); }, LONGEST_PURCHASE_SECONDS);
                GameBankOverride();
            }
        }
    }

    static void GameBankOverride()
    {
        VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->OverrideMoney(CASH);
    }

    void TapWhenShown(std::string_view path)
    {
        if (StepUntil([&] {
                const Ref<SceneObject> object = Scenes::FindObject(path);
                return object && object->IsActiveInHierarchy() && Finger::CanReach(object);
            })) {
            Finger().Tap(path);
        }
    }

    static inline std::unique_ptr<BusyShop> s_shop;
};

void StepShop(benchmark::State& state)
{
    BusyShop& shop = BusyShop::Get();
    const int64_t before = CountAllocations();
    for ([[maybe_unused]] auto _ : state) {
        Engine::Get().RunFrame();
    }
    const auto allocations = static_cast<double>(CountAllocations() - before);
    state.counters["allocations"] = { allocations, benchmark::Counter::kAvgIterations };
    state.counters["unbought"] = shop.Unbought();
    state.counters["customers"] =
        static_cast<double>(Scenes::FindComponents<QueueCustomer>().size());
}

void DrawShop(benchmark::State& state)
{
    BusyShop::Get();
    MeasureDrawnFrames(state);
}

/// Every bucket that holds something is changed, as after a purchase, and written and flushed.
void SaveShop(benchmark::State& state)
{
    BusyShop::Get();
    const Ref<VXCore::SaveDataManager> saves = VXCore::Zuvadiri::Core()->Saves();
    int changed = 0;
    for ([[maybe_unused]] auto _ : state) {
        changed = 0;
        for (const auto& bucket : saves->GetBuckets()) {
            if (!bucket->GetData().empty()) {
                const auto& [key, value] = *bucket->GetData().begin();
                bucket->SetValue(key, VXCore::JsonValue(value));
                ++changed;
            }
        }
        saves->Save();
    }
    state.counters["buckets"] = changed;
}

void EnterLevel(benchmark::State& state)
{
    BusyShop& shop = BusyShop::Get();
    // The shop has been seen before the player leaves it.
    for (int i = 0; i < SHOP_FRAMES_SEEN; ++i) {
        Engine::Get().RunFrame();
        Graphics::DrawAndWait();
    }
    for ([[maybe_unused]] auto _ : state) {
        const BusyShop::Slowest slowest = shop.EnterLevel();
        state.SetIterationTime(slowest.frame);
        state.counters["slowest_step_ms"] = slowest.step * 1000;
        state.counters["slowest_drawing_ms"] = slowest.drawing * 1000;
    }
}

void DrawShooter(benchmark::State& state)
{
    BusyShop::Get().ReachFirstFight();
    MeasureDrawnFrames(state);
    BusyShop::Close();
}

} // namespace

void CloseSharedGame()
{
    BusyShop::Close();
}

namespace {

BENCHMARK(StepShop)->Name("shop/step")->Unit(benchmark::kMillisecond);
BENCHMARK(DrawShop)->Name("shop/frame")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveShop)->Name("shop/save")->Unit(benchmark::kMillisecond);
// Once: the game cannot walk back into the shop before the level is over.
BENCHMARK(EnterLevel)
    ->Name("level/enter")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
// A set number of frames, so that it runs once and the game can be taken down after it.
BENCHMARK(DrawShooter)
    ->Name("shooter/frame")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(SHOOTER_FRAMES);

} // namespace
