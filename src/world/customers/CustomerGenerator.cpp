/*
 * Decides when people enter the shop and what each one becomes. Routines wait a while, test a
 * condition and then create a customer under this object at a random generation point. The
 * tutorial gates ordinary shoppers and the minigame visitor, so completing its first stage starts
 * their routines afresh. Shoppers are counted against a cap that follows the number of racks, and
 * the count falls again when they report back through ReturnQueueCustomer. VIPs share an in-store
 * flag and a cooldown, which VIPLeft resets.
 */
#include "world/customers/CustomerGenerator.h"

#include "core/facade/Vexmoor.h"
#include "core/lists/ListExtensions.h"
#include "core/time/TimeUtils.h"
#include "framework/upgrades/UpgradeManager.h"
#include "levels/flow/PersistencyManager.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "world/areas/ArcadeIdleAreaController.h"
#include "world/customers/ArcadeIdleCharacter.h"
#include "world/customers/MinigameCustomer.h"
#include "world/customers/QueueCustomer.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/economy/ProjectUpgrades.h"
#include "world/events/GameplayEvents.h"
#include "world/goods/GunRackStations.h"
#include "world/stacks/StackableBank.h"
#include "world/tutorial/ArcadeIdleFTUEManager.h"

using ArcadeIdleGameEnums::FtueStage;
using VXCore::TimeUtils::GetEpochTimeMills;

namespace {

// Reads the settings anew on each call, so a routine that runs for long picks up changed tuning.
const VXZindle::ArcadeIdleCustomerSettings& Settings()
{
    return Vexmoor::GetGameSettings()->brassholtSettings.arcadeIdleCustomerSettings;
}

float ToSeconds(int64_t milliseconds)
{
    return static_cast<float>(milliseconds) / 1000;
}

bool IsOpenForBusiness()
{
    return ArcadeIdleFTUEManager::Instance()->IsFTUEStageComplete(FtueStage::INITIAL_CUSTOMERS);
}

} // namespace

// The points are collected once, before customers are created. Customers become children of the
// same object, so reading the children later would turn shoppers into spawn points. Inactive
// children are left out.
void CustomerGenerator::Init()
{
    m_generationPoints = ListExtensions::VXWhere(
        GetObject()->GetChildren(), [](Ref<SceneObject> child) { return child->IsActive(); });
    GameplayEvents::ArcadeIdleActivated.Subscribe(this, &CustomerGenerator::OnArcadeIdleActivated);
    ArcadeIdleFTUEManager::FTUEComplete.Subscribe(this, &CustomerGenerator::OnFTUEComplete);
    GameplayEvents::SaleTriggeredEvent.Subscribe(this, &CustomerGenerator::OnSaleTriggered);
    m_lastVip = GetEpochTimeMills();
}

void CustomerGenerator::Start()
{
    // Has to be set before the routines start, because SendShoppers ends at once when the flag is
    // false.
    m_canSpawnNewCustomer = IsOpenForBusiness();
    OnArcadeIdleActivated();
    m_lastVip = GetEpochTimeMills();
}

void CustomerGenerator::CheckContent() const
{
    if (GetObject()->GetChildCount() == 0) {
        throw ContentError("it needs a child at which customers appear");
    }
    if (m_characterPrefabs.empty() || m_vipPrefabs.empty()) {
        throw ContentError("it needs a model for shoppers and one for VIPs");
    }
}

// Starts both routines from scratch, since their waits do not outlive the shop being hidden. A
// wait that was under way begins again at its full length.
void CustomerGenerator::OnArcadeIdleActivated()
{
    TryStartCustomerCoroutine();
    TryStartMinigameCoroutine(false);
}

void CustomerGenerator::OnFTUEComplete(FtueStage stage)
{
    if (stage == FtueStage::INITIAL_CUSTOMERS) {
        m_canSpawnNewCustomer = true;
        TryStartMinigameCoroutine(true);
        TryStartCustomerCoroutine();
    }
}

