/*
 * Runs an HTTP server on a thread of its own and answers from a table that the test fills. Every
 * handled method goes to `State::Serve`, which records the request, looks up the reply and may
 * hold it back. The test and the server share the table, the record and the release flag, all
 * under one lock.
 */
#include "support/LoopbackServer.h"

#include "engine/base/Strings.h"

#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock guard(lock);
        // Recorded before any wait, so a test can see a request whose reply is still held. The
        // reference is not used after the wait, during which other requests may make the list move
        // its elements.
        Request& seen =
            requests.emplace_back(Request { request.method, request.target, {}, request.body });
        for (const auto& [name, value] : request.headers) {
            // When a header is repeated, the last value stays.
            seen.headers[Strings::ToLower(name)] = value;
        }
        // The path leaves out the query, so "/a?x=1" gets the reply for "/a" while the record
        // keeps it whole.
        const auto found = replies.find(request.path);
        // A copy, so a later `On` does not change a reply that is being held.
        const Reply reply = found == replies.end() ? Reply { .status = 404 } : found->second;
        // Waiting gives up the lock, so the test and other requests can go on meanwhile.
        released.wait(guard, [&] { return !reply.isHeld || isReleased; });
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
        response.headers.insert(reply.headers.begin(), reply.headers.end());
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex lock;
    std::condition_variable released;
    bool isReleased = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : m_state(std::make_unique<State>())
{
    // A proxy in the environment could not reach this machine's loopback.
    setenv("no_proxy", "127.0.0.1", 1);

    httplib::Server& server = m_state->server;
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, m_state.get());
    server.Get(".*", serve)
        .Post(".*", serve)
        .Put(".*", serve)
        .Patch(".*", serve)
        .Delete(".*", serve);
    // An idle connection would hold up the server's end.
    server.set_keep_alive_max_count(1);
    m_state->port = server.bind_to_any_port("127.0.0.1");
    if (m_state->port < 0) {
        // Thrown before the thread starts, so there is none left to join.
        throw std::runtime_error("no loopback port is free");
    }
    m_state->thread = std::thread([&server] { server.listen_after_bind(); });
    // The constructor returns only with the server running, so a test can send at once.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer()
{
    // A held handler would otherwise wait for ever, and the join with it.
    Release();
    m_state->server.stop();
    m_state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_state->port) + path;
}

void LoopbackServer::On(const std::string& path, Reply reply)
{
    const std::scoped_lock guard(m_state->lock);
    m_state->replies[path] = std::move(reply);
}

void LoopbackServer::Release()
{
    const std::scoped_lock guard(m_state->lock);
    // Never set back, so replies marked as held go straight out from now on.
    m_state->isReleased = true;
    m_state->released.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::GetRequests() const
{
    const std::scoped_lock guard(m_state->lock);
    return m_state->requests;
}
