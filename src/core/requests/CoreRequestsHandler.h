#pragma once

#include "core/requests/CoreRequestsCache.h"
#include "engine/scene/Routine.h"

namespace platform {
class HttpTransfer;
struct HttpResponse;
} // namespace platform

namespace VXCore {

/// The queue through which the services call their servers. Twice a second, while there is a
/// network, it sends all that has been queued, side by side. A request that fails is not tried
/// again in this run. A cacheable one is on disk from the moment it is queued until its answer has
/// come, so that the next run sends again what had not got through by a kill or a quit, and
/// nothing that had.
class CoreRequestsHandler : public Tracked {
public:
    /// Reads the cache.
    CoreRequestsHandler();
    ~CoreRequestsHandler() override { m_ticker.Stop(); }

    void Initialise();
    /// Only GET, POST and PUT are sent; any other method is an error.
    void AddNewCoreRequest(CoreRequest request);
    /// Writes the cache, and sends without waiting for the next pass.
    void FlushQueueAndCache();
    void DoOnApplicationPause(bool pause);
    void DoOnApplicationQuit();

    /// Unquotes JSON that was put into JSON as a text.
    static std::string BeautifyJsonSubstring(std::string_view jsonData);

private:
    Routine QueueTicker();
    void ProcessRequests();
    void SendRequestToServer(CoreRequest request);
    void OnAnswer(int number, const platform::HttpResponse& response);
    void CacheRequests() const;

    CoreRequestsCache m_coreRequestsCache;
    std::vector<CoreRequest> m_coreRequestsQueue;
    /// Those read from the cache, until `Initialise`, and those that failed.
    std::vector<CoreRequest> m_requestsPending;
    struct InFlight {
        CoreRequest request;
        std::shared_ptr<platform::HttpTransfer> transfer;
    };

    /// By the order in which they were sent.
    std::map<int, InFlight> m_requestsInFlight;
    int m_sentCount = 0;
    bool m_isProcessActive = false;
    RoutineHandle m_ticker;
};

/// The text with the value of every "auth_token" in it, whether in JSON or in a query, left out.
std::string WithoutAuthTokens(std::string text);

} // namespace VXCore