void CustomerGenerator::OnSaleTriggered(bool saleActive)
{
    if (saleActive) {
        StartRoutine(SendSaleVIPs());
    }
}

// Stopping the old routine first keeps two of them from running side by side and doubling the flow
// of shoppers.
void CustomerGenerator::TryStartCustomerCoroutine()
{
    if (IsOpenForBusiness()) {
        StopRoutine(m_queueCustomerCoroutine);
        m_queueCustomerCoroutine = StartRoutine(SendShoppers());
    }
}

void CustomerGenerator::TryStartMinigameCoroutine(bool spawnInstant)
{
    StopRoutine(m_minigameCustomerCoroutine);
    m_minigameCustomerCoroutine = StartRoutine(SendMinigameCustomer(spawnInstant));
}

Routine CustomerGenerator::SendShoppers()
{
    while (m_canSpawnNewCustomer) {
        const auto [shortest, longest] = Settings().timeBetweenShoppingCustomers;
        // The settings are in milliseconds: 3000 and 6000 give a random wait between 3 and 6
        // seconds. The cap and the racks are tested after the wait, so a full shop skips this turn
        // and tries again after the next wait.
        co_await Seconds(Random::Range(ToSeconds(shortest), ToSeconds(longest)));
        if (m_queueCustomerCount < MaxQueueCustomers() && IsThereProductInRack()) {
            GenerateQueueCustomer(m_debugVIPs);
        }
    }
}

Routine CustomerGenerator::SendSaleVIPs()
{
    // The number is fixed when the sale begins; racks added during the rush do not raise it. A VIP
    // already inside takes one of the places: with a count of 3, two more are sent.
    const int count = MaxVIPCustomers();
    for (int sent = m_vipInStore ? 1 : 0; sent < count; ++sent) {
        GenerateQueueCustomer(true);
        co_await Seconds(Random::Range(MIN_SALE_SPAWN_DELAY, MAX_SALE_SPAWN_DELAY));
    }
}

Routine CustomerGenerator::SendMinigameCustomer(bool spawnInstant)
{
    if (!spawnInstant) {
        const float interval = ToSeconds(Settings().timeBetweenMinigameCustomers);
        // The wait comes before the test, so a visitor who is still there costs another whole
        // interval. The routine ends after one attempt and is started again when that visitor
        // leaves.
        do {
            co_await Seconds(interval);
        } while (m_currentMinigameCustomer);
    }
    GenerateMinigameCustomer();
}

bool CustomerGenerator::IsThereProductInRack() const
{
    return std::ranges::any_of(m_racks, [](Ref<GunRackCollectionStation> rack) {
        return rack->GetStackableBank()->GetNumStacked() > 0;
    });
}

int CustomerGenerator::CustomersForExtraRacks() const
{
    // The signed size lets the difference go below zero. With a multiplier of 1.5, 2 base racks
    // and 4 racks the result is 3; with 1 rack it is negative and lowers the shopper cap beneath
    // its base.
    const auto extraRacks = static_cast<float>(std::ssize(m_racks) - Settings().baseRacks);
    return Maths::Saturate<int>(Settings().customerMultiplier * extraRacks);
}

int CustomerGenerator::MaxQueueCustomers() const
{
    return Maths::SaturatingAdd(Settings().baseCustomers, CustomersForExtraRacks());
}

int CustomerGenerator::MaxVIPCustomers() const
{
    return std::min<int>(CustomersForExtraRacks(), Settings().maxSaleVIPs);
}

