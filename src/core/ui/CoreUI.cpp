/*
 * Passes canvas requests on to the delegate and shows pop-ups from the templates it supplies.
 * Initialise comes first: it stores the delegate and subscribes to the forced upgrade, whose
 * pop-up then appears without a call from elsewhere.
 */
#include "core/ui/CoreUI.h"

#include "core/logging/Debugger.h"
#include "core/popups/CorePopUps.h"
#include "core/seams/CoreUIInterface.h"
#include "settings/remote/GameSettingsEvents.h"

namespace VXCore {

void CoreUI::Initialise(Ref<IDelegate> del)
{
    m_delegate = del;
    VXGameSettings::GameSettingsEvents::ForceUpgradeRequired.Subscribe(
        this, &CoreUI::ShowForceUpgradePopup);
}

Ref<Canvas> CoreUI::GetCoreCanvas() const
{
    return m_delegate ? m_delegate->GetCoreCanvas() : nullptr;
}

Ref<Canvas> CoreUI::GetGameplayCanvas() const
{
    return m_delegate ? m_delegate->GetGameplayCanvas() : nullptr;
}

void CoreUI::SetGameplayCanvas(Ref<Canvas> canvas)
{
    if (m_delegate) {
        m_delegate->SetGameplayCanvas(canvas);
    }
}

void CoreUI::ShowInfoPopUp(Callback closedCallback, std::string_view overrideBodyText)
{
    // Without a delegate the closed callback is dropped and not called, so a caller must not count
    // on it to carry on.
    if (!m_delegate) {
        return;
    }
    const Ref<PopUpInfo> popUp =
        PopUpBase::ShowPopup<PopUpInfo>(m_delegate->GetInfoPopUp(), std::move(closedCallback));
    if (popUp) {
        // An empty text is passed on as it is; the pop-up picks its own wording.
        popUp->Init(overrideBodyText);
    } else {
        Debugger::Error("The info pop-up lacks its template or the gameplay canvas");
    }
}

void CoreUI::ShowForceUpgradePopup()
{
    if (m_delegate) {
        PopUpBase::ShowPopup(m_delegate->GetForceUpgradePopUp(), {}, true);
    }
}

} // namespace VXCore
