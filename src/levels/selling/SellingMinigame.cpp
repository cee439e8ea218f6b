/*
 * Runs the selling stage, in which the player looks along the shelves and offers the customer an
 * item. Stage data, from a VIP if there is one, sets the customer, the items and their prices.
 * `Update` keeps `m_focusedItem` on the item nearest the middle of the view, and
 * `TrySellFocusedItem` accepts or rejects it. A sale leads either through the skin shop, with a
 * spinning preview, or straight on, and both ways end in `MinigameCompleteCO`. `m_isInSkinShop`
 * ties the shop's event handlers and the preview routine together.
 */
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
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "framework/customisation/ObjectCustomisationEvents.h"
#include "framework/customisation/ObjectCustomisationManager.h"
#include "framework/customisation/ObjectCustomisationScreen.h"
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
    // The blend must be over too, since items sweep across the middle of the view while the camera
    // is still moving.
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
    // Both subscriptions are paired with the ones removed in `OnDestroy`.
    ObjectCustomisationEvents::ObjectCustomisationScreenShown.Subscribe(
        this, &SellingMinigame::OnCustomisationScreenShown);
    ObjectCustomisationEvents::CategorySelected.Subscribe(
        this, &SellingMinigame::OnCategorySelected);
    const auto* settings = Vexmoor::GetGameSettings();
    // Without game settings there is no skin shop, and a sale goes straight to completion.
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
    ObjectCustomisationEvents::CategorySelected.Unsubscribe(
        this, &SellingMinigame::OnCategorySelected);
}

void SellingMinigame::Start()
{
    // Hidden until `SellFocusedItem` fills the item and shows its parent again.
    m_itemController->GetObject()->GetParent()->SetActive(false);
    m_itemController->SetData(nullptr);
    CameraManager::Instance()->EnableCamera(CameraType::SELLING_COUNTER);
    ProcessStageData();
    // Clears the reward of an earlier stage; a sale sets the new one.
    PersistencyManager::Instance()->SetRewardPrice(0);

    const Ref<VirtualCamera> counter = CameraOf(CameraType::SELLING_COUNTER);
    // Read before the starting value replaces it, because `RestoreFieldOfView` eases back to this
    // figure.
    m_savedStartFov = counter->GetFieldOfView();
    counter->SetFieldOfView(Tuning().startCameraFov);
}

void SellingMinigame::StartMinigame()
{
    Minigame::StartMinigame();
    // `Start` has already set up the stage, but a VIP may have been accepted since. The data is
    // then processed again, so that the VIP's customer and items take the place of the first ones.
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
    // A VIP takes precedence over the level's own stage.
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
    // Data of another type becomes null: the customer is cleared and the shelves stay as they
    // were.
    m_stageData = std::dynamic_pointer_cast<SellingStageData>(stageData);
    m_customerController->SetData(m_stageData ? m_stageData->customerData : nullptr);
    if (!m_stageData) {
        return;
    }

    const int price = EconomyManager::Instance()->GetWeaponPriceForLevel();
    // The shorter list sets the count, so four items on three shelves leave the fourth item out,
    // and spare shelves are not touched.
    const size_t count = std::min(m_stageData->shopItems.size(), m_sellingItemControllers.size());
    for (size_t i = 0; i < count; ++i) {
        const AssetRef<ShopItemData>& item = m_stageData->shopItems[i];
        // The customer's data is dereferenced here, so stage data that lists items must name a
        // customer too.
        const bool isRight = CheckIsRightItem(*item, *m_stageData->customerData);
        // A wrong item is priced by its modifier: 1.5 with a level price of 500 gives 750. The
        // right item takes the level price itself, whatever its modifier.
        const int wrongPrice =
            Maths::Saturate<int>(item->priceModifier * static_cast<float>(price));
        m_sellingItemControllers[i]->ConfigPanel(isRight, isRight ? price : wrongPrice);
        m_sellingItemControllers[i]->SetData(item);
    }
}

// The type must match and every required stat must be in range. An item that lacks a required stat
// fails, while a wish without stats is settled by the type alone.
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
    // Runs before the camera check, so that items finish growing or shrinking after the view has
    // left the shelves.
    ScaleToFocus();
    // Away from the shelves the focus is frozen. The sale and the skin shop rely on this, as they
    // go on using `m_focusedItem` while other cameras are active.
    if (!IsLookingAtShelves()) {
        return;
    }
    const Ref<SellingItemController> focused = FindFocusedItem();
    // Stores the new focus and compares it with the old one, so `ShowFocus` runs on a change and
    // not on each frame.
    if (std::exchange(m_focusedItem, focused) != focused) {
        ShowFocus();
    }
}

