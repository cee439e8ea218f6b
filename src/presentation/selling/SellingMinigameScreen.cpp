/*
 * Leads the player through a sale: the customer's wish, the turn to the shelves, and the offer of
 * the item in focus. A routine paces the introduction and ends at the go button, which a VIP
 * skips. Pressing it starts a chain of callbacks, in which the speech bubble moves aside, the
 * camera turns and the shelves panel appears. From then on Update decides when the sell button
 * shows, and each offer runs as a routine that locks the touch area until it is rejected, or for
 * good if it sells.
 */
#include "presentation/selling/SellingMinigameScreen.h"

#include "core/animation/AnimatorHelper.h"
#include "core/audio/ProjectAudioChannels.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/controls/TouchArea.h"
#include "framework/timing/CoroutineUtils.h"
#include "levels/cameras/POVCamInputController.h"
#include "levels/cameras/TransitionManager.h"
#include "levels/characters/CustomerController.h"
#include "levels/data/ConfigParams.h"
#include "levels/data/StageData.h"
#include "levels/selling/SellingItemController.h"
#include "levels/selling/SellingMinigame.h"
#include "levels/vip/VIPController.h"
#include "presentation/cameras/PortraitCamera.h"
#include "presentation/selling/SellingMinigameSpeechBubble.h"
#include "presentation/selling/SellingStatsPanel.h"
#include "world/events/GameplayEvents.h"
#include "world/tips/TipsJarContainer.h"

namespace {

using CameraType = CameraManager::CameraType;

constexpr std::string_view ANIM_NEW_CUSTOMER = "NewCustomer-Intro";
constexpr float SHORTEST_INTRO = 2;
constexpr float CLOSE_UP_PANEL_SCALE = 0.75f;
constexpr float REJECTION_TIME = 2;
constexpr const char* SPECIAL_OFFER_LOCATION = "home";

const VXCore::AudioSoundList& Sounds()
{
    return VXCore::Zuvadiri::Audio()->AudioSoundList();
}

// Update tests the result for null; the other callers use it directly, so they may only run while
// the selling game is the current one.
Ref<SellingMinigame> Selling()
{
    return Minigame::Current().As<SellingMinigame>();
}

} // namespace

void SellingMinigameScreen::Start()
{
    m_introNewCustomer->Play(ANIM_NEW_CUSTOMER);
    Vexmoor::ShowRateUs();
    Vexmoor::TryToShowSpecialOfferAtLocation(SPECIAL_OFFER_LOCATION);
    if (m_ambientAdButton) {
        m_ambientAdButton->SetActive(false);
    }
    m_shelvesPanel->SetActive(false);
    m_letsGoButton->SetActive(false);
    m_speechBubble->HideImmediate();

    // Fetched before the introduction starts, as both the VIP path and the ordinary one read the
    // customer's lines from it.
    m_sellingStageData = SellingMinigame::FindStageData();
    GameplayEvents::CustomerCelebrating.Subscribe(
        this, &SellingMinigameScreen::OnCustomerCelebrating);
    StartRoutine(IntroduceCustomer());
}

Routine SellingMinigameScreen::IntroduceCustomer()
{
    // Runs as a routine of its own, so the sound holds up nothing below and is heard for a VIP
    // too.
    StartRoutine(CoroutineUtils::Delay(NEW_CUSTOMER_WIPE_SFX_DELAY, [] {
        Vexmoor::PlayOneShotSFX(
            Sounds().sellingNewCustomerWipe, 1, ProjectAudioChannels::CHANNEL_EVENT);
    }));

    // A VIP has already stated their wish, on the screen that offered them.
    if (const Ref<VIPController> vips = VIPController::Current(); vips && vips->VipCustomerData()) {
        m_speechBubble->GetObject()->SetActive(true);
        // Takes the same path as a press of the button, which for a VIP is never shown.
        LetsGoButtonPressed();
        co_return;
    }

    const SellingSettingsBlock& tuning = ConfigParams::Instance()->sellingSettingsBlock;
    // Waits for the camera's opening move, but at least SHORTEST_INTRO. A delay of 0.5 and a move
    // of 1 second give 1.5, so the wait is 2; a delay of 1 and a move of 2 give 3, which stands.
    co_await Seconds(
        std::max(tuning.fovTransitionDelay + tuning.fovTransitionTime, SHORTEST_INTRO));
    StateWish();
    co_await Seconds(LETS_GO_BUTTON_DELAY);
    m_letsGoButton->SetActive(true);
}

