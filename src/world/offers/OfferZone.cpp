/*
 * Keeps at most one pop-up per zone, closed when the player leaves and destroyed when the zone is
 * disabled.
 */
#include "world/offers/OfferZone.h"

#include "presentation/popups/PopUpWorldSpace.h"

void OfferZone::OnDisable()
{
    if (const Ref<PopUpWorldSpace> popUp = std::exchange(m_popUp, {})) {
        popUp->GetObject()->Destroy();
    }
}

Ref<PopUpWorldSpace> OfferZone::MakeOffer(const std::string& popUpPath, Callback reward)
{
    // A second entry without an exit would otherwise leave the earlier pop-up open with nothing
    // pointing to it.
    WithdrawOffer();
    m_popUp = VXCore::PopUpBase::ShowPopup<PopUpWorldSpace>(popUpPath);
    m_popUp->SetWorldSpaceTransform(m_popUpWorldSpace);
    m_popUp->SetRvSuccessCallback(std::move(reward));
    return m_popUp;
}

void OfferZone::WithdrawOffer()
{
    if (const Ref<PopUpWorldSpace> popUp = std::exchange(m_popUp, {})) {
        popUp->DisappearAndClose();
    }
}
