/*
 * Runs the pricing stage, from setting the scene to handing over to the next stage. `SetUp` waits
 * for a screen, fills the item and customer and starts listening for prices. `StartMinigame` then
 * leads the camera to the close-up, where `FitCloseUp` zooms in and lets the player write. Each
 * complete number is judged by `CheckPrice`, and a wrong one is cleared for another try.
 * `CompleteMinigame` ends the stage once, by way of an advert and two delays.
 */
#include "levels/pricing/PricingMinigame.h"

#include "ads/game/AdLocations.h"
#include "analytics/game/MinigameAnalytics.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/lists/ListExtensions.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/ScreenManager.h"
#include "framework/timing/CoroutineUtils.h"
#include "levels/cameras/TransitionManager.h"
#include "levels/characters/CustomerController.h"
#include "levels/data/ConfigParams.h"
#include "levels/flow/GameManager.h"
#include "levels/flow/LevelManager.h"
#include "levels/flow/PersistencyManager.h"
#include "levels/handwriting/HandWritingManager.h"
#include "levels/items/ItemController.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "world/economy/EconomyManager.h"
#include "world/events/GameplayEvents.h"

namespace {

using CameraType = CameraManager::CameraType;
using Outcome = StageCompleteAnalytics::Outcome;

constexpr float INTERSTITIAL_DELAY = 2;
constexpr float NEXT_STAGE_DELAY = 1;
/// The share of the screen's height that the tag may take in the close-up of a window wider than it
/// is tall, so that the hint under it stays clear of the prices at the bottom of the screen. A
/// portrait screen always zooms until the tag spans its width.
constexpr float TALLEST_CLOSE_UP_TAG = 0.23f;

int EstimatedValue()
{
    const AssetRef<ShopItemData> item = PersistencyManager::Instance()->CurrentShopItemData();
    // Zero without a current item, which still leaves one digit to write.
    return item ? item->estimatedValue : 0;
}

// Takes the length of the estimated value as text, so a value of 250 asks for three digits.
int DigitsToWrite()
{
    return static_cast<int>(ToText(EstimatedValue()).size());
}

float ScreenHeightOf(Ref<RectTransform> tag)
{
    return Camera::Main()->WorldToScreenPoint(tag->GetObject()->GetPosition()).y;
}

bool ReachesLeftEdge(Ref<RectTransform> tag)
{
    // Takes the point halfway up the left edge of the screen into the tag's own space. Once that
    // point lies at or right of the tag's left side, the tag spans the screen to that edge. No
    // point at all counts as reached, so that the zoom cannot run on without a measure.
    const float middle = static_cast<float>(Camera::Main()->GetPixelSize().y) / 2;
    const std::optional<Vec2> edge = tag->ScreenToLocal({ 0, middle });
    return !edge || edge->x >= tag->GetRect().min.x;
}

bool FillsHeight(Ref<RectTransform> tag)
{
    const Vec2i screen = Camera::Main()->GetPixelSize();
    // On a 1920 by 1080 screen the limit is 0.23 × 1080, about 248 pixels. A square screen counts
    // as portrait here.
    return screen.x > screen.y
        && tag->GetScreenRect().Size().y >= TALLEST_CLOSE_UP_TAG * static_cast<float>(screen.y);
}

} // namespace

void PricingMinigame::Awake()
{
    Minigame::Awake();
    m_itemController->SetData(nullptr);
    m_customerController->SetData(nullptr);
}

void PricingMinigame::OnDestroy()
{
    Minigame::OnDestroy();
    GameplayEvents::PriceSet.Unsubscribe(this, &PricingMinigame::GameplayEventsOnPriceSet);
    // Empty when the stage ends before the fit began, and then there is no position to restore.
    if (m_fittedCamera) {
        m_fittedCamera->SetPosition(m_unfittedPosition);
    }
}

Routine PricingMinigame::SetUp()
{
    // Stays off until `FitCloseUp` is done, so nothing is written while the camera moves.
    HandWritingManager::Instance()->SetAllowPainting(false);
    CameraManager::Instance()->EnableCamera(CameraType::PRICING_MINIGAME_TOP);
    ProcessStageData();
    HandWritingManager::Instance()->SetMaxDigits(DigitsToWrite());
    co_await Until(
        [] { return VXUserInterface::ScreenManager::Instance()->GetScreenStackCount() > 0; });

    // Straight after a purchase, the buying stage has left its own customer and item here.
    const Ref<PersistencyManager> persistency = PersistencyManager::Instance();
    if (persistency->LastMingiameType() != MinigameType::BUYING) {
        m_itemController->SetData(persistency->CurrentShopItemData());
        m_customerController->SetData(persistency->BuyingCustomerData());
    }
    GameplayEvents::PriceSet.Subscribe(this, &PricingMinigame::GameplayEventsOnPriceSet);
}

void PricingMinigame::ProcessStageData()
{
    // Becomes null when the current stage holds data of another type.
    m_stageData =
        std::dynamic_pointer_cast<PricingStageData>(LevelManager::Instance()->CurrentStageData());
}

void PricingMinigame::StartMinigame()
{
    Minigame::StartMinigame();
    StartRoutine(MoveToCloseUp());
}

Routine PricingMinigame::MoveToCloseUp()
{
    // Lets a running blend finish and a tuned pause pass before the next camera move. The fit
    // waits for the transition's callback, as it measures the tag through the main camera.
    co_await Until([] { return !CameraManager::Instance()->ActiveBrain()->IsBlending(); });
    co_await Seconds(ConfigParams::Instance()->pricingSettings.swapCameraDelay);
    TransitionManager::Instance()->HandleCameraTransition(CameraType::PRICING_MINIGAME_CLOSEUP, {},
        Bind(this, [this] { StartRoutine(FitCloseUp()); }));
}

