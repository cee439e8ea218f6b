/*
 * Runs a button that sells one kind of upgrade, for money or, while an offer stands, for watching
 * a rewarded video. `Start` may make that offer, and `UpdateUI` then draws the price, level, hint
 * and look. A press goes by `m_costType` to `CoinPurchase` or `VideoPurchase`; a video that pays
 * sets it back to `MONEY`. Prices, levels and limits come from the upgrade manager, while saved
 * counters decide when hints and videos appear. A small component beside the button records each
 * offer for analytics, and the group staggers the buttons' shaking.
 */
#include "framework/upgrades/UpgradeButton.h"

#include "analytics/schemas/GameSchemas.h"
#include "core/animation/AnimatorHelper.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/stats/UseStatsManager.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "framework/events/GameCoreEvents.h"
#include "framework/upgrades/UpgradeManager.h"

namespace VXGameplay {
namespace {

using VXCore::Zuvadiri;
using VXGameCore::GameCoreEvents;

Ref<VXGameCore::BaseBank> Bank()
{
    return Zuvadiri::GameCore()->Bank().BaseBank();
}

Ref<UpgradeManager> Manager()
{
    return UpgradeManager::Instance();
}

} // namespace

void InGameRVOfferedAnalyticsButton::Awake()
{
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->OnClick().Subscribe(this, &InGameRVOfferedAnalyticsButton::OnClicked);
    }
}

// Opens the event and keeps its key; the details are filled in when the component is destroyed,
// because only then is it settled whether the offer was accepted.
void InGameRVOfferedAnalyticsButton::Start()
{
    const auto event = std::make_shared<VXAnalytics::GenericEvent>();
    event->SetEventName(EVENT_NAME);
    m_evKey = Zuvadiri::Analytics()->AddEventWithKey(event);
}

void InGameRVOfferedAnalyticsButton::OnDestroy()
{
    // Without a key or an analytics service there is no event to close.
    if (m_evKey < 0 || !Zuvadiri::Analytics()) {
        return;
    }
    const auto analytics = Zuvadiri::Analytics();
    const auto event = analytics->GetOrJoinEventWithKey<VXAnalytics::GenericEvent>(m_evKey);
    event->SetEventName(EVENT_NAME);
    event->SetStringParam(0, m_offerReward);
    event->SetStringParam(1, m_adLocation);
    event->SetBoolParam(0, m_accepted);
    analytics->CloseEventWithKey<VXAnalytics::GenericEvent>(m_evKey);
}

void UpgradeButton::Awake()
{
    GameCoreEvents::MoneyValueChanged.Subscribe(this, &UpgradeButton::OnMoneyChanged);
    GameCoreEvents::GameStarted.Subscribe(this, &UpgradeButton::OnGameStarted);
    m_animatorHelper = GetComponent<AnimatorHelper>();
    // Inactive children are searched too, so a button that is hidden at this point is still found.
    m_button = GetComponentInChildren<Button>(Inactive::INCLUDE);
}

void UpgradeButton::OnDestroy()
{
    GameCoreEvents::MoneyValueChanged.Unsubscribe(this, &UpgradeButton::OnMoneyChanged);
    GameCoreEvents::GameStarted.Unsubscribe(this, &UpgradeButton::OnGameStarted);
}

void UpgradeButton::Start()
{
    if (!Manager()->GetCostAdLocation(m_upgradeType).empty()) {
        TrySetUpVideoReward();
    }
    if (m_nameText) {
        m_nameText->SetText(Manager()->GetName(m_upgradeType));
    }
    if (Bank()->CanAfford(m_upgradeCost)) {
        SetCounter(AFFORD_KEY, GetCounter(AFFORD_KEY) + 1);
    }
    SetOrder();
    UpdateUI();
    m_started = true;
}

void UpgradeButton::OnEnable()
{
    // Until `Start` has finished, the first drawing is left to it. Later enables redraw, since
    // money or level may have changed meanwhile.
    if (m_started) {
        UpdateUI();
    }
}

int64_t UpgradeButton::Money() const
{
    return Bank()->FetchCurrentMoney();
}

int UpgradeButton::GetCounter(const char* key) const
{
    return Vexmoor::GetInt(key, 0, m_upgradeType);
}

