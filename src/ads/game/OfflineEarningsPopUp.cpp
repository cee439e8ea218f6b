/*
 * Turns time away into a sum of money, shows it and pays it in up to two parts. Open creates the
 * pop-up and Configure works out the amount and chooses between the earnings buttons and the
 * continue button. A press on either goes through Collect, which pays the single amount and
 * closes; a finished video then pays the remainder through a static function. A static flag shared
 * by all instances keeps Open from showing a second one.
 */
#include "ads/game/OfflineEarningsPopUp.h"

#include "analytics/schemas/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "framework/upgrades/UpgradeManager.h"

namespace VXGameplay {
namespace {

using ButtonType = VideoEarningsButtons::ButtonTypePressed;
using VXCore::Zuvadiri;

void Pay(int64_t amount)
{
    Zuvadiri::GameCore()->Bank().BaseBank()->AddMoney(
        amount, OfflineEarningsPopUp::OFFLINE_EARNINGS_DESCRIPTION, "collect");
}

} // namespace

void OfflineEarningsPopUp::Open(const OfflineEarnings& due)
{
    if (IsShowing()) {
        return;
    }
    if (const Ref<OfflineEarningsPopUp> popUp =
            ShowPopup<OfflineEarningsPopUp>(std::string(TEMPLATE))) {
        popUp->Configure(due.seconds, due.earningsPerMinute, due.buttonSettings);
    }
}

void OfflineEarningsPopUp::Awake()
{
    s_isShowing = true;
}

void OfflineEarningsPopUp::OnDestroy()
{
    s_isShowing = false;
    PopUpBase::OnDestroy();
}

void OfflineEarningsPopUp::Configure(int time, float earningsPerMinute,
    const VXZindle::VideoRewardButtonSettings* videoRewardButtonSettings)
{
    const int perMinute = Maths::RoundToInt(static_cast<double>(earningsPerMinute));
    // Seconds are cut to whole minutes and a negative time counts as 0. At 12.4 a minute, 150
    // seconds give 12 * 2 = 24, and 59 seconds give 0.
    m_amount = Maths::SaturatingMultiply(perMinute, std::max(time, 0) / 60);
    if (m_amountUI) {
        m_amountUI->SetText(m_symbol + ToText(m_amount, m_earnedAmountFormat));
    }
    s_isShowing = true;
    // Videos need both the settings and the buttons; if either is missing, the continue button
    // takes over.
    const bool offersVideos = videoRewardButtonSettings && m_earningsButtons;
    if (m_earningsButtons) {
        m_earningsButtons->GetObject()->SetActive(offersVideos);
    }
    if (m_continueButton) {
        m_continueButton->SetActive(!offersVideos);
    }
    if (offersVideos) {
        // The amount is captured by value because the success callback may run after the pop-up is
        // gone.
        m_earningsButtons->Config(m_amount, *videoRewardButtonSettings,
            Bind(this, &OfflineEarningsPopUp::OnButtonSelection),
            [amount = m_amount](
                ButtonType button, int mult) { OnVideoSuccess(amount, button, mult); });
    }
}

void OfflineEarningsPopUp::OnButtonSelection(ButtonType /*buttonType*/)
{
    // This runs at the press, before any video starts, so the single amount is paid even if the
    // video fails.
    Collect();
}

void OfflineEarningsPopUp::OnContinueButtonPressed()
{
    Collect();
    RecordInteraction(ButtonType::COLLECT, m_amount);
}

void OfflineEarningsPopUp::Collect()
{
    // A second press while the pop-up is closing must not pay again.
    if (IsClosing()) {
        return;
    }
    UpgradeManager::Instance()->ResetOfflineTime();
    Pay(m_amount);
    Close(true);
    s_isShowing = false;
}

void OfflineEarningsPopUp::OnVideoSuccess(int amount, ButtonType buttonType, int mult)
{
    // Collect has already paid the amount once. For 100 tripled, this adds 100 * 2 = 200; for a
    // plain collect it adds 0. The cast comes first so that the product is computed in 64 bits.
    Pay(static_cast<int64_t>(amount) * (mult - 1));
    // The record holds the full total, 300 in that case, not just the part paid here.
    RecordInteraction(buttonType, Maths::SaturatingMultiply(mult, amount));
}

void OfflineEarningsPopUp::RecordInteraction(ButtonType buttonType, int amount)
{
    using Schema = VXAnalytics::PlayerInteractionSchema;
    const Schema::InteractionAction action = buttonType == ButtonType::DOUBLE
        ? Schema::InteractionAction::DOUBLE
        : buttonType == ButtonType::TRIPLE ? Schema::InteractionAction::TRIPLE
                                           : Schema::InteractionAction::COLLECT;
    Zuvadiri::Analytics()->AddEvent(Schema(PLAYER_INTERACTION_SCHEMA, action, amount));
}

} // namespace VXGameplay
