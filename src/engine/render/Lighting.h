#pragma once

#include "engine/scene/Component.h"

/// How fog thickens with the distance ahead of the camera. The numbers are those of the settings.
enum class FogMode { LINEAR = 1, EXPONENTIAL, EXPONENTIAL_SQUARED };

/// The sun, the ambient light and the fog. The defaults are a warm late morning.
struct LightSettings {
    /// Euler degrees of the direction in which the light travels.
    Vec3 sunAngles { 54, 48, 0 };
    Colour sunColour { 1, 0.97f, 0.87f };
    float sunIntensity = 0.63f;
    /// Ambient light runs from the sky's colour, on what faces up, to the ground's.
    Colour skyColour { 0.91f, 0.93f, 1 };
    Colour groundColour { 0.9f, 0.83f, 0.78f };
    float ambientIntensity = 0.62f;
    float shadowStrength = 1;
    /// The heights between which shadows fall. The shadow map is spent on these alone.
    Vec2 shadowHeights { -0.25f, 5 };
    bool fog = false;
    Colour fogColour { 0.62f, 0.84f, 0.98f };
    FogMode fogMode = FogMode::LINEAR;
    /// For the exponential modes.
    float fogDensity = 0.01f;
    /// For the linear mode.
    float fogStart = 30;
    float fogEnd = 90;
};

/// Lights the world while it is enabled. Of several, the one enabled last holds; with none, the
/// default settings do.
class Lighting : public Component, public LightSettings {
public:
    static const LightSettings& Current();

    void OnEnable() override;
    void OnDisable() override;

    COMPONENT(Lighting, Component, sunAngles, sunColour, sunIntensity, skyColour, groundColour,
        ambientIntensity, shadowStrength, shadowHeights, fog, fogColour, fogMode, fogDensity,
        fogStart, fogEnd);
};
