/*
 * Start looks up one localised string and puts it on the text wrapper, once per component.
 */
#include "framework/loading/VXLoadScreen.h"

#include "core/facade/LocalisationAccess.h"
#include "core/localisation/TextWrapper.h"

namespace VXGameCore {

void VXLoadScreen::Start()
{
    m_loadingText->SetText(
        VXCore::Zuvadiri::Localisation()->GetLocalisedString("LoadingScreen.Loading"));
}

} // namespace VXGameCore
