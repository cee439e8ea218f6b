#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "support/Finger.h"
#include "support/ShopTest.h"
#include "world/stations/PurchasableStation.h"
#include "world/stations/StationTrigger3D.h"

#include <fmt/core.h>

using namespace VXArcadeIdle;

namespace {

/// How far in front of a zone's centre the player's centre stops. The collider is 0.35 round and
/// the drawn body 0.5; a price tile is drawn 0.82 either side of its centre, a pad's marker 0.8.
/// So the collider overlaps the tile by a little, and the drawn body the pad; from the camera's
/// side the body then covers the tile, the pile or the pad's near edge.
constexpr float ON_A_TILE = 1.08f;
constexpr float ON_A_PILE = 1.22f;
constexpr float ON_A_PAD = 1.25f;

// A zone answers once the player is seen standing on what it draws, not only near its middle.
class ZoneEdges : public ShopTest {
protected:
    void SetUp() override { KeepCustomersAway(); }

    /// Walks up the screen toward the zone, as a thumb would, lets go so that the player comes to
    /// rest about that far in front of the zone's centre, and answers where it rested.
    static float WalkOntoTheNearEdge(std::string_view zone, float distance, float runUp = 1.5f)
    {
        const Vec3 centre = Find(zone)->GetPosition();
        const Vec3 front(0, 0, -1);
        Find("Player")->SetPosition(centre + front * (distance + runUp));
        StepSeconds(0.5f);

        const Vec2 screen(Engine::Get().GetScreenSize());
        const Vec2 thumb = screen * Vec2(0.5f, 0.25f);
        const Quat toView = Maths::Euler(0, -Find("PlayerCamera")->GetEulerAngles().y, 0);
        const Vec3 heading = toView * -front;
        Finger finger;
        finger.Press(thumb);
        finger.DragTo(thumb + Vec2(heading.x, heading.z) * screen.x * 0.1f);
        const auto ahead = [&] { return glm::dot(Find("Player")->GetPosition() - centre, front); };
        // The player slows down over a few frames once the thumb is lifted.
        constexpr float SLIDE = 0.2f;
        // Let go on the frame nearest to that, which is a tenth of a metre at a run.
        float stride = 0;
        for (int frame = 0; frame < 300 && ahead() - stride / 2 > distance + SLIDE; ++frame) {
            const float before = ahead();
            Step();
            stride = before - ahead();
        }
        finger.Release();
        StepSeconds(0.15f);
        return ahead();
    }

