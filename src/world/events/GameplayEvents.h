#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Event.h"

#include <cstdint>
#include <string>

class DialogueContainer;
class ShopItemData;
struct DialogueNodeData;

/// What the shop, the levels and the screens tell each other without knowing each other.
struct GameplayEvents {
    // The kinds of handler that the events take.
    using ProgressDelegate = Event<float /*progress*/>;
    using ShopItemDelegate = Event<AssetRef<ShopItemData> /*shopItemData*/>;
    using BasicDelegate = Event<>;
    using IntDelegate = Event<int /*integer*/>;
    using StringDelegate = Event<const std::string& /*text*/>;
    using BoolDelegate = Event<bool /*boolean*/>;
    using FloatDelegate = Event<float /*floatValue*/>;
    using LongDelegate = Event<std::int64_t /*longInteger*/>;
    using FlavourTextDelegate = Event<const std::string& /*flavourText*/, bool /*goodText*/>;
    using DialogueActionDelegate = Event<const std::string& /*action*/>;
    using DialogueNodeDelegate = Event<const DialogueNodeData& /*nodeData*/>;
    using DialogueContainerDelegate = Event<AssetRef<DialogueContainer> /*dialogueContainer*/>;
    using DialogueResumedDelegate = Event<AssetRef<DialogueContainer> /*dialogueContainer*/,
        const DialogueNodeData& /*nodeData*/>;

    // The run of a level.

    /// The share of the level's stages that are done, from 0 to 1.
    static inline ProgressDelegate LevelProgressUpdateEvent;
    static inline BasicDelegate MinigameStart;
    static inline BasicDelegate MinigameWin;
    static inline BasicDelegate MinigameLose;
    static inline BasicDelegate CoinCollected;
    static inline BasicDelegate TransitionComplete;
    static inline BoolDelegate OnStartScreen;
    /// The key of a line that remarks on the player's call, and whether the call was right.
    static inline FlavourTextDelegate ShowFlavourText;
    static inline BasicDelegate CustomerLeftTip;
    static inline BasicDelegate TipJarButtonPressed;
    static inline BasicDelegate VipReachedEndPoint;

    // Buying and inspecting.

    static inline DialogueContainerDelegate DialogueStarted;
    static inline DialogueResumedDelegate DialogueResumed;
    /// Sent for each node that is shown, ahead of its action.
    static inline DialogueNodeDelegate DialogueProcessed;
    static inline DialogueActionDelegate DialogueActionTriggered;
    static inline BasicDelegate StartInspectionFTUE;
    static inline BoolDelegate PlayerDragging;
    static inline BasicDelegate InspectionIssueFound;
    static inline BasicDelegate InspectionFinished;

    // Pricing and selling.

    /// The written digits, with a blank for each empty cell.
    static inline StringDelegate PriceUpdated;
    /// The written digits, whenever they make a whole number.
    static inline IntDelegate PriceSet;
    static inline BasicDelegate ShowFTUE;
    static inline BasicDelegate HideFTUE;
    static inline ShopItemDelegate ShopItemRejected;
    static inline BasicDelegate CustomerCelebrating;

    // Shooting.

    /// Whether the rapid-fire button is still to be offered.
    static inline BoolDelegate StartShootingFlow;
    static inline BasicDelegate ShowRapidFireButton;
    static inline BasicDelegate EnableRapidFire;
    static inline BasicDelegate PlayerInputInShooting;
    static inline BasicDelegate PlayerStartedMoving;
    static inline BoolDelegate ShowReticle;
    static inline BoolDelegate ShowShootingFTUE;
    static inline BasicDelegate PlayerNotInputtedEvent;
    static inline BasicDelegate PlayerShot;
    static inline BasicDelegate PlayerHitEnemy;
    static inline BasicDelegate DoorOpenerEnemyDefeated;
    /// Just before the interstitial that interrupts the last stage.
    static inline BasicDelegate ShowingShootingInt;
    /// For the last stage it follows `PlayerFinishedLastStage`.
    static inline BasicDelegate PlayerFinishedShootingStage;
    static inline BasicDelegate PlayerFinishedLastStage;
    static inline BasicDelegate PlayerFinishedShooting;

    // The shop.

    /// The shop is switched on again after a level; never sent for its first load.
    static inline BasicDelegate ArcadeIdleActivated;
    static inline BoolDelegate TogglePlayerCanMoveEvent;
    static inline BasicDelegate NewMinigameCustomerEntered;
    /// The key of the tutorial's instruction; an empty one clears it.
    static inline StringDelegate ShowFTUETextEvent;
    /// Only a sale's start is sent.
    static inline BoolDelegate SaleTriggeredEvent;
    /// The area's index; sent only for the first area that the player buys.
    static inline IntDelegate AreaPurchasedEvent;

