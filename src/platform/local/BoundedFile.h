#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace platform {

/// A file of lines that cannot fill the disk. When it is full it becomes "NAME.1", in place of the
/// one before, and a new one begins. A line that cannot be written is dropped in silence, since the
/// log itself is such a file.
class BoundedFile {
public:
    static constexpr uintmax_t DEFAULT_LIMIT = uintmax_t { 1 } << 20;

    explicit BoundedFile(std::filesystem::path path, uintmax_t limit = DEFAULT_LIMIT);

    /// A line longer than the limit is cut.
    void Append(std::string_view line);

private:
    void Open();

    std::filesystem::path m_path;
    uintmax_t m_limit;
    uintmax_t m_size = 0;
    std::ofstream m_stream;
};

} // namespace platform
