#pragma once

#include "core/behaviour/BaseBehaviour.h"

class AnimatorHelper;
class Text;
class WeaponStackableBank;

/// The count over a rack. It shows when the player is near, and from anywhere when the rack is
/// empty.
class ArcadeIdleBankDisplay : public BaseBehaviour {
public:
    static constexpr float TEXT_SHOW_RADIUS = 5;
    static constexpr std::string_view ANIM_APPEAR = "Appear";
    static constexpr std::string_view ANIM_DISAPPEAR = "Disappear";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool IsShown() const { return m_displayShown; }
    // Each plays its animation only when the display is the other way.
    void ShowDisplay();
    void HideDisplay();
    /// Shown only while the player is near.
    void TryShowDisplay();

private:
    bool IsEmpty() const;
    /// An empty rack shows from anywhere.
    void UpdateDisplayText();
    void UpdateDisplayToShowEmptyBank();

    Ref<WeaponStackableBank> m_stackableBank;
    Ref<Text> m_worldText;
    std::string m_bankEmptyDisplayString;
    /// Its default state hides the display.
    Ref<AnimatorHelper> m_animatorHelper;

    Ref<SceneObject> m_playerTransform;
    bool m_displayShown = false;

    COMPONENT(ArcadeIdleBankDisplay, BaseBehaviour, m_stackableBank, m_worldText,
        m_bankEmptyDisplayString, m_animatorHelper);
};
