#include "engine/animation/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"

#include <benchmark/benchmark.h>

namespace {

/// A frame, with nothing drawn, of a full shop's worth of people who walk out of step.
void AnimatePeople(benchmark::State& state)
{
    constexpr int PEOPLE = 25;
    Engine engine({ .assetFolders = { Assets::LocateFolder().value() } });
    for (int i = 0; i < PEOPLE; ++i) {
        const auto animator =
            Template<>("Models/People/Shopper1").Instantiate()->AddComponent<Animator>();
        animator->SetController(Assets::Load<AnimatorController>("Animation/People/Shopper"));
        animator->Play("Walk", 0, static_cast<float>(i) / PEOPLE);
    }
    engine.RunFrame();
    for (auto _ : state) {
        engine.RunFrame();
    }
}

BENCHMARK(AnimatePeople)->Name("animation/people")->Unit(benchmark::kMicrosecond);

} // namespace
