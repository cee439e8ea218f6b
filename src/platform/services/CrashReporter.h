#pragma once

#include "platform/Platform.h"

#include <string_view>

namespace platform {

/// Keeps what is needed to understand a failure afterwards.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    /// The latest value of each key goes with every report.
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    /// Unlike the rest of the platform, any thread may call this.
    virtual void Log(std::string_view line) = 0;
    /// Reports a failure that the game survived.
    virtual void LogException(std::string_view description) = 0;
};

} // namespace platform
