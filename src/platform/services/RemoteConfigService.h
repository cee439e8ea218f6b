#pragma once

#include "engine/base/Ref.h"
#include "platform/Platform.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class FetchStatus { SUCCESS, FAILURE, PENDING };

/// Values that the maker can change after release. They are fetched, then activated, and the active
/// ones are kept from run to run.
class RemoteConfigService {
public:
    static constexpr double NEVER_EXPIRES = std::numeric_limits<double>::infinity();

    virtual ~RemoteConfigService() = default;

    /// Gets ready the service behind remote config, `CrashReporter` and `AnalyticsService`.
    virtual void CheckDependencies(std::function<void(bool isAvailable)> done) = 0;

    /// Succeeds without asking anybody when the last fetch is younger than the expiry.
    virtual void Fetch(double cacheExpirySeconds, Callback done) = 0;
    /// `PENDING` until the first fetch has ended.
    virtual FetchStatus GetLastFetchStatus() const = 0;
    /// Why the last fetch failed, in a few words; empty unless it did.
    virtual std::string GetLastFetchFailure() const = 0;
    /// Puts the fetched values in force.
    virtual void Activate(Callback done) = 0;

    virtual std::vector<std::string> GetKeys() const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    /// Every value is a text; "" for an unknown key.
    virtual std::string GetString(std::string_view key) const = 0;

    /// True for "1", "true", "t", "yes", "y" and "on", in any case.
    bool GetBool(std::string_view key) const;
    /// These give 0 for a text that is not a number.
    double GetDouble(std::string_view key) const;
    int64_t GetLong(std::string_view key) const;
};

} // namespace platform
