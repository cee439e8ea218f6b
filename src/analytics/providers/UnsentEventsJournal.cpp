/*
 * Keeps unsent events in a text file with one JSON object on each line. Append adds a line as an
 * event comes, Replace rewrites the file, and Read turns the lines back into tables. No open file
 * is held between calls; the path is the only thing remembered.
 */
#include "analytics/providers/UnsentEventsJournal.h"

#include "core/json/JsonSerializer.h"
#include "core/logging/Debugger.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "platform/phone/DeviceFacts.h"

#include <fstream>

namespace VXAnalytics {

using namespace VXCore;

namespace {

// A table that does not encode leaves an empty line, which Read() skips without an error.
std::string Encode(const std::vector<Hashtable>& tables)
{
    std::string lines;
    for (const Hashtable& table : tables) {
        // JSON escapes every line break inside a text.
        lines += JsonSerializer::JsonEncode(table).value_or("") + '\n';
    }
    return lines;
}

} // namespace

const std::filesystem::path& UnsentEventsJournal::GetPath() const
{
    // Not as it is made: the provider that holds it may be loaded where no platform runs.
    if (m_path.empty()) {
        m_path = platform::Get().Device().Describe().dataFolder / "analytics_unsent.jsonl";
    }
    return m_path;
}

std::optional<std::vector<Hashtable>> UnsentEventsJournal::Read() const
{
    std::error_code error;
    // With the error code this call does not throw; a failed check counts as no file.
    if (!std::filesystem::exists(GetPath(), error)) {
        return std::nullopt;
    }
    const std::string text = Files::Read(GetPath()).value_or("");
    std::vector<Hashtable> tables;
    for (const std::string_view line : Strings::Split(text, '\n')) {
        bool isRead = false;
        const JsonValue decoded = JsonSerializer::JsonDecode(line, isRead);
        if (const auto* table = decoded.As<Hashtable>(); isRead && table && !table->empty()) {
            // Each line stands alone: if the last was cut short, as in {"a":, the ones before it
            // are still returned.
            tables.push_back(*table);
        } else if (!line.empty()) {
            Debugger::Error("UnsentEventsJournal Read() passed over a damaged line: "
                + std::string(line.substr(0, 80)));
        }
    }
    return tables;
}

// The new line goes straight after the last byte, so the file must end in a line break. The
// provider ensures this by calling Replace() in its take-over, before the first event; otherwise
// an event would be glued to a line cut short and be unreadable too.
void UnsentEventsJournal::Append(const Hashtable& table) const
{
    std::ofstream file(GetPath(), std::ios::binary | std::ios::app);
    file << Encode({ table }) << std::flush;
    // Catches a failed opening as well as a failed write, since both leave the stream in a failed
    // state.
    if (!file) {
        Debugger::Error("UnsentEventsJournal Append() cannot write " + m_path.string());
    }
}

// An empty list leaves an empty file, not none, so that Read() then answers an empty list.
void UnsentEventsJournal::Replace(const std::vector<Hashtable>& tables) const
{
    if (!Files::Write(GetPath(), Encode(tables))) {
        Debugger::Error("UnsentEventsJournal Replace() cannot write " + m_path.string());
    }
}

} // namespace VXAnalytics
