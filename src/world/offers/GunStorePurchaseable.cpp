/*
 * Swaps the for-sale visuals for the bought ones and gives a haptic tap.
 */
#include "world/offers/GunStorePurchaseable.h"

#include "core/facade/Vexmoor.h"

void GunStorePurchaseable::OnPurchase()
{
    m_stationVisuals->SetActive(true);
    m_purchaseVisuals->SetActive(false);
    Vexmoor::TriggerHaptics(HapticType::MEDIUM);
}
