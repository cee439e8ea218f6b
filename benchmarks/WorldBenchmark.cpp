#include "FrameBenchmark.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr int FURNITURE = 50;
constexpr int AGENTS = 25;
constexpr float HALF_WIDTH = 15;

Vec3 RandomSpot()
{
    return { Random::Range(-HALF_WIDTH, HALF_WIDTH), 0, Random::Range(-HALF_WIDTH, HALF_WIDTH) };
}

Ref<BoxCollider> AddBox(std::string_view layer, Vec3 position, Vec3 size)
{
    const Ref<SceneObject> object = SceneObject::Create("Box");
    object->SetLayer(Layer::Named(layer));
    object->SetPosition(position);
    const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

/// A floor with furniture on it, and a zone in front of each piece.
Ref<NavMeshSurface> BuildShop(int furniture = FURNITURE)
{
    AddBox("Ground", { 0, -0.5f, 0 }, { 36, 1, 36 });
    for (int i = 0; i < furniture; ++i) {
        const Vec3 spot = RandomSpot();
        AddBox("Default", spot + Maths::UP, { 2.4f, 2, 1 });
        AddBox("Station", spot - Maths::FORWARD, { 1.6f, 1, 1.6f })->SetTrigger(true);
    }
    const auto surface = SceneObject::Create("Surface")->AddComponent<NavMeshSurface>();
    surface->GetFields().Find("settings")->As<NavMeshSettings>()->ground =
        LayerMask::Named({ "Ground" });
    return surface;
}

/// A frame of physics and navigation in a full shop in which everyone is walking.
void WalkAbout(benchmark::State& state)
{
    CloseSharedGame();
    Engine engine({ .assetFolders = { Assets::LocateFolder().value() } });
    BuildShop();
    const Ref<SceneObject> player = AddBox("Player", Maths::UP, Vec3(0.7f))->GetObject();
    *player->AddComponent<Rigidbody>()->GetFields().Find("staysUpright")->As<bool>() = true;
    player->SetActive(false);
    player->SetActive(true);
    const Ref<Rigidbody> body = player->GetComponent<Rigidbody>();
    std::vector<Ref<NavMeshAgent>> agents;
    for (int i = 0; i < AGENTS; ++i) {
        agents.push_back(SceneObject::Create("Agent")->AddComponent<NavMeshAgent>());
        agents.back()->Warp(RandomSpot());
    }

    for (auto _ : state) {
        body->SetVelocity({ 5 * std::sin(Time::Now()), -9.81f, 5 * std::cos(Time::Now()) });
        for (const Ref<NavMeshAgent>& agent : agents) {
            if (agent->GetRemainingDistance() == 0) {
                agent->SetDestination(RandomSpot());
            }
        }
        engine.RunFrame();
    }
}

/// A frame of navigation for a crowd that keeps gathering at a few shared goals, as customers at
/// the racks and in the queue do: those who arrive stand beside one another, those who come late
/// step round them or wait, and now and then one leaves for another goal.
void CrowdAtGoals(benchmark::State& state)
{
    CloseSharedGame();
    Engine engine({ .assetFolders = { Assets::LocateFolder().value() } });
    BuildShop(0);
    constexpr int GOALS = 4;
    const std::array<Vec3, GOALS> goals { Vec3(-8, 0, -8), Vec3(8, 0, -8), Vec3(-8, 0, 8),
        Vec3(8, 0, 8) };
    std::vector<Ref<NavMeshAgent>> agents;
    for (int i = 0; i < state.range(0); ++i) {
        agents.push_back(SceneObject::Create("Agent")->AddComponent<NavMeshAgent>());
        agents.back()->Warp(RandomSpot());
        agents.back()->SetDestination(goals[i % GOALS]);
    }
    // Long enough for the first to have gathered.
    for (int frame = 0; frame < 300; ++frame) {
        engine.RunFrame();
    }

    int frame = 0;
    for (auto _ : state) {
        if (++frame % 10 == 0) {
            const Ref<NavMeshAgent>& leaving =
                agents[Random::Range(0, static_cast<int>(agents.size()))];
            leaving->SetDestination(goals[Random::Range(0, GOALS)]);
        }
        engine.RunFrame();
    }
    state.counters["agents"] = static_cast<double>(agents.size());
}

void BuildNavigationMesh(benchmark::State& state)
{
    CloseSharedGame();
    for (auto _ : state) {
        Engine engine({ .assetFolders = { Assets::LocateFolder().value() } });
        BuildShop()->GetMesh();
    }
}

BENCHMARK(WalkAbout)->Name("world/frame")->Unit(benchmark::kMicrosecond);
BENCHMARK(CrowdAtGoals)
    ->Name("world/crowd_at_goals")
    ->Arg(25)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildNavigationMesh)->Name("world/navigation_mesh")->Unit(benchmark::kMillisecond);

} // namespace