void SellingMinigame::ScaleToFocus()
{
    // Eases by the time passed, not by the frame: after `FOCUS_SCALE_TIME` about 63% of the way is
    // covered, at any frame rate.
    const float step = 1 - std::exp(-Time::Delta() / FOCUS_SCALE_TIME);
    for (const Ref<SellingItemController> item : m_sellingItemControllers) {
        const Ref<SceneObject> object = item->GetObject();
        const float goal = item == m_focusedItem ? FOCUS_SCALE : 1;
        object->SetLocalScale(Maths::Lerp(object->GetLocalScale(), Vec3(goal), step));
    }
}

Ref<SellingItemController> SellingMinigame::FindFocusedItem() const
{
    const auto distanceOf = [](Ref<SellingItemController> item) {
        return GetAbsCenteredViewPoint(item->GetObject());
    };
    const auto nearest = std::ranges::min_element(m_sellingItemControllers, {}, distanceOf);
    // The end check comes first, because with no shelves there is no nearest item to dereference.
    // An item too far from the middle gives null, which means no focus.
    const bool isInFocus =
        nearest != m_sellingItemControllers.end() && distanceOf(*nearest) <= FOCUS_ITEM_THRESHOLD;
    return isInFocus ? *nearest : nullptr;
}

float SellingMinigame::GetAbsCenteredViewPoint(Ref<SceneObject> object)
{
    // The viewport runs from 0 to 1, so an item at 0.3 is 0.2 from the middle. Only the sideways
    // distance counts.
    return std::abs(Camera::Main()->WorldToViewportPoint(object->GetPosition()).x - 0.5f);
}

void SellingMinigame::ShowFocus()
{
    // Null without a focus, which also takes the last item away from the close-up camera.
    const Ref<SceneObject> target = m_focusedItem ? m_focusedItem->GetObject() : nullptr;
    const Ref<VirtualCamera> closeUp = CameraOf(CameraType::SELLING_ITEM_CLOSEUP);
    closeUp->SetLookAt(target);
    closeUp->SetFollow(target);

    // An item that was turned down can come into focus again, but without the buzz and the sound.
    if (m_focusedItem && !m_focusedItem->IsRejected()) {
        Vexmoor::TriggerHaptics(HapticType::LIGHT);
        Vexmoor::PlayOneShotSFX(Sounds().gunHighlighted);
    }
    for (const Ref<SellingItemController> item : m_sellingItemControllers) {
        // Rejected items are passed over, so their panel and outline stay as they were when the
        // offer failed.
        if (!item->IsRejected()) {
            Highlight(item, item == m_focusedItem);
        }
    }
}

// Needs an item in focus, as it is dereferenced without a check. The result tells the caller
// whether the item was sold.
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
    // The price that `ConfigPanel` stored, which for a right item is the level price.
    PersistencyManager::Instance()->SetRewardPrice(m_focusedItem->Price());
    // With a skin shop, completion waits until the player closes it; without one it starts at
    // once.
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
    // An item without a swapper has nothing to dress, so the shop is skipped.
    if (!swapper) {
        StartRoutine(MinigameCompleteCO());
        return;
    }

    Vexmoor::PlaySFX(Sounds().gunSpinning, 0, true, true, {}, ProjectAudioChannels::SPECIAL_FX);
    // The object that carries the outline is taken as the model, so a sold item must have a
    // `MeshOutline` in it.
    m_soldModel = m_focusedItem->GetComponentInChildren<MeshOutline>()->GetObject();
    m_preview = m_soldModel;
    // Must be set before the routine starts, since its loop runs only while this holds. The
    // handlers for tabs and for closing the screen also ignore events without it.
    m_isInSkinShop = true;
    StartRoutine(PresentPreviewCO());
    VXGameplay::ObjectCustomisationManager::Instance()->SetTabToUse(swapper->GetCategory(), true);
    GameScreenManager::PushScreen(GameScreenManager::ScreenID::OBJECT_CUSTOMISATION_SCREEN);
}

