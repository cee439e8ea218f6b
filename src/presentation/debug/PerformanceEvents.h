#pragma once

#include "engine/base/Event.h"

#include <string>

namespace VXDebug::Performance {

/// For tools that record how the game performs; nothing in the game sends or hears them.
struct PerformanceEvents {
    static inline Event<const std::string& /*fileName*/> StartPerformanceDataCollectionEvent;
    static inline Event<> StopPerformanceDataCollectionEvent;
    static inline Event<bool /*isFPSActivated*/> ActivateFPSEvent;
    static inline Event<float /*fpsValue*/> FPSValuesEvent;

    static void SendStartPerformanceDataCollectionEvent(const std::string& fileName)
    {
        StartPerformanceDataCollectionEvent.Send(fileName);
    }
    static void SendStopPerformanceDataCollectionEvent()
    {
        StopPerformanceDataCollectionEvent.Send();
    }
    static void SendActivateFPSEvent(bool isFPSActivated) { ActivateFPSEvent.Send(isFPSActivated); }
    static void SendFPSValuesEvent(float fpsValue) { FPSValuesEvent.Send(fpsValue); }
};

} // namespace VXDebug::Performance