void UpgradeButton::SetCounter(const char* key, int value) const
{
    Vexmoor::SetInt(key, value, m_upgradeType);
}

void UpgradeButton::Play(std::string_view animation, Callback onFinished) const
{
    if (m_animatorHelper) {
        m_animatorHelper->Play(animation, std::move(onFinished));
    } else {
        // Without an animator the callback runs at once, so that work chained to the end of an
        // animation, such as the refresh after a press, still happens.
        CallIfSet(onFinished);
    }
}

bool UpgradeButton::IsAtLevelCap() const
{
    return Manager()->IsAtLevelCap(m_upgradeType);
}

// Counts the starts in a row at which the upgrade was too dear, and offers a video once they reach
// the target. With a target of 3, the first two only raise the counter and the third makes the
// offer. A negative target turns offers off.
void UpgradeButton::TrySetUpVideoReward()
{
    const auto stats = Zuvadiri::Core()->GetUseStats();
    // Missing stats count as no plays, so a required number above 0 then holds the offer back.
    if ((stats ? stats->GetNumberOfPlaysThisBoot() : 0)
            < Manager()->GetGamesPlayedThisBootForVideoReward(m_upgradeType)
        || IsAtLevelCap()) {
        return;
    }
    // Fetched here because `UpdateUI`, which otherwise refreshes the cost, comes later in `Start`.
    m_upgradeCost = Manager()->GetCost(m_upgradeType);
    if (Money() >= m_upgradeCost) {
        // One start with enough money breaks the row, and the count begins again.
        SetCounter(UNAFFORD_KEY, 0);
        return;
    }
    const int unaffordable = GetCounter(UNAFFORD_KEY) + 1;
    SetCounter(UNAFFORD_KEY, unaffordable);
    const int target = Manager()->GetCantAffordVideoRewardTarget(m_upgradeType);
    if (target < 0 || unaffordable < target) {
        return;
    }
    OfferVideo();
}

void UpgradeButton::OfferVideo()
{
    Play(ANIM_RV);
    m_costType = CostType::VIDEO;
    if (m_button) {
        // Lack of money may have switched the button off, but a video costs none.
        m_button->SetInteractable(true);
    }
    // On the object of the button, whose click it hears as the offer taken.
    const Ref<SceneObject> holder = OfferHolder();
    // An offer that already stands keeps its component, so repeating the call does not record a
    // second one.
    if (!holder->GetComponent<InGameRVOfferedAnalyticsButton>()) {
        const auto offer = holder->AddComponent<InGameRVOfferedAnalyticsButton>();
        offer->SetOfferReward(OFFER_PREFIX + m_upgradeType);
        offer->SetAdLocation(Manager()->GetCostAdLocation(m_upgradeType));
    }
}

// Adding the analytics component and finding it again both go through here, so they agree on the
// object.
Ref<SceneObject> UpgradeButton::OfferHolder() const
{
    return m_button ? m_button->GetObject() : GetObject();
}

void UpgradeButton::UpdateUI()
{
    const auto manager = Manager();
    const int level = manager->GetLevel(m_upgradeType);
    m_upgradeCost = manager->GetCost(m_upgradeType, level);
    if (m_costText) {
        m_costText->SetText(manager->GetCostFormatted(m_upgradeType, level));
    }
    if (m_valueText) {
        m_valueText->SetText(manager->GetValueFormatted(m_upgradeType, level));
    }
    if (m_levelText) {
        // Levels count from 0 but are shown from 1.
        m_levelText->SetText(Vexmoor::GetLocalisedText(m_levelFormat, { level + 1 }));
    }

    const bool isAtCap = IsAtLevelCap();
    if (m_FTUEUpgradeArrow) {
        const int attempts = GetCounter(AFFORD_KEY);
        const int target = manager->GetAttemptsWhilstAvailableBeforeUpgradeHint(m_upgradeType);
        // Below the cap and with enough money there are two ways to a hint: the upgrade was
        // affordable at `target` starts since the last purchase, or it has never been bought. With
        // a target of 3, a player who has bought it before sees no hint at 2 starts and sees it at
        // 3. A target of -1 leaves only the second way. When the target is reached during a video
        // offer, the hint stays as it was.
        if (isAtCap || Money() < m_upgradeCost) {
            EnableUpgradeHint(false);
        } else if (target != -1 && attempts >= target) {
            if (m_costType != CostType::VIDEO) {
                EnableUpgradeHint(true);
            }
        } else {
            EnableUpgradeHint(!Vexmoor::GetBool(PURCHASED_KEY, false, m_upgradeType));
        }
    }

    // The cap goes before any price. A video offer below the cap matches neither branch, so a
    // refresh does not disable its button or replace its animation.
    if (isAtCap) {
        SetMaxLevelVisual();
    } else if (m_costType == CostType::MONEY) {
        const bool canAfford = Bank()->FetchCurrentMoney(m_currencyID) >= m_upgradeCost;
        if (m_button) {
            m_button->SetInteractable(canAfford);
        }
        Play(canAfford ? ANIM_DEFAULT : ANIM_DISABLED);
    }
}

