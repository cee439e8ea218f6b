#pragma once

#include "engine/base/Maths.h"

/// Between the sRGB of authored colours and the linear light in which they are mixed.
namespace ColourSpace {

Vec3 ToLinear(Colour colour);
Colour FromLinear(Vec3 light, float alpha = 1);

} // namespace ColourSpace
