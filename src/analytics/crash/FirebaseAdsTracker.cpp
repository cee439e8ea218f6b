/*
 * Raises a counter for each watched ad and, when the count divides by five, sends an analytics
 * event with the count in its name.
 */
#include "analytics/crash/FirebaseAdsTracker.h"

#include "core/facade/Vexmoor.h"
#include "core/logging/Debugger.h"
#include "platform/services/AnalyticsService.h"

#include <fmt/core.h>

namespace VXFirebase::FirebaseAdsTracker {

void FirebaseAdWatchedEvent()
{
    constexpr int ADS_PER_MILESTONE = 5;
    const int count = Vexmoor::IncrementAndSetInt("custom_firebase_ad");
    Debugger::Log(fmt::format("Ad watched, count = {}", count), SharedSystems::FIREBASE);
    // A count of 10 sends "ads_watched_10", while 11 and 12 send nothing.
    if (count % ADS_PER_MILESTONE == 0) {
        platform::Get().Analytics().LogEvent(fmt::format("ads_watched_{}", count));
        Debugger::Log(fmt::format("Ad was watched , count =   {}", count), SharedSystems::FIREBASE);
    }
}

} // namespace VXFirebase::FirebaseAdsTracker
