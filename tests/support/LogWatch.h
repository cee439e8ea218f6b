#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

/// Collects the log while it lives. An error line that the test has not taken by then fails it.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Removes the error lines that contain `piece`, and answers how many there were.
    int TakeErrors(std::string_view piece);
    /// Whether any line so far, of any level, contained `piece`.
    bool Saw(std::string_view piece) const;
    /// Fails the test now for the error lines that it has not taken.
    void FailOnErrors();

private:
    mutable std::mutex m_lock;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
    Log::Sink m_formerSink;
};
