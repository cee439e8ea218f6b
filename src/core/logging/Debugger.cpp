/*
 * Turns reports into single lines for the engine's log and the listeners of LineReported. Log,
 * Warning, Error and a failed Assert all end in the Log overload that takes a severity, and
 * LogSync, WarningSync and ErrorSync queue such calls for the main thread. BuildSystemTable fills
 * s_systems, from which a line takes its system's name. Separately, ServerObjectAsString and
 * DescribeValue call each other to print nested tables as indented text.
 */
#include "core/logging/Debugger.h"

#include "core/json/JsonSerializer.h"
#include "core/threading/ActionsDispatcher.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

using VXCore::ActionsDispatcher;
using VXCore::ArrayList;
using VXCore::Hashtable;
using VXCore::JsonValue;

namespace {

const Debugger::System s_defaultSystem;
std::vector<Debugger::System> s_systems;

const Debugger::System& GetSystem(int system)
{
    // DEFAULT_SYSTEM is -1, so it falls through to the default entry just as a number past the end
    // does.
    return system >= 0 && system < std::ssize(s_systems) ? s_systems[system] : s_defaultSystem;
}

std::pair<LogLevel, std::string_view> LevelAndName(Debugger::Severity severity)
{
    switch (severity) {
    case Debugger::Severity::ERROR:
        return { LogLevel::ERROR, "ERROR" };
    case Debugger::Severity::WARNING:
        return { LogLevel::WARNING, "WARNING" };
    default:
        return { LogLevel::INFO, "MESSAGE" };
    }
}

std::string GetTabs(int count)
{
    // The string's length is unsigned, so a negative count would become a huge one if it were not
    // raised to 0.
    return std::string(std::max(count, 0), '\t');
}

std::string DescribeValue(const JsonValue& value, int level)
{
    if (const auto* table = value.As<Hashtable>()) {
        return Debugger::ServerObjectAsString(table, level);
    }
    if (const auto* text = value.As<std::string>()) {
        // Quotes inside the text are not escaped, so the output need not parse as JSON.
        return '"' + *text + '"';
    }
    if (const auto* list = value.As<ArrayList>()) {
        std::vector<std::string> lines;
        for (const JsonValue& item : *list) {
            // A table brings its own line break and tabs from ServerObjectAsString, so only other
            // items get them here. In a list at level 1 a plain item stands two tabs in and the
            // closing bracket one.
            const std::string start = item.As<Hashtable>() ? "" : "\n" + GetTabs(level + 1);
            lines.push_back(start + DescribeValue(item, level + 1));
        }
        return fmt::format("[{}\n{}]", Strings::Join(lines, ","), GetTabs(level));
    }
    return value.ToString();
}

} // namespace

void Debugger::BuildSystemTable(std::span<const EnumEntry> gameSystems)
{
    // A second Init starts the table over; without this the game's systems would be numbered after
    // the old entries.
    s_systems.clear();
    for (const auto systems : { EnumEntries<SharedSystems::Systems>(), gameSystems }) {
        // Leaves out each enum's last name, and copes with an empty span, where size() - 1 would
        // wrap round. A position in the table serves as the system's number, so the enums must
        // count up without gaps: if the shared one has 3 names, 2 are added and the first game
        // system is number 2.
        for (size_t i = 0; i + 1 < systems.size(); ++i) {
            s_systems.push_back({ .name = std::string(systems[i].name) });
        }
    }
}

void Debugger::Log(std::string_view log, int system, Colour colour, Ref<SceneObject> contextObj)
{
    Log(log, Severity::MESSAGE, contextObj, system, colour);
}

void Debugger::Log(std::string_view log, Severity severity, Ref<SceneObject> /*contextObj*/,
    int system, Colour /*colour*/)
{
    const auto [level, severityName] = LevelAndName(severity);
    const std::string line = fmt::format("{} {} :: {}", severityName, GetSystem(system).name, log);
    ::Log::Write(level, line);
    LineReported.Send(line);
}

void Debugger::Warning(std::string_view log, int system, Ref<SceneObject> contextObj)
{
    Log(log, Severity::WARNING, contextObj, system, Colour::YELLOW);
}

void Debugger::Error(std::string_view log, Ref<SceneObject> contextObj)
{
    Log(log, Severity::ERROR, contextObj, DEFAULT_SYSTEM, Colour::RED);
}

void Debugger::Assert(bool condition, std::string_view message)
{
    // A failed condition is only reported, and the caller carries on, so it must handle that case
    // itself.
    if (!condition) {
        Error(message);
    }
}

void Debugger::LogSync(std::string log, int system, Colour colour)
{
    // The closure owns the text, because it may run after the caller's string is gone.
    ActionsDispatcher::RunOnMainThread(
        [log = std::move(log), system, colour] { Log(log, system, colour); });
}

void Debugger::WarningSync(std::string log, int system)
{
    ActionsDispatcher::RunOnMainThread([log = std::move(log), system] { Warning(log, system); });
}

void Debugger::ErrorSync(std::string log)
{
    ActionsDispatcher::RunOnMainThread([log = std::move(log)] { Error(log); });
}

void Debugger::AssertSync(bool /*condition*/, std::string /*message*/)
{
    ActionsDispatcher::RunOnMainThread([] { });
}

void Debugger::LogHashtableAsJsonSync(
    std::string /*message*/, const Hashtable* /*table*/, int /*system*/)
{
    ActionsDispatcher::RunOnMainThread([] { });
}

std::string Debugger::ServerObjectAsString(const Hashtable* table, int level)
{
    if (!table) {
        Error("error");
        return "";
    }
    std::vector<std::string> lines;
    for (const auto& [key, value] : *table) {
        lines.push_back(fmt::format("\n{}\"{}\"{}{}", GetTabs(level + 1), key,
            value.As<ArrayList>() ? ": " : " : ", DescribeValue(value, level + 1)));
    }
    // Doubled braces print as single ones, and argument 0 indents both of them. An empty table at
    // level 0 gives a line break, "{", a line break and "}".
    return fmt::format("\n{0}{{{1}\n{0}}}", GetTabs(level), Strings::Join(lines, ","));
}
