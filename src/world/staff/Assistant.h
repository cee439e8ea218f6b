#pragma once

#include "world/customers/ArcadeIdleCarrier.h"
#include "world/stacks/CurrencyData.h"

/// A hired hand who makes an armful of guns at a table, stocks racks with it, and goes back. It
/// makes them by itself, so it never takes the table from the player.
class Assistant : public ArcadeIdleCarrier {
public:
    enum class AssistantAIStates {
        WAIT_IDLE,
        MOVEMENT_TORACK,
        MOVEMENT_TOPRODUCTION,
        PRODUCING,
        RACKING,
        SIZE,
    };

    void Awake() override;
    void Start() override;

    /// Only with a deposit station.
    bool CanInteractWith(Ref<VXArcadeIdle::Station> station) const override;
    std::string GetClientId() const override { return "none"; }

private:
    void RegisterStates() override;
    /// A state that claims a spot and walks there, and then gives way to `next`.
    VXGameplay::StateMachine::Callbacks WalkState(
        AIInterestPoint::Type type, AssistantAIStates next);
    void UpgradeUpgraded(const std::string& /*upgrade*/) { SetUpgrades(); }
    void SetUpgrades();

    void BeginNextGun();
    void Produce();
    void StockRack();

    VXArcadeIdle::Currency m_currency;
    /// When it began the gun that it is making.
    float m_timeStamp = 0;

    COMPONENT(Assistant, ArcadeIdleCarrier, m_currency);
};