void UpgradeButton::EnableUpgradeHint(bool enable)
{
    const auto manager = Manager();
    // The manager is told first, because the blocker below depends on its answer about all the
    // hints, this one included.
    manager->SetUpgradeHintActive(m_upgradeType, enable);
    if (m_FTUEUpgradeArrow) {
        m_FTUEUpgradeArrow->SetActive(enable);
    }
    if (m_uiBlocker && manager->GetForceUpdateOnHint(m_upgradeType)) {
        m_uiBlocker->SetActive(manager->AreAllHintsActive());
    }
}

void UpgradeButton::SetMaxLevelVisual()
{
    const std::string max = Vexmoor::GetLocalisedText("UpgradeButtons.Max");
    if (m_levelText) {
        m_levelText->SetText(max);
    }
    if (m_costText) {
        m_costText->SetText(max);
    }
    if (m_button) {
        m_button->SetInteractable(false);
    }
    Play(ANIM_MAXED);
}

// Compares with the stored `m_upgradeCost`, so after an upgrade `UpdateUI` has to run first to
// bring in the next level's price.
void UpgradeButton::SetToDefaultState()
{
    Play(Money() < m_upgradeCost ? ANIM_DISABLED : ANIM_DEFAULT);
}

void UpgradeButton::SetOrder()
{
    // A negative order leaves the button at its place among its siblings.
    if (const int order = Manager()->GetOrder(m_upgradeType); order >= 0) {
        GetObject()->SetSiblingIndex(order);
    }
}

void UpgradeButton::OnPressed()
{
    if (m_costType == CostType::VIDEO) {
        VideoPurchase();
    } else {
        CoinPurchase();
    }
    StartRoutine(PressAfterAFrame());
}

Routine UpgradeButton::PressAfterAFrame()
{
    // The purchase may already have started an animation in this frame; the pressed one is started
    // a frame later, so that it follows.
    co_await NextFrame();
    Play(ANIM_PRESSED, Bind(this, [this] {
        // For a money price this also brings back the resting animation.
        UpdateUI();
        // A video that did not pay leaves the offer standing.
        if (m_costType == CostType::VIDEO) {
            Play(ANIM_RV);
        }
    }));
}

void UpgradeButton::CoinPurchase()
{
    // The cap is tested first, so that at the cap `Purchase` is not reached and no money is taken.
    if (IsAtLevelCap() || !Bank()->Purchase(m_upgradeCost, m_currencyDescription, m_currencyID)) {
        if (m_button) {
            m_button->SetInteractable(false);
        }
        return;
    }
    Vexmoor::PlayOneShotSFX(Zuvadiri::Audio()->AudioSoundList().UpgradeButton, 1, 2, 1);
    SetCounter(AFFORD_KEY, 0);
    SpawnPressVFX();
    Manager()->Upgrade(m_upgradeType, false, m_currencyID, 1);
    SetCounter(UNAFFORD_KEY, 0);
    // Set before `UpdateUI`, which reads it to decide about the first-purchase hint.
    if (!Vexmoor::GetBool(PURCHASED_KEY, false, m_upgradeType)) {
        Vexmoor::SetBool(PURCHASED_KEY, true, m_upgradeType);
    }
    // Loads the price of the new level, on which the rest of the method relies. With 100 coins and
    // a price of 60, 40 are left; if the next level costs 80, the button goes to its disabled look
    // and a video may be offered.
    UpdateUI();
    if (IsAtLevelCap()) {
        SetMaxLevelVisual();
        return;
    }
    SetToDefaultState();
    if (Money() < m_upgradeCost && Manager()->GetFreeUpgradeAfterUpgrading(m_upgradeType)
        && RandomVideoRewardChance() && !Manager()->GetCostAdLocation(m_upgradeType).empty()) {
        OfferVideo();
    }
}

