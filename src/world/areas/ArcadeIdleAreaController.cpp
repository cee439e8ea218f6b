/*
 * Sets up each shop area at the start, then opens areas as they are bought. Awake registers the
 * controller and hands out indices; Start prices the areas that have a tuning record and opens,
 * shuts or withdraws each one. A locked area wears the locked material while its own materials are
 * noted here, to be given back when it opens. A purchase saves its flag, restores the floor, opens
 * the area after a punch and refreshes every price spot.
 */
#include "world/areas/ArcadeIdleAreaController.h"

#include "core/facade/Vexmoor.h"
#include "engine/animation/Tweens.h"
#include "engine/render/MeshRenderer.h"
#include "levels/cameras/CameraManager.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "world/areas/ArcadeIdleArea.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/events/GameplayEvents.h"
#include "world/goods/PreFilledCollectionStation.h"

namespace {

constexpr std::string_view UNLOCKED_KEY = "unlocked_areas";
// A share of the visuals' own scale: at scale 2 they are punched by 0.2.
constexpr float PUNCH_MULTI = 0.1f;
constexpr float PUNCH_TIME = 0.3f;
constexpr int PUNCH_VIBRATO = 1;
constexpr int FTUE_UPGRADE_SHOP_SHOW_DELAY = 2000; // milliseconds

const std::vector<VXZindle::ArcadeIdleAreaData>& AreaRecords()
{
    return Vexmoor::GetGameSettings()->brassholtSettings.arcadeIdleAreaSettings.arcadeIdleAreaDatas;
}

// Each price becomes a list holding one cost, so 100 and 250 give two lists of one. No prices give
// no lists, which leaves the stations' costs as they are.
std::vector<ArcadeIdleArea::Costs> ToCosts(
    const std::vector<VXZindle::Price<int64_t>>& prices, const VXArcadeIdle::Currency& currency)
{
    std::vector<ArcadeIdleArea::Costs> costs;
    costs.reserve(prices.size());
    for (const int64_t price : prices) {
        costs.push_back({ { price, currency } });
    }
    return costs;
}

} // namespace

void ArcadeIdleAreaController::Awake()
{
    ArcadeIdleManager::Instance()->SetArcadeIdleAreaController(this);
    m_upgradeShop->SetActive(false);
    // One list for each area; the code that hides and enables areas indexes it unchecked.
    m_visualMeshAndMaterialDatas.resize(m_orderedAreaDatas.size());
    // All at once, as replaying one area's purchase asks every other whether it is open.
    for (int i = 0; i < GetAreaCount(); ++i) {
        m_orderedAreaDatas[i].arcadeIdleArea->Config(i);
    }
}

bool ArcadeIdleAreaController::IsAreaUnlocked(int index) const
{
    // The flag is saved by position, so reordering the areas would hand a player's purchase to
    // another area. `at` throws for an index outside the list.
    return Vexmoor::GetBool(
        UNLOCKED_KEY, m_orderedAreaDatas.at(index).unlockedByDefault, std::to_string(index));
}

int ArcadeIdleAreaController::GetNumAreasPurchased() const
{
    int count = 0;
    for (int i = 0; i < GetAreaCount(); ++i) {
        count += IsAreaUnlocked(i) ? 1 : 0;
    }
    return count;
}

void ArcadeIdleAreaController::InitialiseAreas()
{
    for (int i = 0; i < GetAreaCount(); ++i) {
        // With five areas and three records, areas 0 to 2 are set up and areas 3 and 4 are
        // withdrawn, even if saved as open.
        if (i >= std::ssize(AreaRecords())) {
            HideAreaFromIndex(i);
            // Must come after HideAreaFromIndex, whose DisableArea plays the barrier's idle
            // animation and asks for the price spot.
            m_orderedAreaDatas[i].arcadeIdleArea->ForceHide();
            continue;
        }
        UpdateAreaCostValues(i);
        if (!IsAreaUnlocked(i)) {
            HideAreaFromIndex(i);
            continue;
        }
        EnableAreaFromIndex(i, true);
        // Areas open by default leave the shop off, so its reveal still waits for a bought one.
        if (!m_orderedAreaDatas[i].unlockedByDefault) {
            m_upgradeShop->SetActive(true);
        }
    }
}

