/*
 * Runs the stage as a chain of events: the camera zooms in, the dialogue starts, and its actions
 * either open the inspection or end the stage with a verdict. Start puts the data in place, saves
 * the camera's field of view and subscribes. It has to run before StartMinigame, whose zoom
 * returns to that saved value. Each processed dialogue node is kept with its price, and the talk
 * picks up from the kept node after an inspection. An ending action is looked up in a table, and
 * its row passes through Decide and MinigameCompleteCO to IntComplete, which closes the stage.
 */
#include "levels/buying/BuyingMinigame.h"

#include "ads/game/AdLocations.h"
#include "analytics/game/MinigameAnalytics.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/lists/ListExtensions.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/timing/CoroutineUtils.h"
#include "levels/buying/StageCarryOver.h"
#include "levels/cameras/TransitionManager.h"
#include "levels/characters/CustomerController.h"
#include "levels/data/ConfigParams.h"
#include "levels/dialogue/DialogueSystemConfig.h"
#include "levels/flow/GameManager.h"
#include "levels/flow/LevelManager.h"
#include "levels/flow/PersistencyManager.h"
#include "levels/items/ItemController.h"
#include "levels/vip/VIPManager.h"
#include "world/events/GameplayEvents.h"
#include "world/tips/TipsJarContainer.h"

using CameraType = CameraManager::CameraType;
using Feedback = FeedbackAnalytics::Feedback;
using Outcome = StageCompleteAnalytics::Outcome;
using VXCore::AudioSoundList;
using VXCore::Zuvadiri;

namespace {

/// The seconds for which the verdict and the customer's last line are shown.
constexpr float COMPLETION_DELAY = 2;

// Looked up again at each use. GetCamera throws if the camera list has no such place.
Ref<VirtualCamera> BuyingCamera()
{
    return CameraManager::Instance()->GetCamera(CameraType::BUYING_MINIGAME);
}

} // namespace

/// One of the ways in which the dialogue can end.
struct BuyingMinigame::Decision {
    std::string_view action;
    bool isBought;
    bool isGood;
    // Pointers to members instead of the lists themselves: the table can then be a compile-time
    // constant, and Decide applies each row to the instance at hand.
    std::vector<TextKey> BuyingMinigame::* flavourTexts;
    VXCore::AudioClipReference AudioSoundList::* sound;
};

const BuyingMinigame::Decision* BuyingMinigame::FindDecision(std::string_view action)
{
    // Static, because the caller gets a pointer into this table that must outlive the call.
    // Whether the deal is good does not follow from buying: BUY_OVERRATED is bought but bad, while
    // REJECT_OVERRATED is not bought but good.
    static constexpr Decision DECISIONS[] {
        { .action = DialogueActions::BUY_OVERRATED,
            .isBought = true,
            .isGood = false,
            .flavourTexts = &BuyingMinigame::m_buyOverratedFlavourTexts,
            .sound = &AudioSoundList::buyGunNegative },
        { .action = DialogueActions::BUY_UNDERRATED,
            .isBought = true,
            .isGood = true,
            .flavourTexts = &BuyingMinigame::m_buyUnderratedFlavourTexts,
            .sound = &AudioSoundList::buyGunPositive },
        { .action = DialogueActions::REJECT_OVERRATED,
            .isBought = false,
            .isGood = true,
            .flavourTexts = &BuyingMinigame::m_rejectOverratedFlavourTexts,
            .sound = &AudioSoundList::rejectGunPositive },
        { .action = DialogueActions::REJECT_UNDERRATED,
            .isBought = false,
            .isGood = false,
            .flavourTexts = &BuyingMinigame::m_rejectUnderratedFlavourTexts,
            .sound = &AudioSoundList::rejectGunNegative },
    };
    const Decision* found = std::ranges::find(DECISIONS, action, &Decision::action);
    return found != std::end(DECISIONS) ? found : nullptr;
}