bool UpgradeButton::RandomVideoRewardChance() const
{
    // The draw starts at 0, so a chance of 0 never succeeds.
    return Random::Range(0, UpgradeManager::MAX_CHANCE_FREE_UPGRADE)
        < Manager()->GetFreeUpgradeAfterUpgradingChance(m_upgradeType);
}

// Grants nothing itself. The upgrade waits for `OnVideoSuccess`, and until then `m_costType` stays
// `VIDEO`.
void UpgradeButton::VideoPurchase()
{
    Vexmoor::ShowRewardAd(Manager()->GetCostAdLocation(m_upgradeType),
        Bind(this, &UpgradeButton::OnVideoSuccess), Bind(this, &UpgradeButton::AdFailed));
}

void UpgradeButton::OnVideoSuccess()
{
    if (const auto offer = OfferHolder()->GetComponent<InGameRVOfferedAnalyticsButton>()) {
        // Removed at once, so that a later `OfferVideo` does not take this component for a
        // standing offer and skip its own.
        offer->RemoveImmediately();
    }
    SetCounter(UNAFFORD_KEY, 0);
    // The level may have reached the cap since the offer was made.
    if (!IsAtLevelCap()) {
        Manager()->Upgrade(m_upgradeType, true, m_currencyID, 1);
    }
    // Has to come before `UpdateUI`, which draws the affordable or disabled look only for `MONEY`.
    m_costType = CostType::MONEY;
    UpdateUI();
    if (!IsAtLevelCap()) {
        SetToDefaultState();
    }
    SpawnPressVFX();
}

void UpgradeButton::OnGameStarted()
{
    if (!Manager()->GetAdPersists(m_upgradeType) && m_costType == CostType::VIDEO) {
        // Clears only the count towards the next offer; the one on show keeps its cost type.
        SetCounter(UNAFFORD_KEY, 0);
    }
}

void UpgradeButton::SpawnPressVFX()
{
    if (m_onPressVFX) {
        const Ref<SceneObject> effect =
            m_onPressVFX.Instantiate(m_button ? m_button->GetObject() : GetObject());
        effect->SetActive(true);
        effect->Destroy(VFX_PRESS_SPAWN_TIME);
    }
}

void UpgradeButton::SetWaveAnimParams(int index, float waveButtonDelay, float waveDelay)
{
    m_index = index;
    // Ends the earlier loop, which has no end of its own; otherwise a second call would leave two
    // of them shaking the button.
    StopRoutine(m_shaking);
    m_shaking = StartRoutine(ShakeAnimation(waveButtonDelay, waveDelay));
}

Routine UpgradeButton::ShakeAnimation(float waveButtonDelay, float waveDelay)
{
    // This offset is waited for once and then carries through all the waves. With a button delay
    // of 0.1 and a wave delay of 3, button 0 is due at 3 and 6 seconds, button 2 at 3.2 and 6.2.
    co_await Seconds(waveButtonDelay * static_cast<float>(m_index));
    while (true) {
        co_await Seconds(waveDelay);
        // Checked at each wave, so the shaking begins and stops as the money changes.
        if (Money() >= m_upgradeCost) {
            Play(ANIM_SHAKE, Bind(this, [this] { Play(ANIM_DEFAULT); }));
        }
    }
}

void UpgradeButtonGroup::Start()
{
    int index = 0;
    for (const Ref<SceneObject>& child : GetObject()->GetChildren()) {
        if (!child->IsActive()) {
            continue;
        }
        if (const auto button = child->GetComponent<UpgradeButton>()) {
            // The index rises only for active children that have an `UpgradeButton`, so hidden or
            // other children leave no gap in the wave.
            button->SetWaveAnimParams(index++, m_waveButtonDelay, m_waveDelay);
        }
    }
}

} // namespace VXGameplay
