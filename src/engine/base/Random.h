#pragma once

#include "engine/base/Maths.h"

#include <cstdint>

/// The one source of chance in play. A seed gives the same numbers on every machine. Main thread.
namespace Random {

void Seed(uint64_t seed);
uint32_t Bits();

/// From 0 to 1, both included.
float Value();
/// Includes `high`.
float Range(float low, float high);
/// Excludes `high`; gives `low` when the range is empty.
int Range(int low, int high);

Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();
Quat Rotation();

} // namespace Random
