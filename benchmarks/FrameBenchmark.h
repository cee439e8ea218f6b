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
