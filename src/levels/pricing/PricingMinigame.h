#pragma once

#include "core/localisation/TextKey.h"
#include "levels/flow/Minigame.h"

class CustomerController;
class ItemController;
class PricingStageData;
class RectTransform;

/// The stage in which the player writes a price for the item just bought. A price that is out of
/// range is wiped off the tag; a fair one can be confirmed on the pricing screen.
class PricingMinigame : public Minigame {
public:
    enum class Verdict { UNDERRATED = -1, REASONABLE, OVERRATED };

    /// Units a second.
    static constexpr float FIX_CLOSE_UP_ZOOM_SPEED = 0.2f;

    void Awake() override;
    void Start() override { StartRoutine(SetUp()); }
    void OnDestroy() override;

    void ProcessStageData() override;
    void StartMinigame() override;
    void CompleteMinigame() override;

    /// A fair price runs from the item's estimated value to a little above it, both included.
    Verdict CheckPrice(int price) const;

private:
    Routine SetUp();
    Routine MoveToCloseUp();
    /// Creeps forward until the tag is as wide as the screen or, in a wide window, as tall as the
    /// room above the prices allows.
    Routine FitCloseUp();
    void GameplayEventsOnPriceSet(int price);
    void LeaveStage();

    Ref<ItemController> m_itemController;
    Ref<CustomerController> m_customerController;
    std::vector<TextKey> m_isReasonablePriceFlavourTexts;
    std::vector<TextKey> m_priceOverratedFlavourTexts;
    std::vector<TextKey> m_priceUnderratedFlavourTexts;

    AssetRef<PricingStageData> m_stageData;
    /// The close-up camera outlives the stage, so it is put back where it stood before the fit.
    Ref<SceneObject> m_fittedCamera;
    Vec3 m_unfittedPosition;

    COMPONENT(PricingMinigame, Minigame, m_itemController, m_customerController,
        m_isReasonablePriceFlavourTexts, m_priceOverratedFlavourTexts,
        m_priceUnderratedFlavourTexts);
};
