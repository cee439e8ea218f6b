/*
 * Reads and writes whole files, reporting failure by the result and not by file system exceptions.
 */
#include "engine/base/Files.h"

#include <fstream>

namespace fs = std::filesystem;

bool Files::IsPlainName(std::string_view name)
{
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the null character in the set; a plain literal would end there.
    return name.find_first_of("/\\\0"sv) == name.npos && name.find("..") == name.npos;
}

std::optional<std::string> Files::Read(const fs::path& file)
{
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

bool Files::Write(const fs::path& file, std::string_view bytes)
{
    std::error_code error;
    // An error here is not checked, since without the folder the stream fails to open.
    fs::create_directories(file.parent_path(), error);

    const fs::path temporary = fs::path(file) += ".tmp";
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes, so that a full disk shows in the stream's state before the rename.
    stream.close();
    if (stream) {
        fs::rename(temporary, file, error);
    }
    const bool isWritten = stream && !error;
    // Clears up after a failure; it overwrites `error`, so the result is taken first.
    fs::remove(temporary, error);
    return isWritten;
}
