#include "levels/selling/SellingMinigame.h"

#include "ads/game/AdLocations.h"
#include "analytics/game/MinigameAnalytics.h"
#include "core/audio/ProjectAudioChannels.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/lists/ListExtensions.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "framework/customisation/ObjectCustomisationEvents.h"
#include "framework/customisation/ObjectCustomisationManager.h"
#include "framework/outline/MeshOutline.h"
#include "framework/timing/CoroutineUtils.h"
#include "levels/cameras/TransitionManager.h"
#include "levels/characters/CustomerController.h"
#include "levels/characters/CustomisationMaterialSwapper.h"
#include "levels/data/ConfigParams.h"
#include "levels/flow/GameManager.h"
#include "levels/flow/LevelManager.h"
#include "levels/flow/PersistencyManager.h"
#include "levels/selling/SellingItemController.h"
#include "levels/vip/VIPManager.h"
#include "presentation/selling/SellingStatsPanel.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "world/economy/EconomyManager.h"
#include "world/events/GameplayEvents.h"

namespace {

using CameraType = CameraManager::CameraType;
using Outcome = StageCompleteAnalytics::Outcome;
using VXGameplay::ObjectCustomisationEvents;

constexpr float CHEER_TIME = 1;

const VXCore::AudioSoundList& Sounds()
{
    return VXCore::Zuvadiri::Audio()->AudioSoundList();
}

const SellingSettingsBlock& Tuning()
{
    return ConfigParams::Instance()->sellingSettingsBlock;
}

Ref<VirtualCamera> CameraOf(CameraType type)
{
    return CameraManager::Instance()->GetCamera(type);
}

bool IsLookingAtShelves()
{
    const Ref<CameraManager> cameras = CameraManager::Instance();
    return cameras->ActiveCamera() == CameraOf(CameraType::SELLING_SHELVES)
        && !cameras->ActiveBrain()->IsBlending();
}

void Highlight(Ref<SellingItemController> item, bool isOn)
{
    item->StatsPanel()->SetVisible(isOn);
    item->SetOutlineVisibility(isOn);
}

} // namespace

void SellingMinigame::Awake()
{
    Minigame::Awake();
    ObjectCustomisationEvents::ObjectCustomisationScreenShown.Subscribe(
        this, &SellingMinigame::OnCustomisationScreenShown);
    const auto* settings = Vexmoor::GetGameSettings();
    m_hasSkinShop = settings && settings->brassholtSettings.sellingSettings.gameSkinShopOn;
}

void SellingMinigame::OnDestroy()
{
    Minigame::OnDestroy();
    // A stage that is quit halfway resumes with the VIP whom the player has accepted.
    if (PersistencyManager::Exist() && !Engine::Get().IsQuitting()) {
        PersistencyManager::Instance()->SetVIPCustomerData(nullptr);
    }
    ObjectCustomisationEvents::ObjectCustomisationScreenShown.Unsubscribe(
        this, &SellingMinigame::OnCustomisationScreenShown);
}

void SellingMinigame::Start()
{
    m_itemController->GetObject()->GetParent()->SetActive(false);
    m_itemController->SetData(nullptr);
    CameraManager::Instance()->EnableCamera(CameraType::SELLING_COUNTER);
    ProcessStageData();
    PersistencyManager::Instance()->SetRewardPrice(0);

    const Ref<VirtualCamera> counter = CameraOf(CameraType::SELLING_COUNTER);
    m_savedStartFov = counter->GetFieldOfView();
    counter->SetFieldOfView(Tuning().startCameraFov);
}

void SellingMinigame::StartMinigame()
{
    Minigame::StartMinigame();
    if (PersistencyManager::Instance()->VIPCustomerData()) {
        CameraManager::Instance()->EnableCamera(CameraType::SELLING_COUNTER);
        ProcessStageData();
    }
    StartRoutine(RestoreFieldOfView());
}

Routine SellingMinigame::RestoreFieldOfView()
{
    co_await Seconds(Tuning().fovTransitionDelay);
    // With a VIP the view has moved on to the shelves by now, so this is not the active camera.
    const Ref<VirtualCamera> counter = CameraOf(CameraType::SELLING_COUNTER);
    co_await CoroutineUtils::LerpFloat(counter->GetFieldOfView(), m_savedStartFov,
        Tuning().fovTransitionTime, Bind(counter, &VirtualCamera::SetFieldOfView),
        { .ease = Tuning().animationEase });
}

