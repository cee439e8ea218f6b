#pragma once

#include "engine/base/Ref.h"

#include <string_view>

class Canvas;

namespace VXCore {

class CoreUIInterface;

/// Knows the two canvases and shows the core pop-ups on them. The project supplies both through a
/// delegate; without one nothing happens and there are no canvases.
class CoreUI : public Tracked {
public:
    using IDelegate = CoreUIInterface;

    void Initialise(Ref<IDelegate> del);

    Ref<Canvas> GetCoreCanvas() const;
    Ref<Canvas> GetGameplayCanvas() const;
    void SetGameplayCanvas(Ref<Canvas> canvas);

    /// With an empty text the pop-up says that there is no connection.
    void ShowInfoPopUp(Callback closedCallback, std::string_view overrideBodyText = {});
    void ShowForceUpgradePopup();

private:
    Ref<IDelegate> m_delegate;
};

} // namespace VXCore
