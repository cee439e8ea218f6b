/*
 * Works the till. The selling station's beat pays every requirement with a cost on its own,
 * doubled for a VIP. The till component around it is manned by the player's interaction or by a
 * bought cashier, a purchase it looks for on waking and after each upgrade. Produced then plays
 * the cashier's pay clip and spawns a notification with the amount.
 */
#include "world/goods/TiltProductionStation.h"

#include "core/animation/AnimatorHelper.h"
#include "engine/base/Random.h"
#include "framework/upgrades/UpgradeManager.h"
#include "world/economy/ProjectUpgrades.h"
#include "world/events/GameplayEvents.h"
#include "world/widgets/PayNotification.h"

using namespace VXArcadeIdle;
using VXGameplay::UpgradeManager;

namespace {

constexpr float CROSSFADE = 0.1f;

} // namespace

// Each requirement is paid separately, so one call can sell several kinds of goods. A VIP passes
// factor 2 instead of 1.
void SellingProductionStation::TryToProduce()
{
    for (const auto& requirement : GetProductionStationData().productionRequirements) {
        if (requirement.HasCost()) {
            PayAndProduce(requirement, m_isVIP ? VIP_FACTOR_MULTI : 1);
        }
    }
}

void TiltProductionStation::Awake()
{
    m_sellingProductionStation = GetComponent<SellingProductionStation>();
    // Hidden before CheckCashier runs below. The other way round, a cashier bought earlier would
    // be switched off again.
    m_cashierAssistant->GetObject()->SetActive(false);
    UpgradeManager::UpgradeUpgraded.Subscribe(this, &TiltProductionStation::UpgradeUpgraded);
    GameplayEvents::ArcadeIdleActivated.Subscribe(
        this, &TiltProductionStation::GameplayEvents_OnArcadeIdleActivated);
    CheckCashier();
}

void TiltProductionStation::OnDestroy()
{
    UpgradeManager::UpgradeUpgraded.UnsubscribeAll(this);
    GameplayEvents::ArcadeIdleActivated.UnsubscribeAll(this);
}

void TiltProductionStation::CheckCashier()
{
    constexpr std::string_view CASHIER = ProjectUpgrades::UPGRADE_CASHIER_PURCHASE_1;
    const Ref<UpgradeManager> upgrades = UpgradeManager::Instance();
    // This runs after every upgrade, whichever it was. The flag lets the handover happen once, so
    // later upgrades do not restart the idle.
    if (m_cashierPurchased || !upgrades->IsRegistered(CASHIER) || upgrades->GetLevel(CASHIER) < 1) {
        return;
    }
    m_cashierPurchased = true;
    m_tiltTigger->SetActive(false);
    m_cashierAssistant->GetObject()->SetActive(true);
    PlayCashierIdle(0);
}

void TiltProductionStation::PlayCashierIdle(float crossFade)
{
    // Relies on Range leaving out its upper bound: with three idles the index must be 0, 1 or 2.
    const std::string_view idle =
        m_idleAnims[Random::Range(0, static_cast<int>(m_idleAnims.size()))];
    m_cashierAssistant->Play(idle, {}, 0, false, crossFade);
}

void TiltProductionStation::StartInteraction(
    Ref<Station> /*station*/, Ref<StationInteractor> /*interactor*/)
{
    m_playerActivated = true;
}

void TiltProductionStation::StopInteraction(
    Ref<Station> /*station*/, Ref<StationInteractor> /*interactor*/)
{
    m_playerActivated = false;
}

void TiltProductionStation::SetIsCustomerVIP(bool isVIP)
{
    // The flag lives in two places: here it picks the notification, in the selling station the
    // factor. Set both together, or a doubled sale could show the normal notification.
    m_isCustomerVIP = isVIP;
    m_sellingProductionStation->SetIsVIP(isVIP);
}

void TiltProductionStation::Produced(
    const ProductionStationData& /*data*/, const Currency& /*currencyData*/, int64_t amountProduced)
{
    if (m_cashierPurchased) {
        // The pay clip hands over to a fresh random idle when it ends.
        m_cashierAssistant->Play(ANIM_ARCADEIDLE_PAY,
            Bind(this, [this] { PlayCashierIdle(CROSSFADE); }), 0, false, CROSSFADE);
    }
    InstantiatePayNotification(amountProduced);
}

void TiltProductionStation::InstantiatePayNotification(int64_t amountProduced)
{
    const Ref<PayNotification> notification =
        (m_isCustomerVIP ? m_vipPayNotification : m_normalPayNotification)
            .Instantiate(m_payNotificationParent);
    const Ref<SceneObject> object = notification->GetObject();
    // The random shift keeps notifications that follow quickly from covering each other exactly.
    object->SetPosition(object->GetPosition() + Random::InsideUnitSphere());
    notification->ConfigAndPlayNotification(amountProduced);
}

void TiltProductionStation::GameplayEvents_OnArcadeIdleActivated()
{
    for (const Ref<StackableBank>& bank : m_stackableBanks) {
        bank->ForceReloadStack();
    }
}
