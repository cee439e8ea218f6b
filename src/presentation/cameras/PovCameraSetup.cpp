/*
 * Hands the drag and deceleration factors of the shared selling camera settings to the two control
 * components beside it, whenever `UpdateSetup` is called.
 */
#include "presentation/cameras/PovCameraSetup.h"

#include "framework/controls/DragControls.h"
#include "levels/cameras/POVCamInputController.h"
#include "levels/data/ConfigParams.h"

void PovCameraSetup::UpdateSetup()
{
    const auto& settings = ConfigParams::Instance()->sellingCameraSettingsBlock;
    GetComponent<VXGameplay::DragControlV2>()->SetFactor(settings.dragFactor);
    GetComponent<POVCamInputController>()->SetDecelFactor(settings.decelFactor);
}