void ArcadeIdleAreaController::UpdateAreaCostValues(int areaIndex)
{
    // A copy, as a reference to a list's element does not outlast new remote values. The caller
    // has checked that the record exists.
    const VXZindle::ArcadeIdleAreaData record = AreaRecords()[areaIndex];
    const Ref<ArcadeIdleArea> area = m_orderedAreaDatas[areaIndex].arcadeIdleArea;
    area->SetVendingMachinePrices(ToCosts(record.vendingMachinePrices, m_overrideCurrencyData));
    area->SetRackPrices(ToCosts(record.rackPrices, m_overrideCurrencyData));
    area->SetPurchasePrice({ { record.unlockAreaPrice, m_overrideCurrencyData } });
    // Here the currency precedes the amount; in a cost it follows.
    area->SetMoneyPileValue({ { m_overrideCurrencyData, record.unlockedMoneyPile } });
}

// Meant to run once for each area: a second run would note the locked material as well, and
// restoring in order would end on it.
void ArcadeIdleAreaController::HideAreaFromIndex(int index)
{
    const AreaData& area = m_orderedAreaDatas[index];
    for (const auto& renderer : area.environmentVisuals->GetComponentsInChildren<MeshRenderer>()) {
        m_visualMeshAndMaterialDatas[index].push_back({ renderer, renderer->GetSharedMaterials() });
        renderer->SetSharedMaterials({ m_lockedMaterial });
    }
    area.arcadeIdleArea->DisableArea();
}

void ArcadeIdleAreaController::EnableAreaFromIndex(int index, bool instant)
{
    // An area that was never hidden has nothing noted, so this loop does nothing for it.
    for (const auto& [renderer, materials] : m_visualMeshAndMaterialDatas[index]) {
        renderer->SetSharedMaterials(materials);
    }
    const Ref<ArcadeIdleArea> area = m_orderedAreaDatas[index].arcadeIdleArea;
    if (instant) {
        area->EnableArea(true);
        return;
    }
    const Ref<SceneObject> visuals = m_orderedAreaDatas[index].environmentVisuals;
    // Until the punch ends the area already counts as open, though its racks and collider have not
    // switched yet.
    Tweens::PunchScale(visuals, visuals->GetLocalScale() * PUNCH_MULTI, PUNCH_TIME, PUNCH_VIBRATO,
        1, Bind(area, [area] { area->EnableArea(false); }));
}

void ArcadeIdleAreaController::TryPurchaseArea(int areaIndexToPurchase)
{
    if (!IsAreaUnlocked(areaIndexToPurchase)) {
        // Saved before the loop below, which reads the flag to take this spot away and to offer
        // areas that waited for it.
        Vexmoor::SetBool(UNLOCKED_KEY, true, std::to_string(areaIndexToPurchase));
        EnableAreaFromIndex(areaIndexToPurchase, false);
        if (!m_upgradeShop->IsActive()) {
            RevealUpgradeShop();
            GameplayEvents::SendAreaPurchasedEvent(areaIndexToPurchase);
        }
    }
    for (const AreaData& area : m_orderedAreaDatas) {
        area.arcadeIdleArea->TryShowPurchaseArea();
    }
}

void ArcadeIdleAreaController::RevealUpgradeShop()
{
    // Movement comes back only at the end of ShowUpgradeShop, so the camera's callback has to
    // start that routine.
    GameplayEvents::SendTogglePlayerCanMoveEvent(false);
    CameraManager::Instance()->ForceUseCameraForX(m_upgradeShopFTUECamera,
        FTUE_UPGRADE_SHOP_SHOW_DELAY, Bind(this, [this] { StartRoutine(ShowUpgradeShop()); }));
}

Routine ArcadeIdleAreaController::ShowUpgradeShop()
{
    m_upgradeShop->SetActive(true);
    // The float divisor turns 2000 into 2 seconds and would keep a fraction, such as 2.5 for 2500.
    co_await Seconds(FTUE_UPGRADE_SHOP_SHOW_DELAY / 1000.0f);
    // Also waits out the blend time of the follow camera before the player may move.
    co_await Seconds(CameraManager::Instance()->GetBlendTime(
        CameraManager::CameraType::ARCADE_IDLE_PLAYER_FOLLOW));
    GameplayEvents::SendTogglePlayerCanMoveEvent(true);
}
