/*
 * Times frames that are stepped and then drawn to the end, and counts the calls of `new` made
 * meanwhile. The replaced global operator adds to a counter that belongs to the calling thread,
 * and MeasureDrawnFrames takes the difference across its timed loop. The warm-up frames run first,
 * so their cost enters neither figure.
 */
#include "FrameBenchmark.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"

#include <cstdlib>

namespace {

constexpr int WARM_UP_FRAMES = 5;

thread_local int64_t s_allocations = 0;

void RunDrawnFrame()
{
    Engine::Get().RunFrame();
    Graphics::DrawAndWait();
}

} // namespace

// The sanitizers bring an allocator of their own, and no figure is taken under them.
#if !__has_feature(address_sanitizer)
void* operator new(size_t size)
{
    ++s_allocations;
    // malloc may return null for zero bytes, which would be mistaken for a failure, so at least
    // one byte is requested.
    void* memory = std::malloc(std::max<size_t>(size, 1));
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}
#endif

int64_t CountAllocations()
{
    return s_allocations;
}

void PrepareSoftwareRendering()
{
    // A warm shader cache triples the frame time.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
}

void MeasureDrawnFrames(benchmark::State& state)
{
    PrepareSoftwareRendering();
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        RunDrawnFrame();
    }
    const int64_t before = CountAllocations();
    for ([[maybe_unused]] auto _ : state) {
        RunDrawnFrame();
    }
    const auto allocations = static_cast<double>(CountAllocations() - before);
    state.counters["allocations"] = { allocations, benchmark::Counter::kAvgIterations };
    state.counters["draw_calls"] = Graphics::GetStatistics().drawCalls;
    state.counters["triangles"] = Graphics::GetStatistics().triangles;
}
