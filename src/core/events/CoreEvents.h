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
    static inline Event<bool /*comingFromSplash*/> OnSplashScreenCompleted;
    static inline Event<> OnGameplayCanvasSet;
    static inline Event<> PlayerCreated;
    static inline Event<> PlayerUpdated;
    static inline Event<> OnAppsflyerInitialised;
    /// With the running total, in US dollars.
    static inline Event<float> OnCombinedRevenuePaidEvent;
    static inline Event<const std::string& /*countryCode*/> OnCountryCodeReceived;

    // The send operations, one for each event. Every sender is on the main thread.
    static void SendSystemBackPressedEvent() { SystemBackPressed.Send(); }
    static void SendPopupShownEvent(Ref<PopUpBase> popUpBase) { PopupShown.Send(popUpBase); }
    static void SendPopupClosedEvent(Ref<PopUpBase> popUpBase) { PopupClosed.Send(popUpBase); }
    static void SendHighPriorityOnApplicationPauseEvent(bool pause)
    {
        highPriorityOnApplicationPause.Send(pause);
    }
    static void SendLowPriorityOnApplicationPauseEvent(bool pause)
    {
        lowPriorityOnApplicationPause.Send(pause);
    }
    static void SendHighPriorityOnApplicationQuitEvent() { highPriorityOnApplicationQuit.Send(); }
    static void SendLowPriorityOnApplicationQuitEvent() { lowPriorityOnApplicationQuit.Send(); }
    static void SendNewPlayRecordedEvent() { newPlayRecorded.Send(); }
    static void SendOnIDFACompleted() { OnIDFACompleted.Send(); }
    /// Each listener hears it at most once.
    static void SendOnSplashScreenCompleted(bool comingFromSplash)
    {
        OnSplashScreenCompleted.Send(comingFromSplash);
        OnSplashScreenCompleted.Clear();
    }
    static void SendOnGameplayCanvasSetEvent() { OnGameplayCanvasSet.Send(); }
    static void SendPlayerCreated() { PlayerCreated.Send(); }
    static void SendPlayerUpdated() { PlayerUpdated.Send(); }
    static void SendAppsflyerInitialised() { OnAppsflyerInitialised.Send(); }
    static void SendOnCombinedRevenuePaidEvent(float priceUsd)
    {
        OnCombinedRevenuePaidEvent.Send(priceUsd);
    }
    static void SendOnCountryCodeReceived(const std::string& countryCode)
    {
        OnCountryCodeReceived.Send(countryCode);
    }
};

} // namespace VXCore
