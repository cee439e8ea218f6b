/*
 * Collects customers' tips in a capped jar and pays them out through a reward ad. Money passes
 * through three places: the saved jar amount, m_moneyInFlight while the payout is delayed, and the
 * bank. Tips, settings updates and claims all end in CheckMoneyInTheJar, which redraws the jar
 * from the current amount. The jar can be switched off by settings, so code that animates or
 * starts a delay first asks whether the object is active.
 */
#include "world/tips/TipJar.h"

#include "ads/game/AdLocations.h"
#include "core/animation/AnimatorHelper.h"
#include "core/events/UIEvents.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/localisation/MoneyText.h"
#include "core/popups/PopUpBase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "framework/screens/ScreenManager.h"
#include "framework/timing/CoroutineUtils.h"
#include "settings/remote/GameSettingsEvents.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "world/events/GameplayEvents.h"

namespace {

constexpr std::string_view MONEY_KEY = "tip_jar_money";
constexpr int JAR_SOUND_CHANNEL = 3;
constexpr int PAYMENT_PULSES = 15;
constexpr float PAYMENT_PULSE_INTERVAL = 0.1f;

// Read afresh on each call, so updated settings apply without anything being copied here.
const VXZindle::TipJarSettings& Settings()
{
    return Vexmoor::GetGameSettings()->brassholtSettings.tipJarSettings;
}

// A base of 50 with a modifier of 10 gives 80 at level 3. Saturating arithmetic keeps extreme
// settings from wrapping round to a negative amount.
int ForCurrentLevel(int base, int levelModifier)
{
    return Maths::SaturatingAdd(
        base, Maths::SaturatingMultiply(Vexmoor::CurrentLevel(), levelModifier));
}

void PlayJarSound(const VXCore::AudioClipReference& clip)
{
    Vexmoor::PlaySFX(clip, 0, true, false, {}, JAR_SOUND_CHANNEL);
}

} // namespace

int TipJar::GetMaxMoney()
{
    return ForCurrentLevel(Settings().maxMoneyBase, Settings().maxMoneyLevelModifier);
}

void TipJar::Awake()
{
    GameplayEvents::CustomerLeftTip.Subscribe(this, &TipJar::OnCustomerLeftTip);
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
        this, &TipJar::OnGameSettingsUpdated);
    VXCore::UIEvents::PopUpShown.Subscribe(this, &TipJar::OnPopUpShown);

    m_moneyAmount = Vexmoor::GetInt(MONEY_KEY, 0);
    // The event reports only later changes, so the present number of popups is applied by hand.
    OnPopUpShown(VXCore::PopUpBase::NumPopupsActive());
    // This needs the saved amount loaded above, and comes last because it may switch the object
    // off.
    OnGameSettingsUpdated();
}

void TipJar::OnEnable()
{
    // It may have filled while it was off the screen. Its animators are switched on after it.
    StartRoutine(CoroutineUtils::WaitFrames(1, Bind(this, &TipJar::CheckMoneyInTheJar)));
}

void TipJar::OnApplicationFocus(bool hasFocus)
{
    // The jar was already emptied when the claim began, so money still waiting for its delay
    // exists only in memory. It is banked and saved now in case the app does not come back.
    if (!hasFocus && m_moneyInFlight > 0) {
        AddMoneyToBank();
        Vexmoor::Save();
    }
}

void TipJar::OnCustomerLeftTip()
{
    IncreaseTipMoney();
    CheckMoneyInTheJar();
}

void TipJar::OnGameSettingsUpdated()
{
    CheckMoneyInTheJar();
    CheckIfTipJarActive();
}

void TipJar::OnPopUpShown(int activePopups)
{
    if (m_raycaster) {
        // The jar takes touches only while no popup is open.
        m_raycaster->SetReceivesPointers(activePopups == 0);
    }
}

void TipJar::CheckIfTipJarActive()
{
    GetObject()->SetActive(Settings().rvTipJarOn);
}

