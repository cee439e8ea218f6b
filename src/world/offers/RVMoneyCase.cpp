/*
 * Shows a case of money at one of the registered places and pays it out for a video. The manager
 * waits out the cooldown and picks a place at random. Entering that place fixes the value and
 * makes the offer; the reward pays it, hides the box and starts the next wait.
 */
#include "world/offers/RVMoneyCase.h"

#include "core/animation/AnimatorHelper.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/lists/ListExtensions.h"
#include "core/time/TimeUtils.h"
#include "framework/bank/BaseBank.h"
#include "presentation/popups/PopUpWorldSpace.h"
#include "settings/tuning/ZindleGameSettings.h"

using VXCore::TimeUtils::GetEpochTimeMills;

namespace {

const VXZindle::ArcadeIdleAreaSettings& Settings()
{
    return Vexmoor::GetGameSettings()->brassholtSettings.arcadeIdleAreaSettings;
}

} // namespace

int64_t RVMoneyCase::GetMoneyCaseValue()
{
    const auto stations = static_cast<float>(Vexmoor::GetInt("num_stations_purchased", 1));
    const auto base = static_cast<float>(Settings().moneyCaseBaseValue);
    // With a multiplier of 0.5, 4 stations and a base of 100 this is 0.5 * 4 * 100 + 100 = 300,
    // which a maximum of 250 would then cut to 250.
    const int value = Maths::RoundToInt(Settings().moneyCaseMultiplier * stations * base + base);
    return std::min<int64_t>(value, Settings().moneyCaseMaxValue);
}

void RVMoneyCase::Awake()
{
    m_animatorHelper = m_box->GetComponent<AnimatorHelper>();
}

void RVMoneyCase::OnEnable()
{
    MoneyCaseManager::Instance()->RegisterCase(this);
}

void RVMoneyCase::OnDisable()
{
    // The base class removes the open pop-up here.
    Super::OnDisable();
    // The manager may be gone first when the scene is torn down.
    if (MoneyCaseManager::Exist()) {
        MoneyCaseManager::Instance()->UnregisterCase(this);
    }
}

void RVMoneyCase::EnableCase()
{
    m_box->SetActive(true);
    m_animatorHelper->Play(ANIM_CASHBOX_INTRO);
}

void RVMoneyCase::OnTriggerEnter(Ref<Collider> /*other*/)
{
    if (IsShowing()) {
        // Stored, not worked out again in RVWatched, as the station count could change before the
        // payout.
        m_moneyCaseValue = GetMoneyCaseValue();
        const auto popUp = MakeOffer(PopUpMoneyCase::PATH, Bind(this, &RVMoneyCase::RVWatched));
        popUp.As<PopUpMoneyCase>()->SetMoneyCaseValue(m_moneyCaseValue);
    }
}

void RVMoneyCase::RVWatched()
{
    VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->AddMoney(m_moneyCaseValue, "money_case");
    m_box->SetActive(false);
    MoneyCaseManager::Instance()->SetCaseActive(false);
}

void MoneyCaseManager::SetCaseActive(bool active)
{
    m_caseActive = active;
    // Init comes through here too, so the first case also waits a full cooldown.
    m_lastSpawned = GetEpochTimeMills();
}

void MoneyCaseManager::Update()
{
    if (m_caseActive || GetEpochTimeMills() - m_lastSpawned <= Settings().moneyCaseCooldown) {
        return;
    }
    // With no place to pick, the wait is not restarted and the next frame tries again.
    if (const Ref<RVMoneyCase> moneyCase = ListExtensions::GetRandom(m_cases)) {
        moneyCase->EnableCase();
        SetCaseActive(true);
    }
}
