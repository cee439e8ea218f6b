/*
 * Writes each event as a line of JSON to its service's file, and reads such lines back by type
 * from the disk.
 */
#include "platform/local/Outbox.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"

namespace platform {

void Outbox::Add(std::string_view service, std::string_view type, std::vector<Json::Member> details)
{
    details.insert(details.begin(), { { "time", Time::EpochMilliseconds() }, { "type", type } });
    // A service that is already in the map keeps its `BoundedFile`, with the open stream and the
    // size counted so far.
    BoundedFile& file = m_files.try_emplace(std::string(service), FileOf(service)).first->second;
    // A record longer than the file's limit is cut by `Append`, and `Read` then skips it as broken
    // JSON.
    file.Append(Json::Object(std::move(details)).Dump());
}

std::vector<Json> Outbox::Read(std::string_view service, std::string_view type) const
{
    std::vector<Json> records;
    // A file that cannot be read counts as empty, so a service with no events yet gives no
    // records.
    const std::string text = Files::Read(FileOf(service)).value_or("");
    for (const std::string_view line : Strings::Split(text, '\n')) {
        try {
            if (Json record = Json::Parse(line); record["type"].AsText() == type) {
                records.push_back(std::move(record));
            }
        } catch (const JsonError&) {
            continue; // The end of the file, or a line that was cut short.
        }
    }
    return records;
}

std::filesystem::path Outbox::FileOf(std::string_view service) const
{
    return (m_folder / service) += ".jsonl";
}

} // namespace platform
