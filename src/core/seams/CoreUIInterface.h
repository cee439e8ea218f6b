#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/scene/Template.h"

class Canvas;

namespace VXCore {

class PopUpBase;

/// Where the project gives the service layer its two canvases and the templates of the core
/// pop-ups. Any of them may be missing.
class CoreUIInterface : public BaseBehaviour {
public:
    const Template<PopUpBase>& GetInfoPopUp() const { return m_templateInfoPopUp; }
    const Template<PopUpBase>& GetForceConnectionPopUp() const
    {
        return m_templateForceConnectionPopUp;
    }
    const Template<PopUpBase>& GetForceUpgradePopUp() const { return m_templateForceUpgradePopUp; }
    const Template<PopUpBase>& GetIDFAPopUp() const { return m_templateIDFA; }
    const Template<PopUpBase>& GetVexmoorIDFAPopUp() const { return m_templateVexmoorIDFA; }

    Ref<Canvas> GetCoreCanvas() const { return m_coreCanvas; }
    Ref<Canvas> GetGameplayCanvas() const { return m_gameplayCanvas; }
    /// Announces the canvas every time, even when it is the same one.
    void SetGameplayCanvas(Ref<Canvas> canvas);

private:
    Template<PopUpBase> m_templateInfoPopUp;
    Template<PopUpBase> m_templateForceConnectionPopUp;
    Template<PopUpBase> m_templateForceUpgradePopUp;
    Template<PopUpBase> m_templateIDFA;
    Template<PopUpBase> m_templateVexmoorIDFA;
    Ref<Canvas> m_coreCanvas;
    Ref<Canvas> m_gameplayCanvas;

    COMPONENT(CoreUIInterface, BaseBehaviour, m_templateInfoPopUp, m_templateForceConnectionPopUp,
        m_templateForceUpgradePopUp, m_templateIDFA, m_templateVexmoorIDFA, m_coreCanvas,
        m_gameplayCanvas);
};

} // namespace VXCore