AssetRef<SellingStageData> SellingMinigame::FindStageData()
{
    if (const AssetRef<VIPCustomerData> vip = PersistencyManager::Instance()->VIPCustomerData()) {
        return VIPManager::Instance()->VipSellingStageData(vip);
    }
    return std::dynamic_pointer_cast<SellingStageData>(
        LevelManager::Instance()->CurrentStageData());
}

void SellingMinigame::ProcessStageData()
{
    ProcessCustomStageData(FindStageData());
}

void SellingMinigame::ProcessCustomStageData(const AssetRef<StageData>& stageData)
{
    m_stageData = std::dynamic_pointer_cast<SellingStageData>(stageData);
    m_customerController->SetData(m_stageData ? m_stageData->customerData : nullptr);
    if (!m_stageData) {
        return;
    }

    const int price = EconomyManager::Instance()->GetWeaponPriceForLevel();
    const size_t count = std::min(m_stageData->shopItems.size(), m_sellingItemControllers.size());
    for (size_t i = 0; i < count; ++i) {
        const AssetRef<ShopItemData>& item = m_stageData->shopItems[i];
        const bool isRight = CheckIsRightItem(*item, *m_stageData->customerData);
        const int wrongPrice =
            Maths::Saturate<int>(item->priceModifier * static_cast<float>(price));
        m_sellingItemControllers[i]->ConfigPanel(isRight, isRight ? price : wrongPrice);
        m_sellingItemControllers[i]->SetData(item);
    }
}

bool SellingMinigame::CheckIsRightItem(const ShopItemData& item, const SellingCustomerData& wish)
{
    const auto isMet = [&item](const StatMinMax& required) {
        const std::optional<int> value = item.TryGetStatValue(required.statType);
        return value && required.IsInRange(*value);
    };
    return item.shopItemType == wish.shopItemType && std::ranges::all_of(wish.statsRequired, isMet);
}

void SellingMinigame::Update()
{
    if (!IsLookingAtShelves()) {
        return;
    }
    const Ref<SellingItemController> focused = FindFocusedItem();
    if (std::exchange(m_focusedItem, focused) != focused) {
        ShowFocus();
    }
}

Ref<SellingItemController> SellingMinigame::FindFocusedItem() const
{
    const auto distanceOf = [](Ref<SellingItemController> item) {
        return GetAbsCenteredViewPoint(item->GetObject());
    };
    const auto nearest = std::ranges::min_element(m_sellingItemControllers, {}, distanceOf);
    const bool isInFocus =
        nearest != m_sellingItemControllers.end() && distanceOf(*nearest) <= FOCUS_ITEM_THRESHOLD;
    return isInFocus ? *nearest : nullptr;
}

float SellingMinigame::GetAbsCenteredViewPoint(Ref<SceneObject> object)
{
    return std::abs(Camera::Main()->WorldToViewportPoint(object->GetPosition()).x - 0.5f);
}

void SellingMinigame::ShowFocus()
{
    const Ref<SceneObject> target = m_focusedItem ? m_focusedItem->GetObject() : nullptr;
    const Ref<VirtualCamera> closeUp = CameraOf(CameraType::SELLING_ITEM_CLOSEUP);
    closeUp->SetLookAt(target);
    closeUp->SetFollow(target);

    if (m_focusedItem && !m_focusedItem->IsRejected()) {
        Vexmoor::TriggerHaptics(HapticType::LIGHT);
        Vexmoor::PlayOneShotSFX(Sounds().gunHighlighted);
    }
    for (const Ref<SellingItemController> item : m_sellingItemControllers) {
        if (!item->IsRejected()) {
            Highlight(item, item == m_focusedItem);
        }
    }
}

bool SellingMinigame::TrySellFocusedItem()
{
    const bool isRight = m_focusedItem->IsCorrect();
    FeedbackAnalytics::SendEvent(FeedbackAnalytics::Feedback::gun_offer, isRight);
    m_focusedItem->SetRejected(!isRight);
    if (isRight) {
        SellFocusedItem();
    } else {
        RejectFocusedItem();
    }
    return isRight;
}

