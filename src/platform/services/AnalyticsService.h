#pragma once

#include "engine/base/Json.h"
#include "platform/Platform.h"

#include <string_view>

namespace platform {

/// What the engine may report about the device by itself.
struct CollectionSwitches {
    bool isEnabled = false;
    bool sendsDeviceStatistics = false;
    bool reportsPerformance = false;
    bool limitsUserTracking = true;

    bool operator==(const CollectionSwitches&) const = default;
};

/// The analytics that come with remote config. The game's own events go over HTTP instead.
class AnalyticsService {
public:
    // The service's own names for the parameters of an ad impression.
    static constexpr std::string_view AD_PLATFORM = "ad_platform";
    static constexpr std::string_view AD_SOURCE = "ad_source";
    static constexpr std::string_view AD_UNIT_NAME = "ad_unit_name";
    static constexpr std::string_view AD_FORMAT = "ad_format";
    static constexpr std::string_view VALUE = "value";
    static constexpr std::string_view CURRENCY = "currency";

    virtual ~AnalyticsService() = default;

    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, const Json& parameters = Json::Object()) = 0;
    virtual void SetCollection(const CollectionSwitches& switches) = 0;
};

} // namespace platform
