#pragma once

#include "analytics/crash/FirebaseEvents.h"
#include "engine/scene/Routine.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace VXAds {
struct CoreAdImpressionData;
}

namespace VXFirebase {

class FirebaseRevenueImpression;

/// Starts the service behind remote config, its analytics and crash reporting, and keeps the crash
/// reporter told of what the game is doing. Until the service has started, and for good if it
/// cannot, all lines, keys and exceptions are dropped. Whether it has started is told through
/// `FirebaseEvents`.
class FirebaseManager : public Tracked {
public:
    FirebaseManager();
    ~FirebaseManager() override;

    /// Every line of the `Debugger` comes here by itself.
    static void LogMessage(const std::string& text);
    /// Reports a failure that the game survived.
    static void LogException(const std::exception& failure);

    void DoOnApplicationPause(bool paused);
    /// "None", "Interstitial" or "Reward".
    void SetAdStatus(std::string_view adType);

private:
    void Listen(bool isListening);
    void InitialiseFirebase();
    void OnDependenciesChecked(bool isAvailable);
    void InitialiseCrashlytics();
    void SetKeysAndValues() const;
    static Routine UpdateTimeSinceStart();

    void OnLevelCompleted();
    void OnInterstitialStarted(const VXAds::CoreAdImpressionData& impression);
    void OnRewardedVideoStarted(const VXAds::CoreAdImpressionData& impression);
    void OnInterstitialFinished(const std::string& adUnitId);
    void OnRewardedVideoRewarded();
    /// The keys are written before the line.
    void ReportAd(std::string_view adType, const std::string& line);

    std::unique_ptr<FirebaseRevenueImpression> m_firebaseRevenueImpression;
    std::string m_currentAdType = "None";
    bool m_isApplicationPaused = false;
    RoutineHandle m_timeSinceStartUpdate;
};

} // namespace VXFirebase