void SellingMinigame::RejectFocusedItem()
{
    Vexmoor::PlayOneShotSFX(Sounds().wrongGun);
    GameplayEvents::SendShowFlavourText(ListExtensions::GetRandom(m_wrongItemFlavourTexts), false);
    m_focusedItem->StatsPanel()->SetRejected(true);
    m_minigameAnalitics->SendEvent(Outcome::fail);
}

void SellingMinigame::SellFocusedItem()
{
    Vexmoor::PlayOneShotSFX(Sounds().correctGunSold);
    m_itemController->GetObject()->GetParent()->SetActive(true);
    m_itemController->SetData(m_focusedItem->Data());
    PersistencyManager::Instance()->SetRewardPrice(m_focusedItem->Price());
    StartRoutine(m_hasSkinShop
            ? CoroutineUtils::Delay(CUSTOMIZATION_DELAY, [this] { ShowCustomization(); })
            : MinigameCompleteCO());
}

void SellingMinigame::ShowCustomization()
{
    for (const Ref<SellingItemController> item : m_sellingItemControllers) {
        Highlight(item, false);
    }
    const Ref swapper = m_focusedItem->GetComponentInChildren<CustomisationMaterialSwapper>();
    if (!swapper) {
        StartRoutine(MinigameCompleteCO());
        return;
    }

    Vexmoor::PlaySFX(Sounds().gunSpinning, 0, true, true, {}, ProjectAudioChannels::SPECIAL_FX);
    const Ref<SceneObject> model =
        m_focusedItem->GetComponentInChildren<MeshOutline>()->GetObject();
    const Vec3 onShelf = model->GetPosition();
    StartRoutine(CoroutineUtils::MoveTo(model, onShelf,
        onShelf + m_focusedItem->GetPositionOffset(), MOVEMENT_TIME, { .ease = Ease::OUT_BACK }));
    StartRoutine(RotateCO(model));

    m_isInSkinShop = true;
    VXGameplay::ObjectCustomisationManager::Instance()->SetTabToUse(swapper->GetCategory(), true);
    GameScreenManager::PushScreen(GameScreenManager::ScreenID::OBJECT_CUSTOMISATION_SCREEN);
}

Routine SellingMinigame::RotateCO(Ref<SceneObject> model)
{
    while (model) {
        model->RotateAround(model->GetPosition(), Maths::UP, ROTATION_SPEED);
        co_await NextFrame();
    }
}

void SellingMinigame::OnCustomisationScreenShown(bool isShown)
{
    if (isShown || !std::exchange(m_isInSkinShop, false)) {
        return;
    }
    GameScreenManager::PopScreen();
    StartRoutine(MinigameCompleteCO());
}

Routine SellingMinigame::MinigameCompleteCO()
{
    Vexmoor::StopSFX(ProjectAudioChannels::SPECIAL_FX);
    Vexmoor::PlayOneShotSFX(Sounds().sellingCheer);
    GameplayEvents::SendCustomerLeftTip();
    GameManager::Instance()->UpdateLevelProgress();
    m_minigameAnalitics->SendEvent(Outcome::complete);
    co_await Seconds(CHEER_TIME);

    TransitionManager::Instance()->StartFadeTransition(
        CameraType::SELLING_COUNTER, Bind(this, [this] { StartRoutine(CelebrateCO()); }));
    const bool isLastStage =
        Vexmoor::CurrentStage() + 1 >= LevelManager::Instance()->CurrentLevelSize();
    co_await Seconds(
        isLastStage ? Tuning().completingMinigameShortDelay : Tuning().completingMinigameDelay);

    PersistencyManager::Instance()->SetLastMingiameType(MinigameType::SELLING);
    PersistencyManager::Instance()->SetVIPCustomerData(nullptr);
    GameManager::Instance()->MinigameComplete(true);
    Vexmoor::Save();
    Vexmoor::ShowInterstitialAd(AdLocations::Ints::INTERSTITIAL_AFTER_SELLING);
}

Routine SellingMinigame::CelebrateCO()
{
    co_await Seconds(FADE_BACK_TO_CUSTOMER_DELAY);
    m_customerController->CustomerAnimator()->PlayHappy();
    GameplayEvents::SendCustomerCelebrating();
}
