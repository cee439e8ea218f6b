/*
 * Queues the start-up of the four ad systems, then gives each one the providers its waterfall
 * names, and gathers those providers in one list without repeats. Consent, pause, enable, disable
 * and frame updates go out through that list, so they reach no provider until the queued start-up
 * has filled it. Switching ads on or off goes to the systems instead, whether or not they have
 * started.
 */
#include "ads/manager/AdsManager.h"

#include "ads/shared/AdsContext.h"
#include "analytics/consent/GDPREvents.h"
#include "analytics/schemas/AdSchemas.h"
#include "core/events/EventsQueue.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/json/JsonSerializer.h"

using namespace VXCore;

namespace VXAds {
namespace {

constexpr int START_PRIORITY = 400;

} // namespace

void AdsManager::Initialise(Ref<AdsInterface> adsInterface)
{
    m_adsInterface = adsInterface;
    CreateAdSystems();
    VXGDPR::GDPREvents::GDPRCanTrackEvent.Subscribe(this, &AdsManager::SetConsent);
}

// The systems and the provider checker are members, built with the manager; what is left is to
// queue their start-up behind the consent form.
void AdsManager::CreateAdSystems()
{
    LogAds("CreateAdSystems()");
    Zuvadiri::Core()->GetEventsQueue()->Subscribe(
        EventsQueue::Event::Of<&AdsManager::InitialiseAdSystems>(this), START_PRIORITY);
}

void AdsManager::CoreInitialisationCompleted()
{
    std::ranges::for_each(GetAdSystems(), &AdSystemBase::CoreInitialisationCompleted);
}

// The systems start in this order, so a provider that several of them list is initialised in the
// turn of the first. The pointers are to members and last as long as the manager.
std::array<AdSystemBase*, 4> AdsManager::GetAdSystems()
{
    return { &m_intsSystem, &m_rvsSystem, &m_bannersSystem, &m_nativeSystem };
}

void AdsManager::InitialiseAdSystems()
{
    LogAds("InitialiseAdSystems()");
    // The queue moves on only in a later frame, and must do so even if something below fails.
    Zuvadiri::Core()->GetEventsQueue()->Unsubscribe(
        EventsQueue::Event::Of<&AdsManager::InitialiseAdSystems>(this));
    for (AdSystemBase* system : GetAdSystems()) {
        system->Initialise(GetAdSystemProviders(*system), m_adsInterface);
    }
    SendActiveMediators();
}

ProviderList AdsManager::GetAdSystemProviders(const AdSystemBase& system)
{
    const std::vector<std::string> names = system.GetProvidersWaterfall();
    // A system with no waterfall still gets its Initialise call, only with an empty list.
    if (names.empty()) {
        return {};
    }
    LogAds("{0} System checking ad placement providers to use from waterfall: {1}",
        system.SystemName(), Strings::Join(names, ","));
    ProviderList providers = m_providerChecker.GetAvailableProviders(names);
    for (const Ref<AdsProviderBase>& provider : providers) {
        AddProvidersToUse(provider);
        LogAds("{0} System set provider as: {1}", system.SystemName(), provider->GetProviderName());
    }
    return providers;
}

void AdsManager::AddProvidersToUse(Ref<AdsProviderBase> provider)
{
    // A provider that two waterfalls name comes through here twice. If interstitials and banners
    // both list MAX, the first pass keeps it and calls Init, and the second finds the name and
    // does nothing.
    if (!IsInUse(*provider)) {
        m_providersToUse.push_back(provider);
        provider->Init(GetObject());
    }
}

bool AdsManager::IsInUse(const AdsProviderBase& provider) const
{
    return std::ranges::any_of(m_providersToUse, [&](Ref<AdsProviderBase> kept) {
        return kept->GetProviderName() == provider.GetProviderName();
    });
}

// Reports 1 for a provider in use and 0 for the rest. It must run after the loop over the systems,
// for until that ends a provider could still be counted as 0 and be taken up a moment later.
void AdsManager::SendActiveMediators() const
{
    Hashtable mediators;
    for (const auto& provider : AdsProviderBase::GetAllProjectProviders()) {
        mediators[provider->GetProviderName()] = IsInUse(*provider) ? 1 : 0;
    }
    Zuvadiri::Analytics()->AddEvent(
        VXAnalytics::ActiveMediatorsSchema(JsonSerializer::JsonEncode(mediators)));
}

void AdsManager::SetAdsEnabled(bool enabled)
{
    LogAds("SetAdsEnabled() enabled: {0}", enabled);
    for (AdSystemBase* system : GetAdSystems()) {
        system->SetAdsEnabled(enabled);
    }
}

void AdsManager::SetConsent(bool canTrack)
{
    LogAds("SetConsent() canTrack: {0}", canTrack);
    for (const Ref<AdsProviderBase>& provider : m_providersToUse) {
        // The catch is inside the loop so that a provider that throws does not keep the answer
        // from those after it.
        try {
            provider->SetConsent(canTrack);
        } catch (const std::exception&) {
            Debugger::Error("Failed to set consent for provider " + provider->GetProviderName());
        }
    }
}

void AdsManager::DoOnApplicationPause(bool paused)
{
    for (const Ref<AdsProviderBase>& provider : m_providersToUse) {
        provider->OnApplicationPause(paused);
    }
}

void AdsManager::OnEnable()
{
    std::ranges::for_each(m_providersToUse, &AdsProviderBase::OnEnable);
}

void AdsManager::OnDisable()
{
    std::ranges::for_each(m_providersToUse, &AdsProviderBase::OnDisable);
}

void AdsManager::Update()
{
    for (const Ref<AdsProviderBase>& provider : m_providersToUse) {
        provider->Update(Time::UnscaledDelta());
    }
}

} // namespace VXAds
