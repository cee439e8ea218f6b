#pragma once

#include "core/behaviour/BaseBehaviour.h"

#include <string>

namespace VXArcadeIdle {

class StackableBank;
class Station;

/// Whoever can use a station: the player, an assistant, a customer.
class IStationInteractor {
public:
    virtual void StartInteraction(Ref<Station> /*station*/) { }
    virtual void EndInteraction(Ref<Station> /*station*/) { }
    virtual bool CanInteractWith(Ref<Station> station) const = 0;
    virtual std::string GetClientId() const = 0;
    virtual bool IsUserControlled() const = 0;
    virtual bool IsMoving() const = 0;
    virtual bool CanUseHaptics() const = 0;
    virtual bool CanUseSfx() const = 0;

protected:
    ~IStationInteractor() = default;
};

/// A character as stations see it: what it carries, and the `IStationInteractor` on this object or
/// above it that speaks for it.
class StationInteractor : public BaseBehaviour {
public:
    void Awake() override;

    Ref<StackableBank> StackableStackableBank() const { return m_stackableBank; }
    std::string ClientId() const { return m_iInteractor->GetClientId(); }
    bool IsMoving() const { return m_iInteractor->IsMoving(); }
    bool CanInteractWith(Ref<Station> station) const
    {
        return m_iInteractor->CanInteractWith(station);
    }
    void StartInteraction(Ref<Station> station) { m_iInteractor->StartInteraction(station); }
    void EndInteraction(Ref<Station> station) { m_iInteractor->EndInteraction(station); }

private:
    Ref<StackableBank> m_stackableBank;
    Ref<IStationInteractor> m_iInteractor;

    COMPONENT(StationInteractor, BaseBehaviour, m_stackableBank);
};

} // namespace VXArcadeIdle
