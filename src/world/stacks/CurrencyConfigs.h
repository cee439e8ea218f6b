#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/base/Curve.h"
#include "framework/timing/VXEase.h"

#include <vector>

namespace VXArcadeIdle {

/// The grid of a stack. Its first entry fills a row, the second lays rows side by side, and the
/// third piles layers without end.
class CurrencyStackingConfig : public ConfigAsset {
public:
    enum class Axis { X, Y, Z };

    struct AxisSettings {
        Axis axis = Axis::X;
        int maxObjects = 1;
        bool useAxis = true;
        /// Between neighbours.
        float offset = 0;

        FIELDS(axis, maxObjects, useAxis, offset);
    };

    /// Where the object of that number lies, in the bank's own space.
    Vec3 GetOffset(int index) const;

private:
    std::vector<AxisSettings> m_axisSettings;

    CONFIG(CurrencyStackingConfig, ConfigAsset, m_axisSettings);
};

/// How units fly from one place to another, and how those of a batch follow each other.
class CurrencyMovementConfig : public ConfigAsset {
public:
    /// A size for the arc along each axis.
    Vec3 DrawArcScales() const;
    /// How far from the straight line a flight is at that progress, before its scales.
    Vec3 GetArc(float progress) const;

    float time = 1;
    /// The gap between units shrinks from the first of these to the second as the batch's delay
    /// nears the third.
    float delayOnMultiStart = 0.05f;
    float delayOnMultiEnd = 0;
    float delayOnMultiDuration = 4;
    VXEase::Type ease = VXEase::Type::LINEAR;
    VXEase::Type easeRotation = VXEase::Type::LINEAR;
    /// On top of the source's rotation; also that of units on the grid.
    Vec3 startLocalRotation;
    /// On top of the target's rotation.
    Vec3 endLocalRotation;

    bool displaceX = false;
    bool displaceY = false;
    bool displaceZ = false;
    Curve xDisplacement;
    Curve yDisplacement;
    Curve zDisplacement;
    float xFactorMin = 1;
    float yFactorMin = 1;
    float zFactorMin = 1;
    float xFactorMax = 1;
    float yFactorMax = 1;
    float zFactorMax = 1;

    CONFIG(CurrencyMovementConfig, ConfigAsset, time, delayOnMultiStart, delayOnMultiEnd,
        delayOnMultiDuration, ease, easeRotation, startLocalRotation, endLocalRotation, displaceX,
        displaceY, displaceZ, xDisplacement, yDisplacement, zDisplacement, xFactorMin, yFactorMin,
        zFactorMin, xFactorMax, yFactorMax, zFactorMax);
};

} // namespace VXArcadeIdle
