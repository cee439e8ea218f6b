#pragma once

#include "platform/Platform.h"

#include <string>

namespace platform {

/// The location-data partner. Once started it runs by itself.
class LocationService {
public:
    virtual ~LocationService() = default;

    virtual void StartRecording(const std::string& apiKey) = 0;
};

} // namespace platform
