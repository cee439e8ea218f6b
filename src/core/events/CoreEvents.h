#pragma once

#include "engine/base/Event.h"

#include <string>

namespace VXCore {

class PopUpBase;

/// Start-up, life cycle, pop-up, player and revenue events.
struct CoreEvents {
    static inline Event<> SystemBackPressed;
    static inline Event<Ref<PopUpBase>> PopupShown;
    static inline Event<Ref<PopUpBase>> PopupClosed;

    // High priority comes before the saves are written, low priority after every service.
    static inline Event<bool /*pause*/> highPriorityOnApplicationPause;
    static inline Event<bool /*pause*/> lowPriorityOnApplicationPause;
    static inline Event<> highPriorityOnApplicationQuit;
    static inline Event<> lowPriorityOnApplicationQuit;

    static inline Event<> newPlayRecorded;
    static inline Event<> OnIDFACompleted;
    /// Sent through `SendOnSplashScreenCompleted`.
    static inline Event<bool /*comingFromSplash*/> OnSplashScreenCompleted;
    static inline Event<> OnGameplayCanvasSet;
    static inline Event<> PlayerCreated;
    static inline Event<> PlayerUpdated;
    static inline Event<> OnAppsflyerInitialised;
    /// With the running total, in US dollars.
    static inline Event<float> OnCombinedRevenuePaidEvent;
    static inline Event<const std::string& /*countryCode*/> OnCountryCodeReceived;

    /// Each listener hears it at most once.
    static void SendOnSplashScreenCompleted(bool comingFromSplash)
    {
        OnSplashScreenCompleted.Send(comingFromSplash);
        OnSplashScreenCompleted.Clear();
    }
};

} // namespace VXCore
