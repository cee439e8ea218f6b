#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/haptics/HapticType.h"

class Text;

/// Shows the player's cash, and counts up or down to each new balance while it is switched on.
class CoinWidget : public BaseBehaviour {
public:
    static constexpr std::string_view MONEY_FORMAT = "Generic.MoneyFormat";

    void OnEnable() override;
    void OnDisable() override;

    /// Shows the bank's balance at once.
    void SetMoneyText();
    /// A count that is under way completes at once, and the new one starts from there.
    void SetValue(int64_t newValue, bool animate);

private:
    void HandleMoneyEarned(int64_t newAmount, const std::string& currencyID, int64_t diffAmount);
    Routine CountToValue();
    void TickHaptics();
    void SetMoney();

    Ref<Text> m_currentMoney;
    std::string m_currencySuffix;
    std::string m_currencyPrefix = "$";
    /// Each step covers what is left divided by this.
    int m_valueInterpSpeed = 4;
    float m_valueDelay = 0.03f;
    bool m_hapticsEnabled = false;
    float m_timeBetweenHaptics = 0.2f;
    HapticType m_hapticType = HapticType::LIGHT;
    /// Uses `MONEY_FORMAT` in place of the prefix and the suffix.
    bool m_localised = false;

    float m_hapticTimer = 0;
    int64_t m_value = 0;
    /// What is on display.
    int64_t m_followValue = 0;

    COMPONENT(CoinWidget, BaseBehaviour, m_currentMoney, m_currencySuffix, m_currencyPrefix,
        m_valueInterpSpeed, m_valueDelay, m_hapticsEnabled, m_timeBetweenHaptics, m_hapticType,
        m_localised);
    METHODS(SetMoneyText);
};
