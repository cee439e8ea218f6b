#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Event.h"

#include <string>

class DialogueContainer;
class ShopItemData;
struct DialogueNodeData;

/// What the shop, the levels and the screens tell each other without knowing each other.
struct GameplayEvents {
    // The run of a level.

    /// The share of the level's stages that are done, from 0 to 1.
    static inline Event<float> LevelProgressUpdateEvent;
    static inline Event<> MinigameStart;
    static inline Event<> MinigameWin;
    static inline Event<> MinigameLose;
    static inline Event<> CoinCollected;
    static inline Event<> TransitionComplete;
    static inline Event<bool> OnStartScreen;
    /// The key of a line that remarks on the player's call, and whether the call was right.
    static inline Event<const std::string&, bool> ShowFlavourText;
    static inline Event<> CustomerLeftTip;
    static inline Event<> TipJarButtonPressed;
    static inline Event<> VipReachedEndPoint;

    // Buying and inspecting.

    static inline Event<AssetRef<DialogueContainer>> DialogueStarted;
    static inline Event<AssetRef<DialogueContainer>, const DialogueNodeData&> DialogueResumed;
    /// Sent for each node that is shown, ahead of its action.
    static inline Event<const DialogueNodeData&> DialogueProcessed;
    static inline Event<const std::string&> DialogueActionTriggered;
    static inline Event<> StartInspectionFTUE;
    static inline Event<bool> PlayerDragging;
    static inline Event<> InspectionIssueFound;
    static inline Event<> InspectionFinished;

    // Pricing and selling.

    /// The written digits, with a blank for each empty cell.
    static inline Event<const std::string&> PriceUpdated;
    /// The written digits, whenever they make a whole number.
    static inline Event<int> PriceSet;
    static inline Event<> ShowFTUE;
    static inline Event<> HideFTUE;
    static inline Event<AssetRef<ShopItemData>> ShopItemRejected;
    static inline Event<> CustomerCelebrating;

    // Shooting.

    /// Whether the rapid-fire button is still to be offered.
    static inline Event<bool> StartShootingFlow;
    static inline Event<> ShowRapidFireButton;
    static inline Event<> EnableRapidFire;
    static inline Event<> PlayerInputInShooting;
    static inline Event<> PlayerStartedMoving;
    static inline Event<bool> ShowReticle;
    static inline Event<bool> ShowShootingFTUE;
    static inline Event<> PlayerNotInputtedEvent;
    static inline Event<> PlayerShot;
    static inline Event<> PlayerHitEnemy;
    static inline Event<> DoorOpenerEnemyDefeated;
    /// Just before the interstitial that interrupts the last stage.
    static inline Event<> ShowingShootingInt;
    /// For the last stage it follows `PlayerFinishedLastStage`.
    static inline Event<> PlayerFinishedShootingStage;
    static inline Event<> PlayerFinishedLastStage;
    static inline Event<> PlayerFinishedShooting;

    // The shop.

    /// The shop is switched on again after a level; never sent for its first load.
    static inline Event<> ArcadeIdleActivated;
    static inline Event<bool> TogglePlayerCanMoveEvent;
    static inline Event<> NewMinigameCustomerEntered;
    /// The key of the tutorial's instruction; an empty one clears it.
    static inline Event<const std::string&> ShowFTUETextEvent;
    /// Only a sale's start is sent.
    static inline Event<bool> SaleTriggeredEvent;
    /// The area's index; sent only for the first area that the player buys.
    static inline Event<int> AreaPurchasedEvent;
};
