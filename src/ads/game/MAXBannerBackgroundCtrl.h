#pragma once

#include "core/behaviour/BaseBehaviour.h"

/// Keeps the backdrop behind the banner switched off: this mediation's banners bring their own.
class MAXBannerBackgroundCtrl : public BaseBehaviour {
public:
    void OnEnable() override { TryDisableBackground(); }

private:
    void TryDisableBackground() { GetObject()->SetActive(false); }

    COMPONENT(MAXBannerBackgroundCtrl, BaseBehaviour);
};
