/*
 * Serialises lines from any thread under a single lock and sends each to the sink or, without one,
 * drops INFO and prints the rest to standard error.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace Log {
namespace {

struct Output {
    // Recursive, because a sink that itself writes a line locks again on the same thread.
    std::recursive_mutex lock;
    Sink sink;
};

Output& TheOutput()
{
    // Never destroyed: a worker thread may still write while the process exits.
    static auto* output = new Output;
    return *output;
}

} // namespace

Sink SetSink(Sink sink)
{
    const std::scoped_lock guard(TheOutput().lock);
    return std::exchange(TheOutput().sink, std::move(sink));
}

void Write(LogLevel level, std::string_view line)
{
    const std::scoped_lock guard(TheOutput().lock);
    if (TheOutput().sink) {
        TheOutput().sink(level, line);
    } else if (level != LogLevel::INFO) {
        const char* label = level == LogLevel::ERROR ? "error" : "warning";
        std::fputs(fmt::format("{}: {}\n", label, line).c_str(), stderr);
    }
}

} // namespace Log