    /// Runs straight at the place, the thumb always pointing at it, and answers the slowest pace
    /// on the way as a share of the fastest: near 1 when nothing stands in the way.
    static float RunStraightAt(Vec3 from, Vec3 place)
    {
        const Ref<SceneObject> player = Find("Player");
        player->SetPosition(from);
        StepSeconds(0.5f);
        const Vec2 screen(Engine::Get().GetScreenSize());
        const Vec2 thumb = screen * Vec2(0.5f, 0.25f);
        const Quat toView = Maths::Euler(0, -Find("PlayerCamera")->GetEulerAngles().y, 0);
        Finger finger;
        finger.Press(thumb);
        float fastest = 0;
        float slowest = INFINITY;
        for (int frame = 0; frame < 600; ++frame) {
            const Vec3 way = (place - player->GetPosition()) * Vec3(1, 0, 1);
            if (glm::length(way) < 0.4f) {
                break;
            }
            const Vec3 heading = toView * glm::normalize(way);
            finger.DragTo(thumb + Vec2(heading.x, heading.z) * screen.x * 0.1f);
            const Vec3 before = player->GetPosition();
            Step();
            const float pace = glm::length((player->GetPosition() - before) * Vec3(1, 0, 1));
            // Once it is up to speed.
            if (frame > 10) {
                fastest = std::max(fastest, pace);
                slowest = std::min(slowest, pace);
            }
        }
        finger.Release();
        const bool arrived = glm::length((place - player->GetPosition()) * Vec3(1, 0, 1)) < 0.4f;
        return arrived && fastest > 0 ? slowest / fastest : 0;
    }
};

// The till's and the visitors' counter's spots lie behind their counters. From where the tutorial
// sends the player to them, the straight way is open: nothing stops a player who runs at the spot.
TEST_F(ZoneEdges, TheStraightWayToTheTillAndToTheVisitorsCounterIsOpen)
{
    OpenShop(0);
    const Vec3 till = Find("Front/Till/Pad")->GetPosition();
    const Vec3 takings = Find("Front/Till/Takings")->GetPosition();
    const Vec3 counter = Find("MinigameCounter/Pad")->GetPosition();
    const std::tuple<const char*, Vec3, Vec3> ways[] = {
        { "from the takings back to the till", takings, till },
        { "from the takings to the visitors' counter", takings, counter },
        { "from the till to the visitors' counter", till, counter },
    };
    for (const auto& [name, from, to] : ways) {
        EXPECT_GT(RunStraightAt(from, to), 0.8f) << name;
    }
}

// A new player comes in at the door, in front of both counters, and runs up the screen at the
// spot seen behind each: the counter stops the player at its front, and there it answers.
TEST_F(ZoneEdges, APlayerWhoRunsFromTheDoorAtTheTillOrTheVisitorsCounterIsAnswered)
{
    OpenShop(0);
    const Vec3 door = Find("Front/Environment/Mat")->GetPosition();
    for (const char* pad : { "Front/Till/Pad", "MinigameCounter/Pad" }) {
        const Ref<Station> station =
            Find(pad)->GetComponent<StationTrigger3D>()->GetStations().at(0);
        const Ref<SceneObject> player = Find("Player");
        player->SetPosition(door);
        StepSeconds(0.5f);
        ASSERT_FALSE(station->InUse()) << pad;
        const Vec3 place = Find(pad)->GetPosition();
        const Vec2 screen(Engine::Get().GetScreenSize());
        const Vec2 thumb = screen * Vec2(0.5f, 0.25f);
        const Quat toView = Maths::Euler(0, -Find("PlayerCamera")->GetEulerAngles().y, 0);
        Finger finger;
        finger.Press(thumb);
        // Until the spot is reached or the player has come to a stand against something.
        bool answered = false;
        float still = 0;
        for (int frame = 0; frame < 600 && !answered && still < 0.5f; ++frame) {
            const Vec3 way = (place - player->GetPosition()) * Vec3(1, 0, 1);
            const Vec3 heading = toView * glm::normalize(way);
            finger.DragTo(thumb + Vec2(heading.x, heading.z) * screen.x * 0.1f);
            const Vec3 before = player->GetPosition();
            Step();
            still = glm::length(player->GetPosition() - before) < 0.01f ? still + Time::Delta() : 0;
            answered = station->InUse();
        }
        // And then lets go, as a player does who is stopped.
        finger.Release();
        answered = answered || StepUntil([&] { return station->InUse(); }, 1);
        EXPECT_TRUE(answered) << pad << " with the player at " << player->GetPosition().x << ", "
                              << player->GetPosition().z;
    }
}

TEST_F(ZoneEdges, APlayerSeenOnTheEdgeOfAPileATileOrAPadIsAnswered)
{
    OpenShop(5000);
    const Currency cash = Goods("Cash");
    const Ref<StackableBank> takings = BankOf("Front/Till/Takings/Notes");
    takings->AddCurrency(cash, 40, {}, true);
    const Ref<PurchasableStation> spot =
        Find("Front/Rack1/Offer/Spot")->GetComponent<PurchasableStation>();
    const Ref<PurchasableStation> gate =
        Find("Armoury/Gate/Spot")->GetComponent<PurchasableStation>();
    int64_t cashBefore = 0;

    struct Case {
        std::string_view zone;
        float distance;
        std::function<bool()> hasAnswered;
    };
    const Case cases[] = {
        { "Front/Till/Takings", ON_A_PILE, [&] { return takings->GetCurrencyAmount(cash) < 40; } },
        { "Front/Rack1/Offer/Spot", ON_A_TILE,
            [&] { return spot->GetPurchaseProgressForCurrency(cash) > 0; } },
        // A machine's spot shows how many the player may carry once it is at work.
        { "Front/Table/Pad", ON_A_PAD,
            [] { return Find("Front/Table/Counter/Label")->IsActiveInHierarchy(); } },
        // The gift of the area bought just before.
        { "Armoury/MoneyPile", ON_A_PILE, [&] { return Cash() > cashBefore; } },
    };
    for (const Case& zone : cases) {
        if (zone.zone.starts_with("Armoury")) {
            Find("Player")->SetPosition(Find("Armoury/Gate/Spot")->GetPosition());
            ASSERT_TRUE(StepUntil([&] { return gate->IsPurchaseCompleted(); }, 20));
            StepSeconds(6); // The upgrade shop's reveal.
            cashBefore = Cash();
        }
        const float rest = WalkOntoTheNearEdge(zone.zone, zone.distance);
        // On the edge: neither short of it nor walked on toward the middle.
        ASSERT_NEAR(rest, zone.distance, 0.03f) << zone.zone;
        EXPECT_TRUE(StepUntil(zone.hasAnswered, 0.5f)) << zone.zone << " at " << rest;
    }
}

// The camera looks down at the player from the street, so a player whose head is drawn over a
// machine's ring, with the feet just in front of it, is seen standing on it, and is answered.
TEST_F(ZoneEdges, APlayerWhoseHeadIsSeenOverAMachinesRingIsAnswered)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1280, 720), Vec2i(1080, 2400) }) {
        m_options.size = size;
        RunOnce([&] {
            OpenShop(5000);
            const Ref<PurchasableStation> gate =
                Find("Armoury/Gate/Spot")->GetComponent<PurchasableStation>();
            Find("Player")->SetPosition(Find("Armoury/Gate/Spot")->GetPosition());
            ASSERT_TRUE(StepUntil([&] { return gate->IsPurchaseCompleted(); }, 20));
            StepSeconds(6); // The upgrade shop's reveal.
            const Ref<PurchasableStation> machine =
                Find("Armoury/Vending1/Offer/Spot")->GetComponent<PurchasableStation>();
            Find("Player")->SetPosition(Find("Armoury/Vending1/Offer/Spot")->GetPosition());
            ASSERT_TRUE(StepUntil([&] { return machine->IsPurchaseCompleted(); }, 20));
            StepSeconds(3);

            for (const char* pad : { "Front/Table/Pad", "Armoury/Vending1/Bought/Machine/Pad" }) {
                const std::string where = fmt::format("{} at {}x{}", pad, size.x, size.y);
                const Ref<Station> station =
                    Find(pad)->GetComponent<StationTrigger3D>()->GetStations().at(0);
                const float rest = WalkOntoTheNearEdge(pad, 1.65f, 0.8f);
                // What the screen shows: the middle of the head over the ring's near edge, the
                // neck at it and the feet below it. The head is drawn from its joint at the neck
                // to about 0.7 above it.
                const Ref<Camera> camera = Camera::Main();
                const Vec3 feet = Find("Player")->GetPosition();
                const Vec3 neck = FindHead(Find("Player"))->GetPosition();
                const float nearEdge =
                    camera->WorldToScreenPoint(Find(pad)->GetPosition() + Vec3(0, 0, -0.8f)).y;
                ASSERT_GT(camera->WorldToScreenPoint(neck + Vec3(0, 0.35f, 0)).y, nearEdge)
                    << where << ", resting " << rest << " in front of its middle";
                ASSERT_LT(camera->WorldToScreenPoint(neck).y, nearEdge + 6)
                    << where << ", resting " << rest << " in front of its middle";
                ASSERT_LT(camera->WorldToScreenPoint(feet).y, nearEdge) << where;
                EXPECT_TRUE(StepUntil([&] { return station->InUse(); }, 1))
                    << where << ", resting " << rest << " in front of its middle";
            }
        });
    }
}

} // namespace
