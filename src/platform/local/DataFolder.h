#pragma once

#include "platform/local/FileDescriptor.h"

#include <filesystem>

namespace platform {

/// The folder of saves and logs, held against a second game for as long as this lives. The hold
/// ends with the process, however that ends.
class DataFolder {
public:
    /// An empty path stands for the user's own folder. Throws, with a message of one line, when the
    /// folder cannot be made or another game holds it.
    explicit DataFolder(const std::filesystem::path& path);

    const std::filesystem::path& GetPath() const { return m_path; }

private:
    std::filesystem::path m_path;
    FileDescriptor m_lock;
};

/// Where a file of the folder that cannot be read is kept for a rescue: the first free
/// "NAME.unreadable-N" beside it.
std::filesystem::path UnreadableCopyName(const std::filesystem::path& file);

} // namespace platform
