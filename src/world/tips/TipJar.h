#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/scene/Template.h"

#include <vector>

class AnimatorHelper;
class Canvas;
class Text;

/// A jar on the screen that gathers a tip for each deal, up to a cap that grows with the level, and
/// is emptied into the bank for a video. It keeps its saved amount while the settings turn it off.
class TipJar : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_TIP_VALUE_INTRO = "TipValue-Intro";
    static constexpr std::string_view ANIM_TIP_JAR_SHAKE = "TipJar-Shake";
    static constexpr std::string_view ANIM_TIP_JAR_BASE = "Base";
    /// Seconds for which the notes fly before they count.
    static constexpr float PAYMENT_DELAY = 0.9f;

    static int GetMaxMoney();

    void ReclaimMoney();
    void ShakeTipJarAnimEvent();

    void Awake() override;
    void OnEnable() override;
    // Either may be the end of the wait for the notes, which then count at once.
    void OnDisable() override { AddMoneyToBank(); }
    void OnApplicationFocus(bool hasFocus) override;

private:
    void OnCustomerLeftTip();
    void OnGameSettingsUpdated();
    void OnPopUpShown(int activePopups);

    void IncreaseTipMoney();
    void SetMoneyAmount(int amount);
    void CheckMoneyInTheJar();
    void CheckIfTipJarActive();
    void OnAdFinished();
    void AddMoneyToBank();

    /// The notes in the jar, from the bottom up.
    std::vector<Ref<SceneObject>> m_money;
    Ref<AnimatorHelper> m_tipAddedAnimator;
    Ref<Text> m_amountEarned;
    Ref<SceneObject> m_claimButton;
    Ref<Text> m_moneyText;
    Ref<AnimatorHelper> m_tipJarAnimator;
    /// Takes no presses while a pop-up is open.
    Ref<Canvas> m_raycaster;
    Template<> m_moneyRewardFx;

    int m_moneyAmount = 0;
    /// Out of the jar, and not yet in the bank.
    int m_moneyInFlight = 0;

    COMPONENT(TipJar, BaseBehaviour, m_money, m_tipAddedAnimator, m_amountEarned, m_claimButton,
        m_moneyText, m_tipJarAnimator, m_raycaster, m_moneyRewardFx);
    METHODS(ReclaimMoney, ShakeTipJarAnimEvent);
};
