#pragma once

#include "core/behaviour/BaseBehaviour.h"

class AnimatorHelper;
class Text;

/// The banner that shows each of the tutorial's instructions for a while, or, with no hold time,
/// until the next instruction or an empty one.
class ArcadeIdleFTUETextController : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_APPEAR = "Appear";
    static constexpr std::string_view ANIM_DISAPPEAR = "Disappear";
    static constexpr std::string_view ANIM_HIDDEN = "Hidden";

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void ShowFTUEText(const std::string& textToLocalise);

private:
    void TryStopDelayCoroutine() { StopRoutine(m_delay); }
    Routine HoldAndHide();
    void Hide();

    Ref<Text> m_bannerText;
    Ref<AnimatorHelper> m_animatorHelper;
    float m_holdTime = 3;
    RoutineHandle m_delay;
    bool m_isHolding = false;
    /// An instruction is up, or on its way up.
    bool m_isShown = false;

    COMPONENT(
        ArcadeIdleFTUETextController, BaseBehaviour, m_bannerText, m_animatorHelper, m_holdTime);
};
