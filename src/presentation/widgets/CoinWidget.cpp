/*
 * Keeps a cash label in step with the bank by holding two numbers, the true balance and the one on
 * display. Balance events move the first, and a routine that runs while the widget is enabled
 * draws the second towards it. Enabling reads the balance afresh, since changes are not heard
 * while the widget is disabled.
 */
#include "presentation/widgets/CoinWidget.h"

#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/localisation/MoneyText.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "framework/events/GameCoreEvents.h"

using VXGameCore::GameCoreEvents;

void CoinWidget::OnEnable()
{
    // The speed is a divisor in `CountToValue`: zero would divide by zero, and a negative one
    // would count away from the balance.
    m_valueInterpSpeed = std::max(m_valueInterpSpeed, 1);
    SetMoneyText();
    StartRoutine(CountToValue());
    GameCoreEvents::MoneyValueChanged.Subscribe(this, &CoinWidget::HandleMoneyEarned);
}

void CoinWidget::OnDisable()
{
    // `OnEnable` starts a new routine each time, so the old one must end here or two would count
    // at once.
    StopAllRoutines();
    GameCoreEvents::MoneyValueChanged.Unsubscribe(this, &CoinWidget::HandleMoneyEarned);
}

void CoinWidget::SetMoneyText()
{
    SetValue(VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->FetchCurrentMoney(), false);
}

void CoinWidget::SetValue(int64_t newValue, bool animate)
{
    if (!animate) {
        m_followValue = newValue;
    } else if (newValue != m_value) {
        m_followValue = m_value;
    }
    m_value = newValue;
    SetMoney();
}

void CoinWidget::HandleMoneyEarned(
    int64_t newAmount, const std::string& currencyID, int64_t /*diffAmount*/)
{
    // The racks' stacks of goods are balances of the bank too, each under an id of its own, while
    // the cash is "" or, on the server bank, the reward currency.
    if (VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->IsDefaultCurrency(currencyID)) {
        SetValue(newAmount, true);
    }
}

Routine CoinWidget::CountToValue()
{
    while (true) {
        if (const int64_t rest = Maths::SaturatingSubtract(m_value, m_followValue); rest != 0) {
            const int64_t step = rest / m_valueInterpSpeed;
            // Integer division gives 0 once less than the divisor is left, so the step is then one
            // unit towards the balance. At speed 4, a rest of 10 moves by 2, and a rest of -3 by
            // -1.
            m_followValue += step != 0 ? step : std::clamp<int64_t>(rest, -1, 1);
            TickHaptics();
            SetMoney();
        }
        co_await Seconds(m_valueDelay);
    }
}

void CoinWidget::TickHaptics()
{
    if (!m_hapticsEnabled) {
        return;
    }
    m_hapticTimer += Time::Delta();
    if (m_hapticTimer >= m_timeBetweenHaptics) {
        Vexmoor::TriggerHaptics(m_hapticType);
        // Taking off one interval, not resetting to zero, carries the excess over to the next
        // tick.
        m_hapticTimer -= m_timeBetweenHaptics;
    }
}

void CoinWidget::SetMoney()
{
    m_currentMoney->SetText(m_localised
            ? VXCore::MoneyText(m_followValue)
            : m_currencyPrefix + std::to_string(m_followValue) + m_currencySuffix);
}