void SellingMinigame::OnCategorySelected(const VXGameplay::CosmeticCategory& category)
{
    if (!m_isInSkinShop || !m_soldModel) {
        return;
    }
    const Ref sold = m_soldModel->GetComponentInChildren<CustomisationMaterialSwapper>();
    // Removes the model of the previous tab, so that at most one extra model stands beside the
    // sold one.
    if (const Ref<SceneObject> other = std::exchange(m_otherModel, nullptr)) {
        other->Destroy();
    }
    // Each tab's gun is a weapon of the same name, dressed as the player has it.
    const Template<> other = sold && sold->GetCategory() == category
        ? Template<>()
        : Template<>::Find("Prefabs/Weapons/" + category->clientID);
    // The template is empty on the sold item's own tab or when no prefab is found. The sold model
    // is then the preview again.
    if (other) {
        m_otherModel = other.Instantiate(m_preview->GetPosition(), m_soldModel->GetRotation());
        for (const Ref swapper :
            m_otherModel->GetComponentsInChildren<CustomisationMaterialSwapper>()) {
            swapper->Dress();
        }
    }
    // Hidden, not destroyed, because the player can come back to its tab and it must be there when
    // the shop closes.
    m_soldModel->SetActive(!other);
    // `PresentPreviewCO` notices the new model on its next pass and measures it afresh.
    m_preview = other ? m_otherModel : m_soldModel;
}

namespace {

/// The box round what the object draws, in the world.
std::optional<Bounds> DrawnBounds(Ref<SceneObject> object)
{
    // Stays empty when nothing is drawn, which differs from a box of no size at the origin.
    std::optional<Bounds> box;
    for (const Ref<Renderer> renderer : object->GetComponentsInChildren<Renderer>()) {
        const Bounds part = renderer->GetBounds();
        // Two opposite corners are enough to take in a box whose sides follow the axes.
        box = box ? box->Including(part.min).Including(part.max) : part;
    }
    return box;
}

/// The part of the screen between the skin shop's title and its tabs, in pixels.
std::optional<Rect> RoomAboveSkins()
{
    const auto screens = Scenes::FindComponents<VXGameplay::ObjectCustomisationScreen>();
    // Without a shop screen there is no room to measure, and the preview holds still for that
    // frame.
    if (screens.empty()) {
        return std::nullopt;
    }
    const Ref<SceneObject> shop = screens.front()->GetObject();
    const Ref<SceneObject> title = shop->Find("Title");
    const Ref<SceneObject> tabs = shop->Find("Sheet/Tabs");
    if (!title || !tabs) {
        return std::nullopt;
    }
    const Vec2 screen = Engine::Get().GetScreenSize();
    // Screen height counts upwards, so the room runs from the top of the tabs to the bottom of the
    // title. With the title's lower edge at 1700 and the tabs' upper edge at 600 it is 1100 pixels
    // high. Both edges are held to the screen, in case either panel lies partly outside.
    const float top = std::min(RectTransform::Of(title)->GetScreenRect().min.y, screen.y);
    const float bottom = std::max(RectTransform::Of(tabs)->GetScreenRect().max.y, 0.0f);
    // If the two panels overlap, the height is zero and not negative.
    return Rect { { 0, bottom }, { screen.x, std::max(top, bottom) } };
}

} // namespace

Routine SellingMinigame::PresentPreviewCO()
{
    // Seconds in which the preview all but reaches where it is framed, from its shelf at first.
    constexpr float GLIDE = 0.15f;
    // The share of the room's width and height that the spinning gun spans at most.
    constexpr float FILL = 0.7f;
    // How far out towards the viewer the preview stands, as a share of the way to its shelf: it
    // is scaled to the room rather than sunk into the shelf.
    constexpr float COME_OUT = 0.55f;
    Ref<SceneObject> framed;
    Vec3 pivot;
    Vec3 scale { 1 };
    // Half the width that it sweeps as it spins, and half its height.
    Vec2 reach;
    // Ends on the frame after `OnCustomisationScreenShown` clears the flag.
    while (m_isInSkinShop) {
        // Read again each frame, as a change of tab can swap the model.
        const Ref<SceneObject> model = m_preview;
        const Ref<Camera> camera = Camera::Main();
        const std::optional<Rect> room = RoomAboveSkins();
        if (model != framed && model) {
            // It spins about the middle of what it draws, which the turn leaves in place.
            const std::optional<Bounds> box = DrawnBounds(model);
            // Kept in the model's own space, so that it marks the same spot however the model is
            // moved, turned or scaled later.
            pivot = model->InverseTransformPoint(box ? box->Centre() : model->GetPosition());
            const Vec3 size = box ? box->Size() : Vec3();
            // Turning about the upright axis sweeps the diagonal of the base: a box 3 wide, 1 high
            // and 4 deep reaches 2.5 sideways and 0.5 up.
            reach = { glm::length(Vec2(size.x, size.z)) / 2, size.y / 2 };
            // The scale is taken once for each model, before the easing below changes it; read
            // later, it would compound.
            scale = model->GetLocalScale();
            framed = model;
        }
        // A model that draws nothing has no reach, and `fits` would then be a zero divisor.
        if (model && camera && room && reach.x > 0 && reach.y > 0 && m_focusedItem) {
            const Vec3 eye = camera->GetObject()->GetPosition();
            // The distance at which the gun, at its own size, would fill the room.
            const float spread = std::tan(camera->GetFieldOfView() * Maths::DEGREES_TO_RADIANS / 2);
            // Solves for the distance at which the reach covers its share of the room. A reach of
            // 0.5, a screen 1000 pixels high, a spread of 0.5 and a room of 500 pixels give 500 /
            // (0.5 × 0.7 × 500), about 2.86. The room counts as at least one pixel, which avoids a
            // division by zero.
            const Vec2 perPixel = reach * static_cast<float>(Engine::Get().GetScreenSize().y)
                / (spread * FILL * glm::max(room->Size(), Vec2(1)));
            // The larger distance belongs to the tighter side, so the gun fits both ways.
            const float fits = std::max(perPixel.x, perPixel.y);
            const float distance =
                COME_OUT * glm::distance(eye, m_focusedItem->GetObject()->GetPosition());
            const Vec3 goal = camera->ScreenPointToRay(room->Centre()).PointAt(distance);
            const float step = 1 - std::exp(-Time::Delta() / GLIDE);
            // Standing nearer than `fits` calls for a smaller gun: at 2.2 with a fit of 2.86 the
            // scale is about 0.77 of its own. It looks the same size on the screen as it would
            // farther off.
            model->SetLocalScale(
                Maths::Lerp(model->GetLocalScale(), scale * (distance / fits), step));
            // Worked out after the scaling, which shifts the middle whenever it is not at the
            // model's origin.
            const Vec3 middle = model->TransformPoint(pivot);
            model->SetPosition(model->GetPosition() + (goal - middle) * step);
            model->RotateAround(model->TransformPoint(pivot), Maths::UP, ROTATION_SPEED);
        }
        co_await NextFrame();
    }
}

