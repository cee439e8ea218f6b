/*
 * Converts channel by channel along the piecewise sRGB curve, a straight line near black and a
 * power above it; `ToLinear` drops alpha, so a caller that needs it must hand it to `FromLinear`.
 */
#include "engine/render/ColourSpace.h"

Vec3 ColourSpace::ToLinear(Colour colour)
{
    const auto decode = [](float value) {
        return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    };
    return { decode(colour.r), decode(colour.g), decode(colour.b) };
}

Colour ColourSpace::FromLinear(Vec3 light, float alpha)
{
    const auto encode = [](float value) {
        return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
    };
    return { encode(light.r), encode(light.g), encode(light.b), alpha };
}
