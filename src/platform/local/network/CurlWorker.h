#pragma once

#include "platform/phone/HttpClient.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// One request, shared between the main thread and the worker.
struct HttpJob {
    HttpRequest request;
    std::atomic<size_t> receivedBytes = 0;
    std::atomic<size_t> announcedBytes = 0;
    std::atomic<bool> isAborted = false;
    /// The worker's until `isDone` is set.
    HttpResponse response;
    std::atomic<bool> isDone = false;
};

/// A thread that runs any number of transfers side by side through libcurl. Destroying it drops
/// those under way without waiting for them.
class CurlWorker {
public:
    CurlWorker();
    ~CurlWorker();

    void Start(std::shared_ptr<HttpJob> job);

private:
    void Run();

    /// libcurl's multi handle.
    void* m_multi;
    std::mutex m_lock;
    std::vector<std::shared_ptr<HttpJob>> m_newJobs;
    std::atomic<bool> m_isStopping = false;
    std::thread m_thread;
};

} // namespace platform