void BuyingMinigame::Start()
{
    ProcessStageData();
    // Clears any earlier price; from here on each processed dialogue node sets its own.
    PersistencyManager::Instance()->SetBuyingPrice(0);

    CameraManager::Instance()->EnableCamera(CameraType::BUYING_MINIGAME);
    // Has to be read before the next line overwrites it, since ZoomInAndGreet blends back to this
    // value.
    m_savedStartFov = BuyingCamera()->GetFieldOfView();
    BuyingCamera()->SetFieldOfView(ConfigParams::Instance()->buyingSettings.startCameraFov);

    GameplayEvents::DialogueActionTriggered.Subscribe(
        this, &BuyingMinigame::GameplayEvents_DialogueActionTriggered);
    GameplayEvents::InspectionFinished.Subscribe(
        this, &BuyingMinigame::GameplayEvents_InspectionFinished);
    GameplayEvents::DialogueProcessed.Subscribe(
        this, &BuyingMinigame::GameplayEventsOnDialogueProcessed);
}

// A VIP customer takes precedence over the level's own stage.
void BuyingMinigame::ProcessStageData()
{
    if (const auto vip = PersistencyManager::Instance()->VIPCustomerData()) {
        ProcessCustomStageData(VIPManager::Instance()->VipBuyingStageData(vip));
    } else {
        ProcessCustomStageData(LevelManager::Instance()->CurrentStageData());
    }
}

void BuyingMinigame::ProcessCustomStageData(const AssetRef<StageData>& stageData)
{
    // The cast gives null for stage data of another kind. The customer is then null as well, and
    // both controllers are given null in place of the data of an earlier customer.
    m_stageData = std::dynamic_pointer_cast<BuyingStageData>(stageData);
    const AssetRef<BuyingCustomerData> customer = m_stageData ? m_stageData->customer : nullptr;
    m_customerController->SetData(customer);
    m_buyingItemController->SetData(customer ? customer->shopItem : nullptr);
}

void BuyingMinigame::StartMinigame()
{
    Super::StartMinigame();
    // Start has already done both steps with the data it found. With a VIP customer set they are
    // done again, so the stage shows that customer even if it was set after Start; otherwise the
    // data from Start stands.
    if (PersistencyManager::Instance()->VIPCustomerData()) {
        CameraManager::Instance()->EnableCamera(CameraType::BUYING_MINIGAME);
        ProcessStageData();
    }
    if (const Ref<TipsJarContainer> tipsJar = TipsJarContainer::Current()) {
        tipsJar->MoveOutOfScreen();
    }
    StartRoutine(ZoomInAndGreet());
}

Routine BuyingMinigame::ZoomInAndGreet()
{
    // A copy, held by the routine across its waits.
    const BuyingSettingsBlock settings = ConfigParams::Instance()->buyingSettings;
    co_await Seconds(settings.fovTransitionDelay);
    // Blends from whatever the camera has now, normally the start value set in Start, to the saved
    // one. With a start value of 60 and a saved 40 it would narrow by 20 over the transition time.
    co_await CoroutineUtils::LerpFloat(BuyingCamera()->GetFieldOfView(), m_savedStartFov,
        settings.fovTransitionTime, Bind(BuyingCamera(), &VirtualCamera::SetFieldOfView),
        { .ease = settings.animationEase });

    // The customer is asked for only after the zoom, so the dialogue belongs to the one who is
    // current then.
    const auto customer = PersistencyManager::Instance()->BuyingCustomerData();
    GameplayEvents::SendStartDialogue(customer ? customer->dialogueContainer : nullptr);
}

void BuyingMinigame::GameplayEventsOnDialogueProcessed(const DialogueNodeData& node)
{
    // Copied by value, so it can still be used once the event is over. The inspection relies on it
    // to find the way back into the dialogue, and the last node's price is the one that stands.
    m_savedDialogueNode = node;
    PersistencyManager::Instance()->SetBuyingPrice(node.customGameData.finalPrice);
}

