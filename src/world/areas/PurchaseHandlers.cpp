/*
 * Carries out what follows a purchase and keeps the one-time effects to the first run. Each
 * subclass plays its effects while the saved flag is still unset, then calls the base
 * `OnPurchase`, which reports the purchase, sets the flag and saves. That order matters: after the
 * base call `IsPurchased` answers true, and a first purchase can no longer be told from a replay.
 * `KeepPurchase` uses the same flag the other way round, to complete a spot again.
 */
#include "world/areas/PurchaseHandlers.h"

#include "ads/game/AdLocations.h"
#include "analytics/schemas/GameSchemas.h"
#include "core/audio/ProjectAudioChannels.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/facade/Zuvadiri.h"
#include "engine/base/Strings.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/economy/EconomyManager.h"
#include "world/events/GameplayEvents.h"

using namespace VXArcadeIdle;

namespace {

constexpr char EVENT_NAME[] = "idle_purchase";
constexpr std::string_view PURCHASED_KEY = "station_purchased";
constexpr std::string_view STOCKED_KEY = "starting_value_given";

void PlayFanfare(const VXCore::AudioClipReference& clip)
{
    Vexmoor::PlaySFX(clip, 0, true, false, {}, ProjectAudioChannels::SPECIAL_FX);
}

} // namespace

void ArcadeIdlePurchaseHandler::Awake()
{
    GetPurchasableStation()->CostUpdated.Subscribe(this, &ArcadeIdlePurchaseHandler::OnCostUpdated);
}

void ArcadeIdlePurchaseHandler::OnDestroy()
{
    // Reads the field and not the getter, so that teardown starts no search for a spot that was
    // never looked up.
    if (m_purchasableStation) {
        m_purchasableStation->CostUpdated.UnsubscribeAll(this);
    }
}

Ref<PurchasableStation> ArcadeIdlePurchaseHandler::GetPurchasableStation() const
{
    // Looked up on first use and then kept, so it also works for calls that come before `Awake`.
    if (!m_purchasableStation) {
        m_purchasableStation = GetComponentInChildren<PurchasableStation>(Inactive::INCLUDE);
    }
    return m_purchasableStation;
}

std::string ArcadeIdlePurchaseHandler::GetPurchaseClientID() const
{
    return GetPurchasableStation()->GetStackableBank()->ClientId();
}

void ArcadeIdlePurchaseHandler::KeepPurchase()
{
    const Ref<PurchasableStation> station = GetPurchasableStation();
    // Runs at start and after each cost change, so a spot that already counts as completed must be
    // passed over.
    if (!station->IsPurchaseCompleted() && IsPurchased()) {
        station->PurchaseActions(false);
    }
}

bool ArcadeIdlePurchaseHandler::IsPurchased() const
{
    return Vexmoor::GetBool(PURCHASED_KEY, false, GetPurchaseClientID());
}

void ArcadeIdlePurchaseHandler::OnPurchase()
{
    if (!IsPurchased()) {
        SendPurchaseEvent();
        Vexmoor::SetBool(PURCHASED_KEY, true, GetPurchaseClientID());
        Vexmoor::Save();
    }
}

// The event is closed as soon as it is added, since it marks a moment and not a span. Parameters
// are told apart by slot: integers hold level and stage, strings the lower-cased purchase type and
// the payment bank's ID.
void ArcadeIdlePurchaseHandler::SendPurchaseEvent() const
{
    const auto& progress = VXCore::Zuvadiri::GameCore()->ProgressManager();
    const auto event = std::make_shared<VXAnalytics::GenericEvent>();
    event->SetEventName(EVENT_NAME);
    event->SetIntParam(0, progress.GetCurrentLevel());
    event->SetIntParam(1, progress.GetCurrentStage());
    event->SetStringParam(0, Strings::ToLower(EnumName(GetPurchaseType())));
    event->SetStringParam(1, GetPurchaseClientID());

    const int key = VXCore::Zuvadiri::Analytics()->AddEventWithKey(event);
    VXCore::Zuvadiri::Analytics()->CloseEventWithKey<VXAnalytics::GenericEvent>(key);
}

void GunRackPurchaseHandler::Awake()
{
    Super::Awake();
    GameplayEvents::SaleTriggeredEvent.Subscribe(this, &GunRackPurchaseHandler::OnSaleTriggered);
}

void GunRackPurchaseHandler::OnDestroy()
{
    Super::OnDestroy();
    GameplayEvents::SaleTriggeredEvent.UnsubscribeAll(this);
}

void GunRackPurchaseHandler::OnPurchase()
{
    // The manager hears of this rack once per object, replay or not, while the saved count below
    // grows only with a first purchase. `std::exchange` answers the old value, so a second call
    // skips the registration.
    if (!std::exchange(m_isCounted, true)) {
        EconomyManager::Instance()->RegisterRackPurchased();
    }
    if (!IsPurchased()) {
        Vexmoor::ShowInterstitialAd(AdLocations::Ints::INTERSTITIAL_UNLOCKING_RACK);
        PlayFanfare(VXCore::Zuvadiri::Audio()->AudioSoundList().arcadeIdleRackPurchased);
        Vexmoor::IncrementAndSetInt(EconomyManager::RACK_COUNT_KEY, 1);
        TryFillRack();
    }
    Super::OnPurchase();
}

void GunRackPurchaseHandler::TryFillRack()
{
    // The flag is stored under the ID of the rack's own bank, not that of the bank which takes the
    // payments.
    const std::string& rackId = m_depositStation->GetStackableBank()->ClientId();
    if (!Vexmoor::GetBool(STOCKED_KEY, false, rackId)) {
        ReStockRack();
        Vexmoor::SetBool(STOCKED_KEY, true, rackId);
    }
}

void GunRackPurchaseHandler::ReStockRack()
{
    const Ref<StackableBank> rack = m_depositStation->GetStackableBank();
    // Adds just the free room: with a limit of 12 and 5 stacked it adds 7, and for a full rack the
    // amount is 0.
    rack->AddCurrency(ArcadeIdleManager::Instance()->GunCurrencyData(),
        rack->GetStackLimit() - rack->GetNumStacked());
}

void GunRackPurchaseHandler::OnSaleTriggered(bool isSaleActive)
{
    if (isSaleActive) {
        ReStockRack();
    }
}

void VendingMachinePurchaseHandler::OnPurchase()
{
    if (!IsPurchased()) {
        PlayFanfare(VXCore::Zuvadiri::Audio()->AudioSoundList().arcadeIdleRackPurchased);
    }
    Super::OnPurchase();
}

void NewAreaUnlockPurchaseHandler::OnPurchase()
{
    // An area opened in an earlier run comes back without its fanfare.
    if (!IsPurchased()) {
        Vexmoor::ShowInterstitialAd(AdLocations::Ints::INTERSTITIAL_UNLOCKING_FLOOR);
        PlayFanfare(VXCore::Zuvadiri::Audio()->AudioSoundList().arcadeIdleNewAreaUnlocked);
    }
    Super::OnPurchase();
}
