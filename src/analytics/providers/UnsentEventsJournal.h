#pragma once

#include "core/json/JsonValue.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace VXAnalytics {

/// Every analytics event that the upload provider holds, in memory or in local storage, and has not
/// yet handed to the request queue: one JSON line each in a file of the data folder, written as the
/// event is logged, so that a kill loses none of them. From the hand-over on, the queue's own cache
/// keeps the batch until it has got through. A line that a kill cut short is passed over. Main
/// thread only.
class UnsentEventsJournal {
public:
    /// Oldest first; none when there is no file, as before the first run that kept one.
    std::optional<std::vector<VXCore::Hashtable>> Read() const;
    void Append(const VXCore::Hashtable& table) const;
    /// Replaces the file as a whole, or not at all.
    void Replace(const std::vector<VXCore::Hashtable>& tables) const;

    /// In the app's data folder.
    const std::filesystem::path& GetPath() const;

private:
    mutable std::filesystem::path m_path;
};

} // namespace VXAnalytics
