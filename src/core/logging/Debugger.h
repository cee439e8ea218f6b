#pragma once

#include "core/logging/SharedSystems.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

class SceneObject;

namespace VXCore {
class Hashtable;
class JsonValue;
} // namespace VXCore

/// The logger of the services and the game. A report becomes one line, "WARNING ADS :: text", in
/// the engine's log and in the crash reporter's. Nothing filters lines and none is kept back.
/// Main thread only, but for the `Sync` forms, which report in a later frame.
class Debugger {
public:
    enum class Severity { MESSAGE = 1, WARNING = 16, ERROR = 256 };
    /// A hint for a console; the line does not show it, nor the context object.
    enum class Colour { WHITE, RED, BLUE, GREEN, YELLOW, BLACK };

    /// One entry of the table of logging systems, which a line names.
    struct System {
        std::string name = "DEFAULT";
        /// Kept for a console's sake; no line is held back by it.
        bool enableLogging = false;
    };

    /// Stands in for every number that is not in the table, and for all before `Init`.
    static constexpr int DEFAULT_SYSTEM = -1;

    /// Every line. The crash reporter listens once it has started.
    static inline Event<const std::string&> LineReported;

    /// Numbers the game's systems from `MAX_SYSTEMS` on. The enum's last name only counts them.
    template <class GameSystems>
    static void Init()
    {
        BuildSystemTable(EnumEntries<GameSystems>());
    }

    static void Log(std::string_view log, int system = DEFAULT_SYSTEM,
        Colour colour = Colour::WHITE, Ref<SceneObject> contextObj = {});
    static void Log(std::string_view log, Severity severity, Ref<SceneObject> contextObj,
        int system, Colour colour);
    static void Warning(
        std::string_view log, int system = DEFAULT_SYSTEM, Ref<SceneObject> contextObj = {});
    static void Error(std::string_view log, Ref<SceneObject> contextObj = {});
    static void Assert(bool condition, std::string_view message);

    static void LogSync(
        std::string log, int system = DEFAULT_SYSTEM, Colour colour = Colour::WHITE);
    static void WarningSync(std::string log, int system = DEFAULT_SYSTEM);
    static void ErrorSync(std::string log);
    /// These report nothing, from any thread, but keep their turn on the main thread.
    static void AssertSync(bool condition, std::string message);
    static void LogHashtableAsJsonSync(
        std::string message, const VXCore::Hashtable* table, int system = DEFAULT_SYSTEM);

    // The switches and dumps of other consoles. Nothing filters or adds lines here, so they take
    // their arguments and change nothing.
    static void SetLoggingEnabled(bool /*enabled*/, int /*system*/) { }
    static void SetLoggingLevel(Severity /*level*/) { }
    static void IgnoreStackTrace(std::string_view /*stackTrace*/) { }
    static void EnableDebugPopups(bool /*enabled*/) { }
    static void CloseFileStream() { }
    static void EnableAllSystems(bool /*enable*/ = true) { }
    static void LogHashtableAsJson(std::string_view /*message*/, const VXCore::Hashtable* /*table*/,
        int /*system*/ = DEFAULT_SYSTEM)
    {
    }
    static void PrintHashTableAsServerObject(const VXCore::Hashtable* /*table*/,
        std::string_view /*name*/ = "object", int /*system*/ = DEFAULT_SYSTEM)
    {
    }
    static void PrintHashTableKeys(const VXCore::Hashtable* /*table*/,
        std::string_view /*name*/ = "object", int /*system*/ = DEFAULT_SYSTEM)
    {
    }
    static void PrintDictionaryAsServerObject(
        const std::map<std::string, VXCore::JsonValue, std::less<>>& /*dictionary*/,
        std::string_view /*name*/ = "object", int /*system*/ = DEFAULT_SYSTEM)
    {
    }

    /// The table as indented text for a person to read. A missing one is logged and gives "".
    static std::string ServerObjectAsString(const VXCore::Hashtable* table, int level = 0);

private:
    static void BuildSystemTable(std::span<const EnumEntry> gameSystems);
};