// The spots are checked before CheckForVip, which may mark a VIP as present; the other way round,
// the mark could stay although nobody was made. A forced VIP skips that check and leaves the flag
// and the cooldown alone.
void CustomerGenerator::GenerateQueueCustomer(bool forceVIP)
{
    if (AIInterestPoint::GetPointCount(AIInterestPoint::Type::GUN_RACK_CUSTOMER) == 0) {
        return;
    }
    const bool isVip = forceVIP || CheckForVip();
    const Template<ArcadeIdleCharacter> model =
        isVip ? GetRandomVIPCharacter() : ListExtensions::GetRandom(m_characterPrefabs);

    const Ref<QueueCustomer> customer = m_customerPrefab.Instantiate(GetObject());
    const Ref<ArcadeIdleCharacter> character = model.Instantiate(customer->GetObject());
    customer->Configure(character);
    customer->SetVIP(isVip);
    if (isVip) {
        character->SetArcadeIdleAnimator();
    }
    PlaceAtGenerationPoint(customer->GetObject());
    ++m_queueCustomerCount;
}

void CustomerGenerator::PlaceAtGenerationPoint(Ref<SceneObject> customer) const
{
    customer->SetPosition(ListExtensions::GetRandom(m_generationPoints)->GetPosition());
}

// The time since the last VIP must exceed the cooldown; being equal is not enough. The flag is set
// here, ahead of the customer's creation, so the caller must go on to create the VIP.
bool CustomerGenerator::CheckForVip()
{
    if (m_vipInStore || GetEpochTimeMills() - m_lastVip <= GetVIPCooldown()
        || !IsOpenForBusiness()) {
        return false;
    }
    const auto areas = ArcadeIdleManager::Instance()->GetArcadeIdleAreaController();
    m_vipInStore = areas->GetNumAreasPurchased() >= MIN_NUM_AREAS_FOR_VIP;
    return m_vipInStore;
}

int64_t CustomerGenerator::GetVIPCooldown() const
{
    return Maths::Saturate<int64_t>(
        VXGameplay::UpgradeManager::Instance()->GetValue(ProjectUpgrades::VIP_POPULARITY));
}

Template<ArcadeIdleCharacter> CustomerGenerator::GetRandomVIPCharacter()
{
    // With three models, the first three calls give three different ones and the fourth clears the
    // list and starts over. CheckContent demands at least one model, so there is something to
    // choose from.
    if (m_usedVIPCharacters.size() >= m_vipPrefabs.size()) {
        m_usedVIPCharacters.clear();
    }
    return m_usedVIPCharacters.emplace_back(
        ListExtensions::GetRandomExcluding(m_vipPrefabs, m_usedVIPCharacters));
}

void CustomerGenerator::VIPLeft()
{
    m_vipInStore = false;
    m_lastVip = GetEpochTimeMills();
}

// Before the first tutorial stage is complete this does nothing and the routine ends;
// OnFTUEComplete then starts it again without the wait.
void CustomerGenerator::GenerateMinigameCustomer()
{
    if (!IsOpenForBusiness()) {
        return;
    }
    InstantiateMinigameCustomer(true);
    if (m_currentMinigameCustomer) {
        PlaceAtGenerationPoint(m_currentMinigameCustomer->GetObject());
        ArcadeIdleFTUEManager::Instance()->StartFTUEStage(FtueStage::MINIGAME_CUSTOMER);
        GameplayEvents::SendNewMinigameCustomerEnteredEvent();
    }
}

void CustomerGenerator::InstantiateMinigameCustomer(bool spawnCurrent)
{
    const Ref<PersistencyManager> persistency = PersistencyManager::Instance();
    const AssetRef<CustomerData> data =
        spawnCurrent ? persistency->GetCurrentCustomerData() : persistency->GetLastCustomerData();
    // Cleared first, so that missing customer data leaves the reference null. Both callers test it
    // before they go on.
    m_currentMinigameCustomer = nullptr;
    if (data) {
        m_currentMinigameCustomer = m_minigameCustomerPrefab.Instantiate(GetObject());
        m_currentMinigameCustomer->Config(data);
    }
}

void CustomerGenerator::SpawnMinigameCustomerToLeave()
{
    InstantiateMinigameCustomer(false);
    if (m_currentMinigameCustomer) {
        m_currentMinigameCustomer->TeleportToTillPoint();
    }
}
