#pragma once

#include "platform/local/Mailbox.h"
#include "platform/local/network/InProcessServer.h"
#include "platform/phone/HttpClient.h"
#include "platform/phone/Reachability.h"

#include <deque>
#include <memory>
#include <vector>

namespace platform {

class CurlWorker;
struct HttpJob;

/// Sends each request to the in-process server or out to the network. A run that never leaves the
/// process starts no thread.
class LocalHttp final : public HttpClient {
public:
    LocalHttp(Mailbox& mailbox, const Reachability& network, InProcessServer server);
    ~LocalHttp() override;

    std::shared_ptr<HttpTransfer> Send(HttpRequest request, Done done = {}) override;
    void AwaitAnswers(
        std::span<const std::shared_ptr<HttpTransfer>> transfers, float seconds) override;

    void Update();
    /// Whether an answer from outside the process is awaited.
    bool IsBusy() const { return !m_outside.empty(); }

private:
    struct Outside {
        std::shared_ptr<HttpJob> job;
        std::shared_ptr<HttpTransfer> transfer;
        Done done;
    };

    /// An answer that the mailbox holds for the next frame, unless the quit takes it first.
    struct Answered {
        std::shared_ptr<HttpTransfer> transfer;
        HttpResponse response;
        Done done;
        bool isDelivered = false;

        void Deliver();
    };

    void Answer(std::shared_ptr<HttpTransfer> transfer, HttpResponse response, Done done);

    Mailbox& m_mailbox;
    const Reachability& m_network;
    InProcessServer m_server;
    std::vector<Outside> m_outside;
    std::deque<std::shared_ptr<Answered>> m_undelivered;
    std::unique_ptr<CurlWorker> m_worker;
};

} // namespace platform
