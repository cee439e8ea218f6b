/*
 * Sends app events to the social network through the platform layer, and reports ad revenue as a
 * series of threshold events. A paid impression makes it read the revenue total and the last fired
 * threshold again, then ask the custom event gate which thresholds have been crossed. Each
 * crossing goes through SendFacebookEvent, which checks the settings, completes the name if it
 * holds a placeholder, sends the event and then announces it through FacebookEvents.
 */
#include "analytics/social/FacebookEventsManager.h"

#include "ads/events/AdEvents.h"
#include "analytics/attribution/AppsFlyerEventsManager.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/logging/Debugger.h"
#include "core/stats/UseStatsManager.h"
#include "engine/base/Maths.h"
#include "engine/base/Strings.h"
#include "engine/base/TextFormat.h"
#include "platform/services/SocialService.h"
#include "settings/adapters/GameSettings.h"

using VXAttribution::CustomEventGate;
using VXAttribution::CustomEvents;

namespace VXCore::Facebook {
namespace {

constexpr std::string_view LAST_FIRED_KEY = "LAST_FIRED_AD_REVENUE_EVENT_THRESHOLD";

template <class... Arguments>
void Report(std::string_view format, const Arguments&... arguments)
{
    Debugger::Log(FormatText(format, arguments...), SharedSystems::FACEBOOK_HELPER);
}

// Without settings the list is empty, so no event has an entry: revenue events then stop, while
// other events can still be sent.
CustomEventGate::Entries CustomEventSettings(
    const std::shared_ptr<const VXGameSettings::GameSettings>& settings)
{
    return settings ? CustomEventGate::Entries(settings->Facebook().CustomEvents())
                    : CustomEventGate::Entries();
}

std::shared_ptr<const VXGameSettings::GameSettings> CoreSettings()
{
    const Ref<GameSettingsAccess> access = Zuvadiri::GameSettings();
    return access ? access->GetCoreSettings() : nullptr;
}

/// The service layer's tree in the engine's JSON, for the social network.
Json ToEngineJson(const Hashtable& table)
{
    // Converts by way of JSON text; a table that cannot be encoded becomes an empty object.
    return Json::Parse(JsonSerializer::JsonEncode(table).value_or("{}"));
}

} // namespace

FacebookEventsManager::FacebookEventsManager()
{
    Report("Facebook :: FacebookEventsManager initialised");
    VXAds::AdEvents::OnMediatorRevenuePaidEvent.Subscribe(
        this, &FacebookEventsManager::OnMediatorRevenuePaid);
}

void FacebookEventsManager::OnMediatorRevenuePaid(
    const VXAds::CoreMediatorImpressionData& impression)
{
    // The maker's own cross promotion earns nothing that an advertiser pays for.
    if (impression.mediatorName != "ZARKUL") {
        VerifyAndSendAdRevenueEvent();
    }
}

void FacebookEventsManager::VerifyAndSendAdRevenueEvent()
{
    const Ref<CoreAccess> core = Zuvadiri::Core();
    const Ref<UseStatsManager> stats = core ? core->GetUseStats() : nullptr;
    m_totalAdRevenue = stats ? stats->GetTotalAdRevenue() : 0.0f;
    Report("Facebook ::  totalAdRevenue: {0}", m_totalAdRevenue);
    // Read again on each call; 0 stands for no threshold fired yet.
    m_lastEventFired = core ? core->GetInt(LAST_FIRED_KEY, 0) : 0;
    // Thresholds are compared as whole cents, so a total of 0.254 counts as 25 and 1.999 as 200.
    const int cents = Maths::RoundToInt(m_totalAdRevenue * 100);

    // Holding the shared pointer keeps the settings alive while the entry is in use.
    const auto settings = CoreSettings();
    const auto* entry =
        CustomEventGate::Find(CustomEventSettings(settings), CustomEvents::AD_REVENUE_Xc);
    if (!entry) {
        return;
    }
    m_lastEventFired = CustomEventGate::CrossThresholds(
        entry->eventValues, cents, m_lastEventFired, [&](int threshold) {
            SendFacebookEvent(CustomEvents::AD_REVENUE_Xc, threshold);
            Report("Facebook :: Fired Revenue event for threshold {0}", threshold);
            if (core) {
                // Stored inside the callback, at each crossing, because the next impression reads
                // its starting point from here and not from the member.
                core->SetInt(LAST_FIRED_KEY, threshold);
            }
        });
}

void FacebookEventsManager::SendFacebookEvent(
    std::string_view eventName, std::optional<int> valueToSum, std::optional<Hashtable> parameters)
{
    const auto settings = CoreSettings();
    const auto* entry = CustomEventGate::Find(CustomEventSettings(settings), eventName);
    // Only an entry that is switched off blocks the event; a name with no entry passes.
    if (entry && !entry->enabled) {
        Report("Facebook :: FacebookEventsManager event is turned off and will not be sent: {0}",
            eventName);
        return;
    }
    const Hashtable values = std::move(parameters).value_or(Hashtable());
    std::string name(eventName);
    // Only a name with the placeholder needs completing. A missing value is filled in as 0, and
    // when Fill returns nothing the call ends with nothing sent.
    if (Strings::Contains(eventName, CustomEventGate::PLACEHOLDER)) {
        std::optional<std::string> filled =
            m_completedEvents.Fill(entry, eventName, valueToSum.value_or(0));
        if (!filled) {
            return;
        }
        name = std::move(*filled);
    }
    Report("Facebook :: FacebookEventsManager  - Sending event: {0}", name);
    // Stays empty when no value was given, so the network can tell that apart from a sum of 0.
    const std::optional<float> sum =
        valueToSum ? std::optional<float>(static_cast<float>(*valueToSum)) : std::nullopt;
    platform::Get().Social().LogAppEvent(name, sum, ToEngineJson(values));
    // Announces the completed name, not the pattern with its placeholder, and only for events that
    // got past the checks above.
    FacebookEvents::SendFacebookRegisteredEvent(name, values);
}

} // namespace VXCore::Facebook
