#pragma once

#include "platform/local/Outbox.h"
#include "platform/phone/DeviceFacts.h"
#include "platform/phone/HttpClient.h"

namespace platform {

/// Stands for the maker's server when none is named. It tells the device's region as the country,
/// publishes the parameter definitions that ship with the game, serves the file of the bandwidth
/// test, and puts uploads into the outbox.
class InProcessServer {
public:
    InProcessServer(const DeviceFacts& device, Outbox& outbox) : m_device(device), m_outbox(outbox)
    {
    }

    HttpResponse Answer(const HttpRequest& request);

private:
    HttpResponse TakeUpload(std::string_view body);

    const DeviceFacts& m_device;
    Outbox& m_outbox;
};

} // namespace platform