void BuyingMinigame::GameplayEvents_DialogueActionTriggered(const std::string& action)
{
    if (action == DialogueActions::INSPECT) {
        // The inspection does not begin here but in the callback handed to the ad.
        Vexmoor::ShowInterstitialAd(AdLocations::Ints::INTERSTITIAL_BEFORE_INSPECTION,
            Bind(this, &BuyingMinigame::StartInspection));
    } else if (const Decision* decision = FindDecision(action)) {
        // An action that is neither INSPECT nor in the table falls through without effect.
        Decide(*decision);
    }
}

// The load is the fade's mid-way step: it runs when the curtain has faded in and the camera has
// been switched, so the change of scene stays hidden.
void BuyingMinigame::StartInspection()
{
    TransitionManager::Instance()->StartFadeTransition(CameraType::INSPECTION_SHOW_GUN,
        [] { LevelManager::Instance()->LoadInspectionMinigame(); });
}

void BuyingMinigame::GameplayEvents_InspectionFinished()
{
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::BUYING_MINIGAME);
    const AssetRef<DialogueContainer> dialogue =
        PersistencyManager::Instance()->BuyingCustomerData()->dialogueContainer;
    // Goes on from the node that was processed last before the inspection. A dialogue that ends
    // there is a mistake in the content, and it throws instead of leaving the player in a silent
    // stage.
    const DialogueNodeData* next = dialogue->GetNextDialogue(m_savedDialogueNode, 0);
    if (!next) {
        throw ContentError(dialogue->GetPath() + " leads nowhere after its inspection");
    }
    GameplayEvents::SendResumeDialogue(dialogue, *next);
}

void BuyingMinigame::Decide(const Decision& decision)
{
    FeedbackAnalytics::SendEvent(
        decision.isBought ? Feedback::buy_accept : Feedback::buy_reject, decision.isGood);
    // A bad deal sends fail here and still sends complete later, in MinigameCompleteCO. Rejecting
    // an underrated item thus reports buy_reject with false, then fail, then complete.
    if (!decision.isGood) {
        m_minigameAnalitics->SendEvent(Outcome::fail);
    }
    StartRoutine(MinigameCompleteCO(ListExtensions::GetRandom(this->*decision.flavourTexts),
        decision.isGood, decision.isBought));
    Vexmoor::PlayOneShotSFX(Zuvadiri::Audio()->AudioSoundList().*decision.sound);
}

// The text is taken by value because the routine goes on after Decide has returned; a reference
// could then point to a string that is gone.
Routine BuyingMinigame::MinigameCompleteCO(std::string flavourText, bool goodText, bool gunBought)
{
    GameplayEvents::SendCustomerLeftTip();
    GameManager::Instance()->UpdateLevelProgress();
    GameplayEvents::SendShowFlavourText(flavourText, goodText);
    m_minigameAnalitics->SendEvent(Outcome::complete);
    co_await Seconds(COMPLETION_DELAY);
    // The stage closes in the ad's callback. The flag is captured by value, as the routine's own
    // copy may be gone by then.
    Vexmoor::ShowInterstitialAd(AdLocations::Ints::INTERSTITIAL_AFTER_BUYING,
        Bind(this, [this, gunBought] { IntComplete(gunBought); }));
}

void BuyingMinigame::IntComplete(bool gunBought)
{
    // The customer and the item are moved out before MinigameComplete ends the stage, so that they
    // stay in sight while the scenes change.
    if (gunBought) {
        StageCarryOver::Carry(
            { m_customerController->GetObject(), m_buyingItemController->GetObject() });
    } else {
        // With nothing bought there is nothing to price.
        auto& progress = Zuvadiri::GameCore()->ProgressManager();
        // Moves the progress one stage further, for example from 0 to 1. The VIP customer is
        // cleared here as well, while after a purchase it is kept for what follows.
        progress.OverrideStage(progress.GetCurrentStage() + 1);
        PersistencyManager::Instance()->SetVIPCustomerData(nullptr);
    }
    // Set before MinigameComplete, so that whatever this sets off already finds the type.
    PersistencyManager::Instance()->SetLastMingiameType(MinigameType::BUYING);
    GameManager::Instance()->MinigameComplete(!gunBought);
}
