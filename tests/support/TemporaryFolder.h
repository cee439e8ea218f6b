#pragma once

#include <filesystem>
#include <string_view>

/// An empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_path; }
    /// Returns the file's full path.
    std::filesystem::path Write(std::string_view file, std::string_view text) const;
    /// Removes all that it holds, as for a new player on the same machine.
    void Clear() const;

private:
    std::filesystem::path m_path;
};
