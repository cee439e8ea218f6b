#pragma once

#include "engine/base/Event.h"
#include "platform/Platform.h"

#include <map>
#include <string>
#include <string_view>

namespace platform {

using TextMap = std::map<std::string, std::string>;

enum class MediationNetwork { MAX, CUSTOM };
enum class DeepLinkStatus { FOUND, NOT_FOUND, ERROR };

struct AdRevenue {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::CUSTOM;
    std::string currency;
    double revenue = 0;
};

/// Tells which campaign brought the player, and hears what the player turned out to be worth.
class AttributionService {
public:
    /// The host of campaign links.
    static constexpr std::string_view LINK_HOST = "links.brassholt.example";

    virtual ~AttributionService() = default;

    virtual void SetDebugLogging(bool isOn) = 0;
    virtual void Initialise(const std::string& devKey, const std::string& appId) = 0;
    virtual void EnableTcfDataCollection(bool isOn) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    /// Ends with `RequestAnswered`.
    virtual void Start() = 0;
    /// The service's own id for this install; empty before `Initialise`.
    virtual std::string GetUserId() const = 0;

    virtual void SendEvent(const std::string& name, const TextMap& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const TextMap& parameters) = 0;
    /// Ends with `OpenStoreLinkGenerated`.
    virtual void AttributeAndOpenStore(
        const std::string& appId, const std::string& campaign, const TextMap& parameters) = 0;
    virtual void RecordCrossPromoteImpression(
        const std::string& appId, const std::string& campaign, const TextMap& parameters) = 0;
    /// Writes to the service's own log, while debug logging is on.
    virtual void Log(std::string_view tag, std::string_view message) = 0;

    /// With the status code.
    Event<int> RequestAnswered;
    Event<DeepLinkStatus> DeepLinkReceived;
    /// The successes carry the text of a JSON object, the failures a reason.
    Event<const std::string&> ConversionDataSucceeded;
    Event<const std::string&> ConversionDataFailed;
    Event<const std::string&> AppOpenAttributionSucceeded;
    Event<const std::string&> AppOpenAttributionFailed;
    Event<const std::string&> OpenStoreLinkGenerated;
};

} // namespace platform
