#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/haptics/HapticType.h"

class AnimatorHelper;
class SceneObject;
class Text;

namespace VXUserInterface {

/// Shows the balance of one currency, and counts toward each new one with a tally sound and haptic
/// ticks. Whenever it is switched on it shows the bank's balance at once.
class CoinWidget : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_HIDDEN = "Hidden";
    static constexpr std::string_view ANIM_VISIBLE = "Visible";
    static constexpr std::string_view MONEY_FORMAT = "Generic.MoneyFormat";

    void Awake() override;
    void OnEnable() override;
    void Update() override { UpdateVisuals(); }
    void OnDestroy() override;

    /// A count that is under way first jumps to its end.
    void SetValue(int64_t newValue, bool animate);
    void SetCurrencyID(std::string currency);
    void Pause(bool pauseState) { m_paused = pauseState; }
    /// Shows the bank's balance, without counting.
    void SetMoneyText();

protected:
    virtual std::string GetFormattedMoneyText() const;
    virtual void SetMoney();

    /// The number that is shown.
    int64_t m_followValue = 0;

private:
    void HandleMoneyEarned(int64_t newAmount, const std::string& currencyID, int64_t diffAmount);
    void OnBankVisibilityToggleEvent(const std::string& currencyID, bool visibility);
    /// Finds the text on `m_currentMoney`, a UI or a world text alike.
    void SetTextReference();
    void UpdateVisuals();
    void CountOneStep();
    void DoHaptics();

    std::string m_currencyID;
    /// The object whose text shows the balance.
    Ref<SceneObject> m_currentMoney;
    std::string m_currencyPrefix;
    std::string m_currencySuffix;
    /// The localised number pattern, in place of the prefix and the suffix.
    bool m_localised = false;
    /// A step covers one part in this many of what is left.
    int m_valueInterpSpeed = 4;
    /// Seconds between steps.
    float m_valueDelay = 0.03f;
    Ref<AnimatorHelper> m_animatorHelper;
    bool m_hapticsEnabled = false;
    float m_timeBetweenHaptics = 0.2f;
    HapticType m_hapticType = HapticType::LIGHT;

    /// The number to reach.
    int64_t m_value = 0;
    float m_delayTimer = 0;
    float m_hapticTimer = 0;
    bool m_audioPlayed = false;
    bool m_paused = false;
    Ref<Text> m_textComponent;

    COMPONENT(CoinWidget, BaseBehaviour, m_currencyID, m_currentMoney, m_currencyPrefix,
        m_currencySuffix, m_localised, m_valueInterpSpeed, m_valueDelay, m_animatorHelper,
        m_hapticsEnabled, m_timeBetweenHaptics, m_hapticType);
};

} // namespace VXUserInterface