void SellingMinigame::OnCustomisationScreenShown(bool isShown)
{
    // A screen being shown leaves the flag alone. Hiding it clears the flag, so only the first
    // such event completes the stage, and one from outside the shop does nothing.
    if (isShown || !std::exchange(m_isInSkinShop, false)) {
        return;
    }
    if (const Ref<SceneObject> other = std::exchange(m_otherModel, nullptr)) {
        other->Destroy();
    }
    if (m_soldModel) {
        // A different tab may have left it hidden.
        m_soldModel->SetActive(true);
    }
    m_preview = nullptr;
    GameScreenManager::PopScreen();
    StartRoutine(MinigameCompleteCO());
}

Routine SellingMinigame::MinigameCompleteCO()
{
    // Ends the spinning sound that `ShowCustomization` started; the path without a shop passes
    // through here as well.
    Vexmoor::StopSFX(ProjectAudioChannels::SPECIAL_FX);
    Vexmoor::PlayOneShotSFX(Sounds().sellingCheer);
    GameplayEvents::SendCustomerLeftTip();
    GameManager::Instance()->UpdateLevelProgress();
    m_minigameAnalitics->SendEvent(Outcome::complete);
    co_await Seconds(CHEER_TIME);

    // The fade and the wait below run side by side: the callback starts the celebration while this
    // routine counts down to the end of the stage.
    TransitionManager::Instance()->StartFadeTransition(
        CameraType::SELLING_COUNTER, Bind(this, [this] { StartRoutine(CelebrateCO()); }));
    // Stages count from zero, so in a level of three, stage 2 is the last.
    const bool isLastStage =
        Vexmoor::CurrentStage() + 1 >= LevelManager::Instance()->CurrentLevelSize();
    co_await Seconds(
        isLastStage ? Tuning().completingMinigameShortDelay : Tuning().completingMinigameDelay);

    PersistencyManager::Instance()->SetLastMingiameType(MinigameType::SELLING);
    // Cleared before the stage is reported complete, so that the next one does not pick up this
    // VIP.
    PersistencyManager::Instance()->SetVIPCustomerData(nullptr);
    GameManager::Instance()->MinigameComplete(true);
    // Comes after the changes above, so that they are in place when the game is saved.
    Vexmoor::Save();
    // Takes no callback, so nothing in the stage's completion waits for the advert.
    Vexmoor::ShowInterstitialAd(AdLocations::Ints::INTERSTITIAL_AFTER_SELLING);
}

Routine SellingMinigame::CelebrateCO()
{
    // Leaves time for the view to fade back to the customer, so that the happy animation is seen
    // from its start.
    co_await Seconds(FADE_BACK_TO_CUSTOMER_DELAY);
    m_customerController->CustomerAnimator()->PlayHappy();
    GameplayEvents::SendCustomerCelebrating();
}
