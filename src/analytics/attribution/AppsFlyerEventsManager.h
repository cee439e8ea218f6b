#pragma once

#include "analytics/attribution/CustomEventGate.h"
#include "core/json/JsonValue.h"
#include "engine/base/Event.h"
#include "engine/scene/Routine.h"

#include <map>
#include <optional>
#include <string>

namespace VXAds {
struct CoreAdImpressionData;
struct CoreMediatorImpressionData;
} // namespace VXAds

namespace VXAttribution {

using EventParameters = std::map<std::string, std::string>;

/// The names of the custom events that the attribution service hears; "{0}" takes a number.
struct CustomEvents {
    static constexpr std::string_view X_MINS_GAMEPLAY = "af_{0}mins_gameplay";
    static constexpr std::string_view LEVEL_ACHIEVED = "af_level_achieved";
    static constexpr std::string_view X_LEVEL_ACHIEVED = "af_level{0}_completed";
    static constexpr std::string_view X_C_ADS = "af_{0}c_ads";
    static constexpr std::string_view X_MINGAMEPLAY = "af_{0}_MinGameplay";
    static constexpr std::string_view X_INT_WATCHED = "af_{0}_INT_Watched";
    static constexpr std::string_view X_RV_WATCHED = "af_{0}_RV_Watched";
    static constexpr std::string_view REVENUE_OVER_Xc = "af_revenue_over_{0}c";
    static constexpr std::string_view AD_REVENUE_OVER_Xc = "af_ad_revenue_over_{0}c";
    /// The social network's, in cents.
    static constexpr std::string_view AD_REVENUE_Xc = "ad_revenue_{0}c";
};

/// Repeats every event handed to the attribution service.
struct AppsFlyerEvents {
    static inline Event<const std::string& /*name*/, const EventParameters&>
        AppsFlyerRegisteredEvent;
};

/// Turns progress, play time, ads and revenue into the attribution service's custom events and
/// ad-revenue reports. Which events exist is up to the remote list of custom events: an event that
/// it does not name, or names as off, is never sent. Made when the service first answers, and kept
/// for the rest of the run. Main thread only.
class AppsFlyerEventsManager : public Tracked {
public:
    AppsFlyerEventsManager();
    ~AppsFlyerEventsManager() override;

    /// The only way to the service's custom events. `value` fills a "{0}" in the name.
    void SendAppsFlyerEvent(
        std::string_view eventName, std::optional<EventParameters> parameters, int value = 0);
    void SendLevelAchievedEvent(int level, std::optional<float> score = std::nullopt);
    void DoOnApplicationPause(bool paused);

private:
    void OnLevelCompleted();
    void CheckShouldLogAdRevenue();
    void OnInterstitialShowSucceeded();
    void OnInterstitialClicked(const std::string& location);
    void OnRewardedStarted(const VXAds::CoreAdImpressionData& impression);
    void OnRewardedClicked(const std::string& location);
    void OnMediatorRevenuePaidEvent(const VXAds::CoreMediatorImpressionData& impression);
    void OnInterstitialAdShown(const std::string& location);
    void OnRewardAdShown(const std::string& location);
    void VerifyAndSendCombinedRevenueEvent(float totalDollars);

    void HandleOnAdRevenuePaid(const VXAds::CoreMediatorImpressionData& impression);
    void HandleOnAdRevenueOverCentsPaid();
    void LogAppsFlyerAdRevenue(const VXAds::CoreMediatorImpressionData& impression) const;
    void ProcessRevenueEvent(int cents, std::string_view storedKey, std::string_view eventName);
    void SendAdEvent(std::string_view eventName, std::string_view adType);

    Routine RecordNonIdleGamePlay();
    Routine ResetGameplayTimeOnIdle();
    Routine SendMinGamePlayEvent();

    bool m_shouldLogAdRevenue = false;
    int m_gameplayTime = 0;
    double m_totalRevenue = 0;
    int m_lastFiredThreshold = 0;
    CustomEventGate m_completedEvents;
    std::map<int, int> m_monetaryEventsFired;
    VXCore::Hashtable m_deviceCategory;
    RoutineHandle m_playTime;
    RoutineHandle m_idleReset;
    RoutineHandle m_minutes;
};

} // namespace VXAttribution
