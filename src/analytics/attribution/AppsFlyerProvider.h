#pragma once

#include "analytics/attribution/AttributionManager.h"

namespace platform {
enum class DeepLinkStatus;
}

namespace VXAttribution {

class AppsFlyerEventsListener;

/// The attribution service. An install that ran before the service was part of the game never uses
/// it, nor does one older than the remote limit. Otherwise it is told who the player is, started
/// in its turn of the events queue, and once it first answers the events manager starts work.
class AppsFlyerProvider : public ProviderBase {
public:
    static constexpr int64_t DISABLE_AFTER_HOURS_DEFAULT = 2500;
    static constexpr int64_t HOURS_TO_MILLIS_COEFF = 3'600'000;
    /// After the consent form and before the ads.
    static constexpr int EVENTS_QUEUE_PRIORITY = 300;

    AppsFlyerProvider();
    ~AppsFlyerProvider() override;

    void Initialise() override;
    void DoOnApplicationPause(bool paused) override;
    void SendLevelAchievedEvent(int level, std::optional<float> score) override;
    void SendEvent(const std::string& name, const EventParameters& parameters, int value) override;
    void AttributeCrossPromoClick(const CrossPromoAttributionInfo* info,
        AppsFlyerCrossPromoManager::ClickCallback callback) override;
    void AttributeCrossPromoImpression(const CrossPromoAttributionInfo* info) override;

private:
    static bool ShouldInitialise();
    void SetCustomerUserID();
    void StartAppsFlyer();
    void OnAppsFlyerStarted(Ref<AppsFlyerEventsListener> sender, int status);
    void OnDeepLinkReceived(Ref<AppsFlyerEventsListener> sender, platform::DeepLinkStatus status);
    void OnConversionDataSuccess(const std::string& data);
    void OnConversionDataFail(const std::string& error);
    void OnAppOpenAttributionSuccess(const std::string& data);
    void OnAppOpenAttributionFail(const std::string& error);

    std::unique_ptr<AppsFlyerEventsManager> m_appsFlyerEventsManager;
    std::unique_ptr<AppsFlyerCrossPromoManager> m_appsFlyerCrossPromoManager;
    bool m_appsFlyerStarted = false;
    bool m_appsFlyerStartCallbackCalled = false;
    std::string m_appID;
};

} // namespace VXAttribution
