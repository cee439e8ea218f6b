/*
 * Shows one currency's balance as text and counts toward a new balance in steps. Two numbers drive
 * it: m_value is the target and m_followValue is what the text shows. The bank's money event moves
 * the target through SetValue, and the per-frame UpdateVisuals closes the gap through
 * CountOneStep. m_audioPlayed stays set from the first step until the tally sound has been
 * stopped, so it also marks a count that still has to be wound up.
 */
#include "framework/widgets/CoinWidget.h"

#include "core/animation/AnimatorHelper.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/facade/LocalisationAccess.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "framework/events/GameCoreEvents.h"

using VXCore::Zuvadiri;
using VXGameCore::GameCoreEvents;

namespace VXUserInterface {

void CoinWidget::Awake()
{
    SetTextReference();
    GameCoreEvents::MoneyValueChanged.Subscribe(this, &CoinWidget::HandleMoneyEarned);
    GameCoreEvents::BankVisibilityToggleEvent.Subscribe(
        this, &CoinWidget::OnBankVisibilityToggleEvent);
}

void CoinWidget::SetTextReference()
{
    m_textComponent = m_currentMoney ? m_currentMoney->GetComponent<Text>() : Ref<Text>();
}

void CoinWidget::OnEnable()
{
    // The speed is a divisor in CountOneStep: 0 would divide by zero, and a negative one would
    // step away from the target.
    m_valueInterpSpeed = std::max(m_valueInterpSpeed, 1);
    SetMoneyText();
}

void CoinWidget::OnDestroy()
{
    GameCoreEvents::MoneyValueChanged.UnsubscribeAll(this);
    GameCoreEvents::BankVisibilityToggleEvent.UnsubscribeAll(this);
}

void CoinWidget::SetValue(int64_t newValue, bool animate)
{
    if (!animate) {
        m_followValue = newValue;
    } else if (newValue != m_value) {
        // The old target becomes the starting point: while 40 is shown on the way to 100, a new
        // 150 makes the count go on from 100. An unchanged target leaves a running count alone.
        m_followValue = m_value;
    }
    m_value = newValue;
    SetMoney();
}

void CoinWidget::SetCurrencyID(std::string currency)
{
    m_currencyID = std::move(currency);
    SetMoneyText();
}

void CoinWidget::SetMoneyText()
{
    SetValue(Zuvadiri::GameCore()->Bank().BaseBank()->FetchCurrentMoney(m_currencyID), false);
}

std::string CoinWidget::GetFormattedMoneyText() const
{
    if (m_localised) {
        return ToText(m_followValue, Zuvadiri::Localisation()->GetLocalisedString(MONEY_FORMAT));
    }
    return m_currencyPrefix + ToText(m_followValue) + m_currencySuffix;
}

void CoinWidget::SetMoney()
{
    if (m_textComponent) {
        m_textComponent->SetText(GetFormattedMoneyText());
    }
}

void CoinWidget::HandleMoneyEarned(
    int64_t newAmount, const std::string& currencyID, int64_t /*diffAmount*/)
{
    if (currencyID == m_currencyID) {
        SetValue(newAmount, true);
    }
}

void CoinWidget::OnBankVisibilityToggleEvent(const std::string& currencyID, bool visibility)
{
    if (currencyID == m_currencyID && m_animatorHelper) {
        m_animatorHelper->Play(visibility ? ANIM_VISIBLE : ANIM_HIDDEN);
    }
}

void CoinWidget::UpdateVisuals()
{
    // Once the numbers meet, one more pass is needed while the flag is set, to stop the tally
    // sound.
    if (m_paused || (m_value == m_followValue && !m_audioPlayed)) {
        return;
    }
    m_delayTimer += Time::Delta();
    if (m_delayTimer < m_valueDelay) {
        return;
    }
    m_delayTimer = 0;

    if (m_value != m_followValue) {
        CountOneStep();
    } else {
        m_audioPlayed = false;
        Zuvadiri::Audio()->Stop(VXCore::AudioManager::CHANNEL_SFX);
    }
}

void CoinWidget::CountOneStep()
{
    const bool countsUp = m_value > m_followValue;
    if (!std::exchange(m_audioPlayed, true)) {
        const auto& sounds = Zuvadiri::Audio()->AudioSoundList();
        if (const auto& tally = countsUp ? sounds.CoinWidgetTallyUp : sounds.CoinWidgetTallyDown) {
            Zuvadiri::Audio()->PlaySFX(tally);
        }
    }
    // With 100 to go and a speed of 4 the steps are 25, 18, 14 and so on. With less than 4 to go
    // the division gives 0, and a step of 1 takes over, so the count ends exactly on the target.
    // The saturating subtraction keeps a huge gap from overflowing.
    const int64_t step = Maths::SaturatingSubtract(m_value, m_followValue) / m_valueInterpSpeed;
    const int64_t leastStep = countsUp ? 1 : -1;
    m_followValue += step != 0 ? step : leastStep;
    DoHaptics();
    SetMoney();
}

void CoinWidget::DoHaptics()
{
    if (!m_hapticsEnabled) {
        return;
    }
    m_hapticTimer += Time::Delta();
    if (m_hapticTimer >= m_timeBetweenHaptics) {
        Zuvadiri::Haptics()->Trigger(m_hapticType);
        // Taking off the interval, instead of resetting to 0, carries the excess into the next
        // tick.
        m_hapticTimer -= m_timeBetweenHaptics;
    }
}

} // namespace VXUserInterface
