#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

/// How often this thread has called `new`.
int64_t CountAllocations();

/// Call it before anything draws.
void PrepareSoftwareRendering();

/// Times whole frames of the current engine, drawn to the end, and reports the counters
/// "draw_calls", "triangles" and "allocations". Register the benchmark with `UseRealTime`.
void MeasureDrawnFrames(benchmark::State& state);

/// Takes down the shipped game that the shop's benchmarks share, when one is open, so that a
/// benchmark may build an engine of its own. The shooter's benchmark, the last of the shop's, does
/// it too; this serves when a filter leaves that one out.
void CloseSharedGame();
