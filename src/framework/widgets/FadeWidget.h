#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "framework/timing/VXEase.h"

class CanvasGroup;
class Image;

namespace VXGameplay {

/// An overlay that fades its whole object in or out, and with it the colour of an optional
/// background image. It may be asked to fade before it has started, or while it is switched off;
/// a fade asked for before the start takes the place of the authored one.
class FadeWidget : public BaseBehaviour {
public:
    enum class FadeAction { NOTHING, FADE_IN, FADE_OUT };

    void Awake() override;
    void Start() override;

    /// The ease `NONE` stands for the authored one, and a negative time for the authored time. A
    /// fade out switches the object off before it calls back.
    void Fade(FadeAction fadeAction, Callback fadeCompleteCallback = {},
        VXEase::Type easeType = VXEase::Type::NONE, int timeOverrideMs = -1,
        bool unscaledTime = false);
    void Hide();

private:
    void LerpVisuals(float fromAlpha, float toAlpha, Colour fromColour, Colour toColour,
        float seconds, VXEase::Type ease, bool unscaledTime, Callback onFinished);
    Ref<CanvasGroup> Group();

    Colour m_opaqueColor { 0, 0, 0, 1 };
    Colour m_transparentColor { 0, 0, 0, 0 };
    Ref<Image> m_backgroundImage;
    int m_fadeTimeMs = 500;
    VXEase::Type m_fadeType = VXEase::Type::LINEAR;
    FadeAction m_fadeActionOnStart = FadeAction::NOTHING;

    Ref<CanvasGroup> m_canvasGroup;
    RoutineHandle m_alphaRoutine;
    RoutineHandle m_colourRoutine;
    bool m_hasFaded = false;

    COMPONENT(FadeWidget, BaseBehaviour, m_opaqueColor, m_transparentColor, m_backgroundImage,
        m_fadeTimeMs, m_fadeType, m_fadeActionOnStart);
};

} // namespace VXGameplay
