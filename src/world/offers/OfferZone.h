#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/physics/Contacts.h"

class PopUpWorldSpace;

/// A trigger that offers something for a video, in a pop-up that floats over a point of the shop
/// for as long as the player stands in it.
class OfferZone : public BaseBehaviour, public ITriggerListener {
public:
    void OnTriggerExit(Ref<Collider> /*other*/) override { WithdrawOffer(); }
    /// A zone that is switched off hears no exit.
    void OnDisable() override;

protected:
    Ref<PopUpWorldSpace> MakeOffer(const std::string& popUpPath, Callback reward = {});
    void WithdrawOffer();

private:
    Ref<SceneObject> m_popUpWorldSpace;
    Ref<PopUpWorldSpace> m_popUp;

    COMPONENT(OfferZone, BaseBehaviour, m_popUpWorldSpace);
};
