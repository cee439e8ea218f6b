#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on a free port of 127.0.0.1, for as long as it lives. A path that was given
/// no reply answers 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// With its query, as it was sent.
        std::string target;
        /// Names are in lower case.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        /// The reply waits until `Release`, or until the server goes.
        bool isHeld = false;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// `path` begins with "/".
    std::string Url(const std::string& path = "/") const;
    /// For every method, from now on.
    void On(const std::string& path, Reply reply);
    void Release();
    /// All so far, in the order in which they came.
    std::vector<Request> GetRequests() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