Routine PricingMinigame::FitCloseUp()
{
    const Ref<RectTransform> tag =
        HandWritingManager::Instance()->GetComponentInChildren<RectTransform>();
    const Ref<SceneObject> camera =
        CameraManager::Instance()->GetCamera(CameraType::PRICING_MINIGAME_CLOSEUP)->GetObject();
    // Kept before the first step, so that `OnDestroy` can restore the camera even if the fit is
    // cut short.
    m_fittedCamera = camera;
    m_unfittedPosition = camera->GetPosition();
    // Scaled by the frame time, so the speed is the same at any frame rate: at 60 frames a second
    // a step is about 0.0033 units.
    const auto creep = [camera](Vec3 direction) {
        camera->SetPosition(
            camera->GetPosition() + direction * FIX_CLOSE_UP_ZOOM_SPEED * Time::Delta());
    };

    const float startHeight = ScreenHeightOf(tag);
    while (!ReachesLeftEdge(tag) && !FillsHeight(tag)) {
        creep(camera->GetForward());
        // Moving forward can make the tag sink on the screen. Lowering the camera lifts it again,
        // a step a frame, until it is back at the height where it began.
        while (ScreenHeightOf(tag) < startHeight) {
            creep(-camera->GetUp());
            co_await NextFrame();
        }
        co_await NextFrame();
    }

    HandWritingManager::Instance()->SetAllowPainting(true);
    if (LevelManager::Instance()->IsFTUELevel()) {
        GameplayEvents::SendShowFTUE();
    }
}

// With a value of 100 and a `maxPricePercentage` of 0.25, 99 is underrated, 100 to 125 is
// reasonable and 126 is overrated. The setting is a fraction, not a whole percentage. With a value
// of 0, a price of 0 is the only reasonable one.
PricingMinigame::Verdict PricingMinigame::CheckPrice(int price) const
{
    const int value = EstimatedValue();
    if (price < value) {
        return Verdict::UNDERRATED;
    }
    const float markUp = 1 + ConfigParams::Instance()->pricingSettings.maxPricePercentage;
    const bool isTooHigh = static_cast<float>(price) > markUp * static_cast<float>(value);
    return isTooHigh ? Verdict::OVERRATED : Verdict::REASONABLE;
}

void PricingMinigame::GameplayEventsOnPriceSet(int price)
{
    const Ref<HandWritingManager> handwriting = HandWritingManager::Instance();
    const auto isDigit = [](char character) { return character != ' '; };
    // Blanks stand for digits not yet written. For a value of 250, a lone "2" is one digit of
    // three, so the price is not judged yet.
    if (std::ranges::count_if(handwriting->GuessedNumber(), isDigit) < DigitsToWrite()) {
        return;
    }

    const Verdict verdict = CheckPrice(price);
    const VXCore::AudioSoundList& sounds = VXCore::Zuvadiri::Audio()->AudioSoundList();
    FeedbackAnalytics::SendEvent(
        FeedbackAnalytics::Feedback::price, verdict == Verdict::REASONABLE);
    if (verdict == Verdict::REASONABLE) {
        GameplayEvents::SendShowFlavourText(
            ListExtensions::GetRandom(m_isReasonablePriceFlavourTexts), true);
        Vexmoor::PlayOneShotSFX(sounds.scanningComplete);
        // Leaves the number on the tag and the stage open: a fair price does not complete the
        // stage from here.
        return;
    }

    // Counts a failed try, not the end of the stage; the tag is cleared below and the player can
    // write again.
    m_minigameAnalitics->SendEvent(Outcome::fail);
    const auto& remarks = verdict == Verdict::OVERRATED ? m_priceOverratedFlavourTexts
                                                        : m_priceUnderratedFlavourTexts;
    GameplayEvents::SendShowFlavourText(ListExtensions::GetRandom(remarks), false);
    handwriting->ClearTextures();
    Vexmoor::PlayOneShotSFX(sounds.wrongPrice);
}

void PricingMinigame::CompleteMinigame()
{
    // Sets the flag and reads its old value in one step, so a repeated call cannot send the
    // analytics or start the exit twice.
    if (std::exchange(m_completed, true)) {
        return;
    }
    m_minigameAnalitics->SendEvent(Outcome::complete);
    HandWritingManager::Instance()->SetEnabled(false);
    GameplayEvents::SendShowFlavourText(
        ListExtensions::GetRandom(m_isReasonablePriceFlavourTexts), true);
    PersistencyManager::Instance()->SetVIPCustomerData(nullptr);
    // `LeaveStage` hangs on the advert's callback, so the stage moves on from there and not when
    // the delay ends.
    StartRoutine(CoroutineUtils::Delay(INTERSTITIAL_DELAY, [this] {
        Vexmoor::ShowInterstitialAd(AdLocations::Ints::INTERSTITIAL_AFTER_PRICING,
            Bind(this, &PricingMinigame::LeaveStage));
    }));
}

void PricingMinigame::LeaveStage()
{
    const Ref<PersistencyManager> persistency = PersistencyManager::Instance();
    // The reward price is set here only when buying and selling are separate; otherwise it keeps
    // the value it had.
    if (Vexmoor::GetGameSettings()->brassholtSettings.buyAndSellSeparate) {
        persistency->SetRewardPrice(EconomyManager::Instance()->GetWeaponPriceForLevel());
    }
    persistency->SetLastMingiameType(MinigameType::PRICING);
    // The lambda captures nothing, so it does not depend on this object when the delay runs out.
    Vexmoor::Invoke([] { GameManager::Instance()->MinigameComplete(true); }, NEXT_STAGE_DELAY);
}
