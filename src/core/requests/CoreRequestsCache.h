#pragma once

#include "core/requests/CoreRequest.h"

#include <filesystem>

namespace VXCore {

/// Keeps requests on disk from one run to the next, without their callbacks and without any
/// "password" header. The file is the payload's length, in four little-endian bytes, and then the
/// payload as gzip. A failure is logged and goes no further. Main thread only.
class CoreRequestsCache {
public:
    /// In the app's data folder.
    CoreRequestsCache();

    /// Replaces the file as a whole, or not at all.
    void Write(const std::vector<CoreRequest>& requests) const;
    /// Empty when there is no usable file. One that unpacks but makes no sense is deleted.
    std::vector<CoreRequest> Read() const;
    void NukeCache() const;

    const std::filesystem::path& GetPath() const { return m_path; }

private:
    /// The unpacked payload.
    std::optional<std::string> GetCacheStream() const;

    std::filesystem::path m_path;
};

} // namespace VXCore
