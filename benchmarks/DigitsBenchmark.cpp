#include "PriceTagScene.h"

#include <benchmark/benchmark.h>

namespace {

/// What a lift of the finger costs at most: all four boxes have changed, so each is copied back,
/// framed and classified.
void ReadDigits(benchmark::State& state)
{
    const std::vector<PriceTagScene::Stroke> seven { { { 0, 0 }, { 6, 0 }, { 2, 10 } } };
    PriceTagScene scene;
    const Ref<HandWritingManager> handwriting = PriceTagScene::Handwriting();
    for (auto _ : state) {
        state.PauseTiming();
        handwriting->SetEnabled(false);
        for (int box = 0; box < std::ssize(handwriting->Boxes()); ++box) {
            scene.Write(box, seven);
        }
        state.ResumeTiming();
        handwriting->ReadBoxes();
    }
    if (handwriting->GuessedNumber() != "7777") {
        state.SkipWithError("the digits were misread");
    }
}

BENCHMARK(ReadDigits)->Name("digits/read")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
