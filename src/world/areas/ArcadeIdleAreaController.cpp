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
constexpr float PUNCH_MULTI = 0.1f;
constexpr float PUNCH_TIME = 0.3f;
constexpr int PUNCH_VIBRATO = 1;
constexpr int FTUE_UPGRADE_SHOP_SHOW_DELAY = 2000; // milliseconds

const std::vector<VXZindle::ArcadeIdleAreaData>& AreaRecords()
{
    return Vexmoor::GetGameSettings()->brassholtSettings.arcadeIdleAreaSettings.arcadeIdleAreaDatas;
}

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
    m_visualMeshAndMaterialDatas.resize(m_orderedAreaDatas.size());
    // All at once, as replaying one area's purchase asks every other whether it is open.
    for (int i = 0; i < GetAreaCount(); ++i) {
        m_orderedAreaDatas[i].arcadeIdleArea->Config(i);
    }
}

bool ArcadeIdleAreaController::IsAreaUnlocked(int index) const
{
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
        if (i >= std::ssize(AreaRecords())) {
            StoreMeshRenderersForArea(i);
            HideAreaFromIndex(i);
            m_orderedAreaDatas[i].arcadeIdleArea->ForceHide();
            continue;
        }
        UpdateAreaCostValues(i);
        if (!IsAreaUnlocked(i)) {
            StoreMeshRenderersForArea(i);
            HideAreaFromIndex(i);
            continue;
        }
        EnableAreaFromIndex(i, true);
        if (!m_orderedAreaDatas[i].unlockedByDefault) {
            m_upgradeShop->SetActive(true);
        }
    }
}

void ArcadeIdleAreaController::UpdateAreaCostValues(int areaIndex)
{
    const Ref<ArcadeIdleArea> area = m_orderedAreaDatas[areaIndex].arcadeIdleArea;
    area->SetVendingMachinePrices(GetCostArrayForVendingMachines(areaIndex));
    area->SetRackPrices(GetCostArrayForAreaRacks(areaIndex));
    area->SetPurchasePrice(GetAreaPurchaseCost(areaIndex));
    area->SetMoneyPileValue(GetAreaPrefilledValue(areaIndex));
}

const VXZindle::ArcadeIdleAreaData& ArcadeIdleAreaController::GetValidArcadeIdleAreaData(
    int desiredIndex)
{
    const auto& records = AreaRecords();
    return records.at(std::min<size_t>(desiredIndex, records.size() - 1));
}

std::vector<ArcadeIdleArea::Costs> ArcadeIdleAreaController::GetCostArrayForAreaRacks(
    int areaIndex) const
{
    return ToCosts(GetValidArcadeIdleAreaData(areaIndex).rackPrices, m_overrideCurrencyData);
}

std::vector<ArcadeIdleArea::Costs> ArcadeIdleAreaController::GetCostArrayForVendingMachines(
    int areaIndex) const
{
    return ToCosts(
        GetValidArcadeIdleAreaData(areaIndex).vendingMachinePrices, m_overrideCurrencyData);
}

ArcadeIdleArea::Costs ArcadeIdleAreaController::GetAreaPurchaseCost(int areaIndex) const
{
    return { { GetValidArcadeIdleAreaData(areaIndex).unlockAreaPrice, m_overrideCurrencyData } };
}

std::vector<PreFilledCurrencyData> ArcadeIdleAreaController::GetAreaPrefilledValue(
    int areaIndex) const
{
    return { { m_overrideCurrencyData, GetValidArcadeIdleAreaData(areaIndex).unlockedMoneyPile } };
}

void ArcadeIdleAreaController::StoreMeshRenderersForArea(int index)
{
    const Ref<SceneObject> visuals = m_orderedAreaDatas[index].environmentVisuals;
    for (const auto& renderer : visuals->GetComponentsInChildren<MeshRenderer>()) {
        m_visualMeshAndMaterialDatas[index].push_back({ renderer, renderer->GetSharedMaterials() });
    }
}

void ArcadeIdleAreaController::HideAreaFromIndex(int index)
{
    for (const auto& stored : m_visualMeshAndMaterialDatas[index]) {
        stored.meshRenderer->SetSharedMaterials({ m_lockedMaterial });
    }
    m_orderedAreaDatas[index].arcadeIdleArea->DisableArea();
}

void ArcadeIdleAreaController::ShowAreaWithUnlockedMaterials(int index)
{
    for (const auto& [renderer, materials] : m_visualMeshAndMaterialDatas[index]) {
        renderer->SetSharedMaterials(materials);
    }
}

void ArcadeIdleAreaController::EnableAreaFromIndex(int index, bool instant)
{
    const Ref<ArcadeIdleArea> area = m_orderedAreaDatas[index].arcadeIdleArea;
    EnableEnvironmentVisualsForIndex(
        index, instant, Bind(area, [area, instant] { area->EnableArea(instant); }));
}

void ArcadeIdleAreaController::EnableEnvironmentVisualsForIndex(
    int index, bool showInstant, Callback tweenCompleteCallback)
{
    ShowAreaWithUnlockedMaterials(index);
    if (showInstant) {
        CallIfSet(tweenCompleteCallback);
        return;
    }
    const Ref<SceneObject> visuals = m_orderedAreaDatas[index].environmentVisuals;
    Tweens::PunchScale(visuals, visuals->GetLocalScale() * PUNCH_MULTI, PUNCH_TIME, PUNCH_VIBRATO,
        1, std::move(tweenCompleteCallback));
}

void ArcadeIdleAreaController::TryPurchaseArea(int areaIndexToPurchase)
{
    if (!IsAreaUnlocked(areaIndexToPurchase)) {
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
    GameplayEvents::SendTogglePlayerCanMoveEvent(false);
    CameraManager::Instance()->ForceUseCameraForX(m_upgradeShopFTUECamera,
        FTUE_UPGRADE_SHOP_SHOW_DELAY,
        Bind(this, &ArcadeIdleAreaController::OnFinishedEnabledFTUEUpgradeShop));
}

void ArcadeIdleAreaController::OnFinishedEnabledFTUEUpgradeShop()
{
    m_upgradeShop->SetActive(true);
    StartRoutine(ShowUpgradeShop());
}

Routine ArcadeIdleAreaController::ShowUpgradeShop()
{
    co_await Seconds(FTUE_UPGRADE_SHOP_SHOW_DELAY / 1000.0f);
    co_await OnFinishedFTUEUpgradeShopShowDelay();
}

Routine ArcadeIdleAreaController::OnFinishedFTUEUpgradeShopShowDelay()
{
    co_await Seconds(CameraManager::Instance()->GetBlendTime(
        CameraManager::CameraType::ARCADE_IDLE_PLAYER_FOLLOW));
    GameplayEvents::SendTogglePlayerCanMoveEvent(true);
}
