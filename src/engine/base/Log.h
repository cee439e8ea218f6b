#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

enum class LogLevel { INFO, WARNING, ERROR };

/// The engine's log: one line a message. Warnings and errors go to standard error unless a sink
/// takes them. Any thread may write.
namespace Log {

using Sink = std::function<void(LogLevel level, std::string_view line)>;

/// Sends every line to `sink`, one at a time, on the writer's thread. An empty sink restores
/// standard error. Returns the sink that was set before.
Sink SetSink(Sink sink);

void Write(LogLevel level, std::string_view line);

template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    Write(LogLevel::INFO, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    Write(LogLevel::WARNING, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    Write(LogLevel::ERROR, fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// The border of a callback that belongs to no component: a failure is logged and goes no further.
template <class Action>
void Guard(std::string_view what, Action&& action)
{
    try {
        action();
    } catch (const std::exception& failure) {
        Error("{} failed: {}", what, failure.what());
    }
}

} // namespace Log
