#pragma once

#include "analytics/attribution/CustomEventGate.h"
#include "core/json/JsonValue.h"
#include "engine/base/Event.h"

#include <optional>

namespace VXAds {
struct CoreMediatorImpressionData;
}

namespace VXCore::Facebook {

/// Repeats every event handed to the social network.
struct FacebookEvents {
    static inline Event<const std::string& /*name*/, const Hashtable& /*parameters*/>
        FacebookRegisteredEvent;

    static void SendFacebookRegisteredEvent(const std::string& name, const Hashtable& parameters)
    {
        FacebookRegisteredEvent.Send(name, parameters);
    }
};

/// Tells the social network each time the player's ad revenue, over all runs, crosses one of the
/// remote thresholds in cents. A threshold once crossed is remembered, so none is told twice.
class FacebookEventsManager : public Tracked {
public:
    FacebookEventsManager();

    /// An event that the remote list turns off is dropped; one that it does not name goes out.
    void SendFacebookEvent(std::string_view eventName, std::optional<int> valueToSum = std::nullopt,
        std::optional<Hashtable> parameters = std::nullopt);

private:
    void OnMediatorRevenuePaid(const VXAds::CoreMediatorImpressionData& impression);
    void VerifyAndSendAdRevenueEvent();

    double m_totalAdRevenue = 0;
    int m_lastEventFired = 0;
    VXAttribution::CustomEventGate m_completedEvents;
};

} // namespace VXCore::Facebook
