#pragma once

#include "engine/base/Json.h"
#include "engine/base/Ref.h"
#include "platform/Platform.h"

#include <optional>
#include <string>

namespace platform {

/// A social network's record of what happens in the app.
class SocialService {
public:
    virtual ~SocialService() = default;

    virtual void Initialise(Callback done) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(
        const std::string& name, std::optional<float> valueToSum, const Json& parameters) = 0;
};

} // namespace platform
