/*
 * Computes how much of an object's colour the fog leaves and writes it as alpha. While enabled, a
 * FogFade listens for the moment before a camera draws; for the main camera it turns the object's
 * depth into a fog value and hands that to Apply, which writes it to the subclass's kind of
 * target. A subclass that overrides OnEnable must still call FogFade::OnEnable, or its fade is
 * never applied.
 */
#include "presentation/rendering/FogEffects.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

/// The alpha of `colour` becomes `alpha`.
Colour WithAlpha(Colour colour, float alpha)
{
    colour.a = alpha;
    return colour;
}

} // namespace

float FogUtils::CalculateFogValue(
    float distance, FogMode fogMode, float density, float fogStart, float fogEnd)
{
    switch (fogMode) {
    case FogMode::LINEAR:
        // With start 10 and end 30, a distance of 15 gives 15 / 20 = 0.75.
        return Maths::Divide(fogEnd - distance, fogEnd - fogStart);
    case FogMode::EXPONENTIAL:
        return 1 / std::exp(density * distance);
    case FogMode::EXPONENTIAL_SQUARED:
        // Density 0.1 at distance 20 gives exp(-4), about 0.02, where the plain exponential gives
        // exp(-2), about 0.14.
        return 1 / std::exp((density * distance) * (density * distance));
    }
    // Reached only by a value outside the three modes, which counts as full fog.
    return 0;
}

float FogUtils::CalculateFogValueForCurrentSettings(float distance)
{
    const LightSettings& light = Lighting::Current();
    return CalculateFogValue(
        distance, light.fogMode, light.fogDensity, light.fogStart, light.fogEnd);
}

float FogUtils::CalculateFogValueForCurrentSettings(const Camera& camera, Vec3 position)
{
    return CalculateFogValueForCurrentSettings(camera.WorldToViewportPoint(position).z);
}

void FogFade::OnEnable()
{
    Graphics::BeforeCamera().Subscribe(this, &FogFade::OnBeforeCamera);
}

void FogFade::OnDisable()
{
    Graphics::BeforeCamera().Unsubscribe(this, &FogFade::OnBeforeCamera);
}

void FogFade::OnBeforeCamera(const Camera& camera)
{
    if (Lighting::Current().fog && Camera::Main() == &camera) {
        Apply(FogUtils::CalculateFogValueForCurrentSettings(camera, GetObject()->GetPosition()));
    }
}

void MPFogEffect::Apply(float fogValue)
{
    if (!m_target) {
        return;
    }
    const FieldList fields = m_target->GetFields();
    const Field* field = fields.Find("color");
    if (!field) {
        field = fields.Find("colour");
    }
    if (Colour* colour = field ? field->As<Colour>() : nullptr) {
        *colour = WithAlpha(*colour, fogValue);
    }
}

void UICanvasFogFade::OnEnable()
{
    // Found before the base class subscribes, so that the first callback already has its target.
    m_canvasGroup = GetComponent<CanvasGroup>();
    FogFade::OnEnable();
}

void UICanvasFogFade::Apply(float fogValue)
{
    if (m_canvasGroup) {
        m_canvasGroup->SetAlpha(fogValue);
    }
}

void UITextFogEffect::OnEnable()
{
    m_text = GetComponent<Text>();
    FogFade::OnEnable();
}

void TextFogFade::Apply(float fogValue)
{
    if (m_text) {
        m_text->SetColour(WithAlpha(m_text->GetColour(), fogValue));
    }
}

void UIRichTextFogEffect::OnEnable()
{
    // A WorldText is kept as a Text, so the inherited Apply serves it unchanged.
    m_text = GetComponent<WorldText>();
    FogFade::OnEnable();
}