void TipJar::IncreaseTipMoney()
{
    if (!Settings().rvTipJarOn || m_moneyAmount >= GetMaxMoney()) {
        return;
    }
    const int tip =
        ForCurrentLevel(Settings().moneyEarnedBase, Settings().moneyEarnedLevelModifier);
    // The last tip is cut to fit: with 95 in a jar of 100, a tip of 10 leaves 100, though the
    // label still shows the full 10.
    SetMoneyAmount(std::min(GetMaxMoney(), Maths::SaturatingAdd(m_moneyAmount, tip)));
    m_amountEarned->SetText("+" + VXCore::MoneyText(tip));
    if (IsActiveAndEnabled()) {
        m_tipAddedAnimator->Play(ANIM_TIP_VALUE_INTRO);
    }
    Vexmoor::PlaySFX(VXCore::Zuvadiri::Audio()->AudioSoundList().tipJarMoneyAdded);
}

void TipJar::SetMoneyAmount(int amount)
{
    m_moneyAmount = amount;
    Vexmoor::SetInt(MONEY_KEY, amount);
}

void TipJar::CheckMoneyInTheJar()
{
    const bool isOn = Settings().rvTipJarOn;
    m_moneyText->SetText(VXCore::MoneyText(m_moneyAmount));
    m_claimButton->SetActive(isOn && m_moneyAmount > 0);

    const float fill =
        Maths::Divide(static_cast<float>(m_moneyAmount), static_cast<float>(GetMaxMoney()));
    // Each piece appears once the fill passes its share. With 5 pieces the thresholds are 0, 0.2,
    // 0.4, 0.6 and 0.8, so a half-full jar shows three. The comparison is strict, which leaves an
    // empty jar with none.
    for (size_t i = 0; i < m_money.size(); ++i) {
        m_money[i]->SetActive(
            isOn && fill > static_cast<float>(i) / static_cast<float>(m_money.size()));
    }
    // An inactive jar skips its animation; the check that OnEnable schedules catches up later.
    if (IsActiveAndEnabled()) {
        m_tipJarAnimator->Play(
            m_moneyAmount < GetMaxMoney() ? ANIM_TIP_JAR_BASE : ANIM_TIP_JAR_SHAKE);
    }
}

void TipJar::ShakeTipJarAnimEvent()
{
    PlayJarSound(VXCore::Zuvadiri::Audio()->AudioSoundList().tipJarFull);
}

void TipJar::ReclaimMoney()
{
    if (Settings().rvTipJarOn && m_moneyAmount > 0) {
        // Nothing leaves the jar yet; the amount is read in OnAdFinished, so tips that arrive in
        // the meantime are paid out as well.
        Vexmoor::ShowRewardAd(
            AdLocations::Reward::TIP_JAR_PRESSED, Bind(this, &TipJar::OnAdFinished));
    }
}

void TipJar::OnAdFinished()
{
    if (const auto screen = VXUserInterface::ScreenManager::Instance()->GetCurrentScreen()) {
        m_moneyRewardFx.Instantiate(screen->GetObject())->SetPosition(GetObject()->GetPosition());
    }
    // Adding, not assigning, keeps an earlier claim whose delay is still running. The first delay
    // to end pays both, and the second finds nothing left.
    m_moneyInFlight += m_moneyAmount;
    SetMoneyAmount(0);
    if (IsActiveAndEnabled()) {
        StartRoutine(CoroutineUtils::Delay(PAYMENT_DELAY, Bind(this, [this] {
            Vexmoor::TriggerHapticsBurst(PAYMENT_PULSES, PAYMENT_PULSE_INTERVAL, HapticType::LIGHT);
            AddMoneyToBank();
        })));
    } else {
        // With the jar inactive there is no delayed routine, so the money is banked at once.
        AddMoneyToBank();
    }
    GameplayEvents::SendTipJarButtonPressed();
    CheckMoneyInTheJar();
    PlayJarSound(VXCore::Zuvadiri::Audio()->AudioSoundList().tipJarMoneyCollected);
}

void TipJar::AddMoneyToBank()
{
    if (m_moneyInFlight > 0) {
        // The exchange zeroes the amount before the bank is called, so a payout already made on
        // losing focus is not repeated when the delay ends.
        VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->AddMoney(
            std::exchange(m_moneyInFlight, 0));
    }
}
