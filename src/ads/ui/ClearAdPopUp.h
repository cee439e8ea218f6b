#pragma once

#include "core/popups/PopUpBase.h"

namespace VXAds {

/// Lies under a full-screen ad, so that the player has a way out of one that never reports back.
/// A new one closes the one before it.
class ClearAdPopUp : public VXCore::PopUpBase {
public:
    void Awake() override
    {
        if (s_thisPopup) {
            s_thisPopup->OnClosePressed();
        }
        s_thisPopup = this;
    }

    void OnClosePressed()
    {
        s_thisPopup = nullptr;
        Close(true);
    }

    /// Closing it pays for a video, and a key that was meant for the ad must not do that.
    bool AllowHardBackButtonPress() const override { return false; }

private:
    static inline Ref<ClearAdPopUp> s_thisPopup;

    COMPONENT(ClearAdPopUp, PopUpBase);
    METHODS(OnClosePressed);
};

} // namespace VXAds