void SellingMinigameScreen::StateWish()
{
    const Ref<CustomerAnimator> animator = Selling()->CustomerController()->CustomerAnimator();
    animator->PlayTaking(Bind(animator, &CustomerAnimator::PlayIdle));

    const SellingCustomerData& customer = *m_sellingStageData->customerData;
    m_speechBubble->ShowText(customer.intro);
    Vexmoor::PlayRandomOneShotSFX(customer.isMale ? Sounds().maleGrunt : Sounds().femaleGrunt);
}

void SellingMinigameScreen::LetsGoButtonPressed()
{
    Vexmoor::PlayOneShotSFX(Sounds().letsGo);
    if (m_ambientAdButton) {
        m_ambientAdButton->SetActive(false);
    }
    // The jar would cover the arrows along the shelves.
    if (const Ref<TipsJarContainer> tipsJar = TipsJarContainer::Current()) {
        tipsJar->MoveOutOfScreen();
    }
    PortraitCamera::Current()->TakePortraitPhoto();
    // The short form of the wish replaces the full one while the player looks along the shelves.
    m_speechBubble->ResetText(m_sellingStageData->customerData->shortIntro);
    m_customerPanel->SetActive(false);

    const Ref<VirtualCamera> shelves =
        CameraManager::Instance()->GetCamera(CameraType::SELLING_SHELVES);
    // Done before the turn begins, so that it does not disturb the view once the shelves are in
    // sight.
    shelves->GetComponent<POVCamInputController>()->ResetAxis();
    m_speechBubble->SetSpeechOrigin(
        SellingMinigameSpeechBubble::SellingMinigameSpeechOrigin::OffScreen,
        Bind(this, &SellingMinigameScreen::TurnToShelves));
}

void SellingMinigameScreen::TurnToShelves()
{
    // The panel waits for the end of the transition, and so does not lie over the turning view.
    TransitionManager::Instance()->HandleCameraTransition(
        CameraType::SELLING_SHELVES, {}, Bind(this, [this] { m_shelvesPanel->SetActive(true); }));
}

void SellingMinigameScreen::Update()
{
    if (const Ref<SellingMinigame> selling = Selling()) {
        const Ref<SellingItemController> item = selling->FocusedItem();
        // The touch area doubles as the sign that an offer is running. While it is disabled the
        // button stays hidden, whatever is in focus.
        m_sellButton->SetActive(item && !item->IsRejected() && m_touchArea->IsEnabled());
    }
}

void SellingMinigameScreen::SellButtonPressed()
{
    // The view may have glided off the item since the button was last updated.
    const Ref<SellingItemController> item = Selling()->FocusedItem();
    if (item && !item->IsRejected()) {
        StartRoutine(OfferFocusedItem());
    }
}

Routine SellingMinigameScreen::OfferFocusedItem()
{
    Vexmoor::PlayOneShotSFX(Sounds().sellButtonPressed);
    // Must go with the hiding of the button: if the touch area stayed enabled, the next Update
    // would show the button again in the middle of the offer.
    m_touchArea->SetEnabled(false);
    m_sellButton->SetActive(false);

    const float blendTime =
        CameraManager::Instance()->EnableCamera(CameraType::SELLING_ITEM_CLOSEUP);
    const Ref<SceneObject> card = Selling()->FocusedItem()->StatsPanel()->GetObject()->GetChild(0);
    // Runs beside the camera blend and for the same time, so the card reaches its smaller size as
    // the close-up is reached.
    StartRoutine(CoroutineUtils::ScaleTo(
        card, Vec3(1), Vec3(CLOSE_UP_PANEL_SCALE), blendTime, { .ease = Ease::IN_QUAD }));
    co_await Seconds(blendTime);

    // Tried only after the blend, so that the answer comes in the close-up. After a sale the touch
    // area stays disabled, which keeps the sell button away.
    if (Selling()->TrySellFocusedItem()) {
        m_speechBubble->HideImmediate();
        m_shelvesPanel->SetActive(false);
        co_return;
    }
    co_await Seconds(REJECTION_TIME);
    // The camera is switched first and its blend then waited out, so touch returns only when the
    // shelves are back in view.
    co_await Seconds(CameraManager::Instance()->EnableCamera(CameraType::SELLING_SHELVES));
    m_touchArea->SetEnabled(true);
}

// The bubble that spoke the wish is used again for the customer's line of success.
void SellingMinigameScreen::OnCustomerCelebrating()
{
    m_speechBubble->ShowText(m_sellingStageData->customerData->success);
}
