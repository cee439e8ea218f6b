#pragma once

#include "framework/screens/Screen.h"

class EarningsQTE;
class Text;

/// Closes a level: it shows the earnings, lets the needle multiply them, pays them into the bank
/// and leads back to the shop. A game that stops before they are collected shows it again at its
/// next start.
class LevelCompleteScreen : public VXUserInterface::Screen {
public:
    static constexpr float COLLECT_FX_TIME = 1.5f;

    void Start() override;
    /// For the screen of a level finished in an earlier run, which counted its play then. Call it
    /// before the screen starts.
    void ShowAgain() { m_isShownAgain = true; }

    /// Pays each time that it is called, so the buttons go through the needle, which locks them.
    void Collect() { StartRoutine(CollectCO()); }

private:
    void EarningsQTEFinished(int64_t earnings, int multiplier);
    Routine CollectCO();
    static void DuringFade();

    Ref<Text> m_moneyEarnedText;
    Ref<SceneObject> m_moneyRewardFx;
    Ref<EarningsQTE> m_earningsQTE;

    int m_moneyEarned = 0;
    bool m_isShownAgain = false;

    COMPONENT(LevelCompleteScreen, VXUserInterface::Screen, m_moneyEarnedText, m_moneyRewardFx,
        m_earningsQTE);
    METHODS(Collect);
};
