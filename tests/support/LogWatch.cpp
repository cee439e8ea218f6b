/*
 * Stands in for the log's sink and keeps a copy of each line, with errors in a second list. Taking
 * errors removes them from that list only, so `Saw` still finds them. A lock guards both lists.
 */
#include "support/LogWatch.h"

#include "engine/base/Strings.h"

#include <gtest/gtest.h>

LogWatch::LogWatch()
{
    m_formerSink = Log::SetSink([this](LogLevel level, std::string_view line) {
        const std::scoped_lock guard(m_lock);
        m_lines.emplace_back(line);
        if (level == LogLevel::ERROR) {
            m_errors.emplace_back(line);
        }
    });
}

LogWatch::~LogWatch()
{
    // The former sink returns first, so no new line is sent here while the errors are reported.
    Log::SetSink(m_formerSink);
    FailOnErrors();
}

void LogWatch::FailOnErrors()
{
    constexpr size_t MOST_REPORTED = 10;
    const std::scoped_lock guard(m_lock);
    for (size_t i = 0; i < std::min(m_errors.size(), MOST_REPORTED); ++i) {
        ADD_FAILURE() << "unexpected error line: " << m_errors[i];
    }
    // Errors already reported must not fail the test again when the destructor checks.
    m_errors.clear();
}

int LogWatch::TakeErrors(std::string_view piece)
{
    const std::scoped_lock guard(m_lock);
    return static_cast<int>(
        std::erase_if(m_errors, [&](const auto& line) { return Strings::Contains(line, piece); }));
}

bool LogWatch::Saw(std::string_view piece) const
{
    const std::scoped_lock guard(m_lock);
    return std::ranges::any_of(
        m_lines, [&](const auto& line) { return Strings::Contains(line, piece); });
}
