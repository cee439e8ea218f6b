/*
 * Appends lines while counting the file's bytes, and renames the full file before the line that
 * would take it past the limit.
 */
#include "platform/local/BoundedFile.h"

namespace platform {

namespace fs = std::filesystem;

BoundedFile::BoundedFile(fs::path path, uintmax_t limit) : m_path(std::move(path)), m_limit(limit)
{
}

void BoundedFile::Append(std::string_view line)
{
    // Leaves room for the newline: with a limit of 10, a line of 12 bytes is cut to 9 and fills an
    // empty file exactly.
    line = line.substr(0, m_limit - 1);
    if (!m_stream.is_open() || !m_stream) {
        Open();
    }
    if (m_size + line.size() >= m_limit) {
        std::error_code error;
        fs::rename(m_path, fs::path(m_path) += ".1", error);
        Open();
        if (error) {
            return;
        }
    }
    m_stream << line << '\n' << std::flush;
    m_size += line.size() + 1;
}

void BoundedFile::Open()
{
    std::error_code error;
    fs::create_directories(m_path.parent_path(), error);
    m_stream = std::ofstream(m_path, std::ios::binary | std::ios::app);
    // The file may hold lines from an earlier run, which count towards the limit too.
    const uintmax_t size = fs::file_size(m_path, error);
    m_size = error ? 0 : size;
}

} // namespace platform
