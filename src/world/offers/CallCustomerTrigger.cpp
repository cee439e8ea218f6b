/*
 * Makes its offer on entry only if the setting allows it, no minigame customer is there and the
 * INITIAL_CUSTOMERS tutorial stage is complete.
 */
#include "world/offers/CallCustomerTrigger.h"

#include "core/facade/Vexmoor.h"
#include "presentation/popups/PopUpWorldSpace.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "world/customers/CustomerGenerator.h"
#include "world/tutorial/ArcadeIdleFTUEManager.h"

void CallCustomerTrigger::OnTriggerEnter(Ref<Collider> /*other*/)
{
    const auto& settings = Vexmoor::GetGameSettings()->brassholtSettings.arcadeIdleCustomerSettings;
    if (settings.rvCallCustomerEnabled && !CustomerGenerator::Instance()->MinigameCustomer()
        && ArcadeIdleFTUEManager::Instance()->IsFTUEStageComplete(
            ArcadeIdleGameEnums::FtueStage::INITIAL_CUSTOMERS)) {
        // No reward is passed, so this zone itself does nothing once the video ends.
        MakeOffer(PopUpCallCustomer::PATH);
    }
}
