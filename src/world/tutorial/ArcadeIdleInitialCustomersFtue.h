#pragma once

#include "world/stacks/CurrencyData.h"
#include "world/tutorial/ArcadeIdleFTUEStage.h"

#include <vector>

class ArcadeIdleArea;
class InteractorFTUE;
namespace VXArcadeIdle {
class PurchasableStation;
class StackableBank;
} // namespace VXArcadeIdle
class VirtualCamera;
class WeaponStackableBank;

/// The first minutes of the game: two customers buy the rack empty while the player works the till,
/// and the player then makes guns and fills it again. A restart before the rack is empty begins
/// anew; a later one goes on with the refill.
class ArcadeIdleInitialCustomersFtue : public ArcadeIdleFTUEStage {
public:
    static constexpr float QUERY_BANK_TIME = 0.5f;
    static constexpr float COLLECTION_DELAY = 0.5f;
    static constexpr float END_FTUE_DELAY = 1;
    static constexpr int EMPTY_GUN_RACK_HOLD_TIME_MS = 1350;
    static constexpr float PUNCH_DURATION = 0.3f;
    static constexpr float PUNCH_SCALE_MULTI = 0.5f;
    static constexpr int PUNCH_VIBRATO = 1;
    static constexpr const char* GUN_RACK_SUBKEY = "_GunRack";

    void OnEnable() override;
    void StartFTUE() override;
    void EndFTUE() override;

private:
    std::string GetRackFlag() const;
    void ShowHiddenObjects(bool show);
    void RevealCollectionSpot();

    Routine Teach(bool skipToCollection);
    Routine TeachSelling();
    Routine ShowWhereGunsAreMade();
    Routine TeachRefilling();
    Routine TeachBuying();

    Ref<VirtualCamera> m_gunCollectionCamera;
    int m_numGunsToStartWith = 2;
    VXArcadeIdle::Currency m_gunCurrencyData;
    Ref<WeaponStackableBank> m_initialGunRackBank;
    Ref<InteractorFTUE> m_cashierSpot;
    /// Where the till puts its takings, to which the line turns once there are some.
    Ref<VXArcadeIdle::StackableBank> m_cashPile;
    Ref<SceneObject> m_gunCollectionSpotParent;
    Ref<InteractorFTUE> m_gunCollectionInteractionSpot;
    int m_gunsToCollect = 4;
    /// Kept out of sight until the stage ends.
    std::vector<Ref<SceneObject>> m_hiddenObjects;
    /// The area that goes on sale then.
    Ref<ArcadeIdleArea> m_ulockArea;
    /// Shows the rack to be filled, or the price tile, when the player's view does not.
    Ref<VirtualCamera> m_wayCamera;
    /// The price tile to which the player is led once the stage is over.
    Ref<VXArcadeIdle::PurchasableStation> m_firstPriceTile;
    /// From the end of the stage until the player has paid in at the price tile.
    bool m_isBuyingToTeach = false;

    COMPONENT(ArcadeIdleInitialCustomersFtue, ArcadeIdleFTUEStage, m_gunCollectionCamera,
        m_numGunsToStartWith, m_gunCurrencyData, m_initialGunRackBank, m_cashierSpot, m_cashPile,
        m_gunCollectionSpotParent, m_gunCollectionInteractionSpot, m_gunsToCollect, m_hiddenObjects,
        m_ulockArea, m_wayCamera, m_firstPriceTile);
};
