/*
 * Passes the attribution service's callbacks on as static events, so that other code can subscribe
 * without holding the object. Initialise makes the one object, and its Awake records the instance
 * and subscribes to conversion data, app opens and store links. Request answers and deep links are
 * heard only after StartListening.
 */
#include "analytics/attribution/AppsFlyerEventsListener.h"

#include "platform/services/AttributionService.h"

namespace VXAttribution {
namespace {

platform::AttributionService& Service()
{
    return platform::Get().Attribution();
}

// Only the event decides the argument types; type_identity_t keeps the values out of deduction.
// Without it, passing `this` for a Ref to the listener would deduce two different types and fail
// to compile.
template <class... Arguments>
void Raise(const Event<Arguments...>& event, std::type_identity_t<Arguments>... arguments)
{
    if (event.HasHandlers()) {
        event.Send(arguments...);
    }
}

} // namespace

void AppsFlyerEventsListener::Initialise()
{
    // Awake sets s_instance, not this method, so the check relies on the component having awoken.
    if (!s_instance) {
        const Ref<SceneObject> object = SceneObject::Create(std::string(OBJECT_NAME));
        object->SurviveSceneLoads();
        object->AddComponent<AppsFlyerEventsListener>();
    }
}

void AppsFlyerEventsListener::Awake()
{
    s_instance = this;
    platform::AttributionService& service = Service();
    service.ConversionDataSucceeded.Subscribe(
        this, &AppsFlyerEventsListener::onConversionDataSuccess);
    service.ConversionDataFailed.Subscribe(this, &AppsFlyerEventsListener::onConversionDataFail);
    service.AppOpenAttributionSucceeded.Subscribe(
        this, &AppsFlyerEventsListener::onAppOpenAttribution);
    service.AppOpenAttributionFailed.Subscribe(
        this, &AppsFlyerEventsListener::onAppOpenAttributionFailure);
    service.OpenStoreLinkGenerated.Subscribe(
        this, &AppsFlyerEventsListener::onOpenStoreLinkGenerated);
}

void AppsFlyerEventsListener::OnDestroy()
{
    // Service() goes through the platform, which may already be gone when the object is destroyed
    // at shutdown.
    if (platform::Exists()) {
        platform::AttributionService& service = Service();
        service.RequestAnswered.Unsubscribe(this, &AppsFlyerEventsListener::OnRequestResponse);
        service.DeepLinkReceived.Unsubscribe(this, &AppsFlyerEventsListener::OnDeepLink);
    }
}

void AppsFlyerEventsListener::StartListening()
{
    // Kept apart from Awake, so that the owner chooses when these two begin; OnDestroy takes them
    // back.
    Service().RequestAnswered.Subscribe(this, &AppsFlyerEventsListener::OnRequestResponse);
    Service().DeepLinkReceived.Subscribe(this, &AppsFlyerEventsListener::OnDeepLink);
}

void AppsFlyerEventsListener::OnRequestResponse(int status)
{
    Raise(OnAppsFlyerStartedEvent, this, status);
}

void AppsFlyerEventsListener::OnDeepLink(platform::DeepLinkStatus status)
{
    Raise(OnDeepLinkReceivedEvent, this, status);
}

void AppsFlyerEventsListener::onConversionDataSuccess(const std::string& data)
{
    Raise(OnConversionDataSuccessEvent, data);
}

void AppsFlyerEventsListener::onConversionDataFail(const std::string& error)
{
    Raise(OnConversionDataFailEvent, error);
}

void AppsFlyerEventsListener::onAppOpenAttribution(const std::string& data)
{
    Raise(OnAppOpenAttributionSuccessEvent, data);
}

void AppsFlyerEventsListener::onAppOpenAttributionFailure(const std::string& error)
{
    Raise(OnAppOpenAttributionFailEvent, error);
}

void AppsFlyerEventsListener::onOpenStoreLinkGenerated(const std::string& link)
{
    Raise(OnOpenStoreLinkGenerated, link);
}

} // namespace VXAttribution
