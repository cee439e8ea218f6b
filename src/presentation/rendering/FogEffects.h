#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/render/Lighting.h"
#include "engine/scene/ActionList.h"

class Camera;
class CanvasGroup;
class Text;

/// The share of a thing's own colour that the fog leaves it: 1 for none, 0 for all fog. It is not
/// clamped, so a linear fog gives more than 1 short of its start and less than 0 past its end.
namespace FogUtils {

float CalculateFogValue(
    float distance, FogMode fogMode, float density, float fogStart, float fogEnd);
/// With the fog of the scene's lighting.
float CalculateFogValueForCurrentSettings(float distance);
/// At the depth of `position` ahead of `camera`.
float CalculateFogValueForCurrentSettings(const Camera& camera, Vec3 position);

} // namespace FogUtils

/// Fades something that the fog does not reach by itself, such as an interface in the world, to
/// match it: just before the main camera draws, while the scene has fog, the fade follows the
/// object's depth ahead of that camera. Other cameras leave it as the main one set it.
class FogFade : public BaseBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Apply(float fogValue) = 0;

private:
    void OnBeforeCamera(const Camera& camera);

    COMPONENT(FogFade, BaseBehaviour);
};

/// Fades the alpha of a colour that a component of the object exposes as "color".
class MPFogEffect : public FogFade {
private:
    void Apply(float fogValue) override;

    Ref<Component> m_target;
    /// For the template's use; nothing sends it.
    ActionList m_fadeValueChangedEventEvent;

    COMPONENT(MPFogEffect, FogFade, m_target, m_fadeValueChangedEventEvent);
};

/// Fades the canvas group beside it.
class UICanvasFogFade : public FogFade {
public:
    void OnEnable() override;

private:
    void Apply(float fogValue) override;

    Ref<CanvasGroup> m_canvasGroup;

    COMPONENT(UICanvasFogFade, FogFade);
};

/// Fades the colour of a text, which the subclass finds.
class TextFogFade : public FogFade {
protected:
    Ref<Text> m_text;

private:
    void Apply(float fogValue) override;

    COMPONENT(TextFogFade, FogFade);
};

/// Fades the text beside it.
class UITextFogEffect : public TextFogFade {
public:
    void OnEnable() override;

    COMPONENT(UITextFogEffect, TextFogFade);
};

/// Fades the text in the world beside it.
class UIRichTextFogEffect : public TextFogFade {
public:
    void OnEnable() override;

    COMPONENT(UIRichTextFogEffect, TextFogFade);
};
