/*
 * Computes where a unit lies in a stack and how a flight bends off its straight line, from values
 * set in config assets.
 */
#include "world/stacks/CurrencyConfigs.h"

#include "engine/base/Random.h"

namespace VXArcadeIdle {

Vec3 CurrencyStackingConfig::GetOffset(int index) const
{
    constexpr size_t LAYERS = 2;
    Vec3 offset;
    int rest = index;
    for (size_t position = 0; position < m_axisSettings.size(); ++position) {
        const AxisSettings& entry = m_axisSettings[position];
        const int span = std::max(entry.maxObjects, 1);
        // Splits the number like digits. With spans 3 and 2, index 7 gives cell 1 in the row, row
        // 0 and layer 1.
        const int cell = position < LAYERS ? rest % span : rest;
        rest = position < LAYERS ? rest / span : 0;
        // An entry that is switched off still uses up its share of the index; it only adds no
        // offset.
        if (entry.useAxis) {
            offset[static_cast<int>(entry.axis)] = entry.offset * static_cast<float>(cell);
        }
    }
    return offset;
}

Vec3 CurrencyMovementConfig::DrawArcScales() const
{
    return { Random::Range(xFactorMin, xFactorMax), Random::Range(yFactorMin, yFactorMax),
        Random::Range(zFactorMin, zFactorMax) };
}

Vec3 CurrencyMovementConfig::GetArc(float progress) const
{
    return { displaceX ? xDisplacement.Evaluate(progress) : 0,
        displaceY ? yDisplacement.Evaluate(progress) : 0,
        displaceZ ? zDisplacement.Evaluate(progress) : 0 };
}

} // namespace VXArcadeIdle