    // The send operations, one for each event. Every sender is on the main thread.
    static void SendLevelProgressUpdateEvent(float progress)
    {
        LevelProgressUpdateEvent.Send(progress);
    }
    static void SendMinigameLoseEvent() { MinigameLose.Send(); }
    static void SendMinigameWinEvent() { MinigameWin.Send(); }
    static void SendMinigameStartEvent() { MinigameStart.Send(); }
    static void SendCoinCollectedEvent() { CoinCollected.Send(); }
    static void SendTransitionComplete() { TransitionComplete.Send(); }
    static void SendShowFlavourText(const std::string& flavourText, bool goodText)
    {
        ShowFlavourText.Send(flavourText, goodText);
    }
    static void SendInspectionFinished() { InspectionFinished.Send(); }
    static void SendPriceSet(int price) { PriceSet.Send(price); }
    static void SendPriceUpdated(const std::string& price) { PriceUpdated.Send(price); }
    static void SendPlayerDraggingEvent(bool dragging) { PlayerDragging.Send(dragging); }
    static void SendPlayerShot() { PlayerShot.Send(); }
    static void SendPlayerNotInputtedEvent() { PlayerNotInputtedEvent.Send(); }
    static void SendShowReticle(bool show) { ShowReticle.Send(show); }
    static void SendPlayerHitEnemy() { PlayerHitEnemy.Send(); }
    static void SendPlayerFinishedShooting() { PlayerFinishedShooting.Send(); }
    static void SendPlayerInputInShooting() { PlayerInputInShooting.Send(); }
    static void SendPlayerStartedMoving() { PlayerStartedMoving.Send(); }
    static void SendPlayerFinishedShootingStage() { PlayerFinishedShootingStage.Send(); }
    static void SendDoorOpenerEnemyDefeated() { DoorOpenerEnemyDefeated.Send(); }
    static void SendShopItemRejected(AssetRef<ShopItemData> shopItemData)
    {
        ShopItemRejected.Send(shopItemData);
    }
    static void SendCustomerCelebrating() { CustomerCelebrating.Send(); }
    static void SendPlayerFinishedLastStageEvent() { PlayerFinishedLastStage.Send(); }
    static void SendHideFTUE() { HideFTUE.Send(); }
    static void SendShowFTUE() { ShowFTUE.Send(); }
    static void SendInspectionIssueFound() { InspectionIssueFound.Send(); }
    static void SendStartInspectionFTUE() { StartInspectionFTUE.Send(); }
    static void SendShowShootingFTUE(bool show) { ShowShootingFTUE.Send(show); }
    static void SendTipJarButtonPressed() { TipJarButtonPressed.Send(); }
    static void SendVipReachedEndPointEvent() { VipReachedEndPoint.Send(); }
    static void SendCustomerLeftTip() { CustomerLeftTip.Send(); }
    static void SendEnableRapidFire() { EnableRapidFire.Send(); }
    static void SendStartShootingFlow(bool showButton) { StartShootingFlow.Send(showButton); }
    static void SendShowRapidFireButton() { ShowRapidFireButton.Send(); }
    static void SendOnStartScreen(bool on) { OnStartScreen.Send(on); }
    static void SendShowingShootingInt() { ShowingShootingInt.Send(); }
    static void SendTogglePlayerCanMoveEvent(bool canMove)
    {
        TogglePlayerCanMoveEvent.Send(canMove);
    }
    static void SendArcadeIdleActivatedEvent() { ArcadeIdleActivated.Send(); }
    static void SendNewMinigameCustomerEnteredEvent() { NewMinigameCustomerEntered.Send(); }
    static void SendShowFTUETextEvent(const std::string& toLocalise)
    {
        ShowFTUETextEvent.Send(toLocalise);
    }
    static void SendSaleTriggeredEvent(bool isSaleActive) { SaleTriggeredEvent.Send(isSaleActive); }
    static void SendAreaPurchasedEvent(int areaIndex) { AreaPurchasedEvent.Send(areaIndex); }
    static void SendDialogueActionTriggered(const std::string& action)
    {
        DialogueActionTriggered.Send(action);
    }
    static void SendDialogueProcessed(const DialogueNodeData& nodeData)
    {
        DialogueProcessed.Send(nodeData);
    }
    static void SendStartDialogue(AssetRef<DialogueContainer> dialogueContainer)
    {
        DialogueStarted.Send(dialogueContainer);
    }
    static void SendResumeDialogue(
        AssetRef<DialogueContainer> dialogueContainer, const DialogueNodeData& dialogueNodeData)
    {
        DialogueResumed.Send(dialogueContainer, dialogueNodeData);
    }
};
