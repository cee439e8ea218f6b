#pragma once

#include "core/behaviour/BaseBehaviour.h"

namespace VXCore {
class TextWrapper;
}

namespace VXGameCore {

/// Puts the localised text on the loading screen, which is made before any text has been loaded.
class VXLoadScreen : public BaseBehaviour {
public:
    void Start() override;

private:
    Ref<VXCore::TextWrapper> m_loadingText;

    COMPONENT(VXLoadScreen, BaseBehaviour, m_loadingText);
};

} // namespace VXGameCore
