#pragma once

#include "engine/base/Json.h"
#include "platform/local/BoundedFile.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Where things go that a phone would send away: for each service a bounded file, NAME.jsonl, of
/// one JSON object a line, which opens with the "time" and the "type" of what happened.
class Outbox {
public:
    explicit Outbox(std::filesystem::path folder) : m_folder(std::move(folder)) { }

    void Add(
        std::string_view service, std::string_view type, std::vector<Json::Member> details = {});
    /// The lines of the service's current file that have that type, oldest first.
    std::vector<Json> Read(std::string_view service, std::string_view type) const;

private:
    std::filesystem::path FileOf(std::string_view service) const;

    std::filesystem::path m_folder;
    std::map<std::string, BoundedFile> m_files;
};

} // namespace platform
