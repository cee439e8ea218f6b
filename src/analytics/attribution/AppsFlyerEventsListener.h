#pragma once

#include "core/behaviour/BaseBehaviour.h"

namespace platform {
enum class DeepLinkStatus;
}

namespace VXAttribution {

/// The object that the attribution service calls back on. It lasts across scene loads and repeats
/// each callback as one of its events, which are raised only while someone listens.
class AppsFlyerEventsListener : public BaseBehaviour {
public:
    static constexpr std::string_view OBJECT_NAME = "AppsFlyerConversionDataListener";

    static inline Event<Ref<AppsFlyerEventsListener> /*sender*/, int /*status*/>
        OnAppsFlyerStartedEvent;
    static inline Event<Ref<AppsFlyerEventsListener> /*sender*/, platform::DeepLinkStatus>
        OnDeepLinkReceivedEvent;
    static inline Event<const std::string& /*data*/> OnConversionDataSuccessEvent;
    static inline Event<const std::string& /*error*/> OnConversionDataFailEvent;
    static inline Event<const std::string& /*data*/> OnAppOpenAttributionSuccessEvent;
    static inline Event<const std::string& /*error*/> OnAppOpenAttributionFailEvent;
    static inline Event<const std::string& /*link*/> OnOpenStoreLinkGenerated;

    static Ref<AppsFlyerEventsListener> Instance() { return s_instance; }
    /// Makes the object, unless there is one.
    static void Initialise();

    void Awake() override;
    void OnDestroy() override;
    /// Hears the service's answers to requests, and its deep links.
    void StartListening();

    // Named as the service calls them.
    void onConversionDataSuccess(const std::string& data);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& data);
    void onAppOpenAttributionFailure(const std::string& error);
    void onOpenStoreLinkGenerated(const std::string& link);
    void onInviteLinkGenerated(const std::string&) { }
    void onInviteLinkGeneratedFailure(const std::string&) { }

private:
    void OnRequestResponse(int status);
    void OnDeepLink(platform::DeepLinkStatus status);

    static inline Ref<AppsFlyerEventsListener> s_instance;

    COMPONENT(AppsFlyerEventsListener, BaseBehaviour);
};

} // namespace VXAttribution
