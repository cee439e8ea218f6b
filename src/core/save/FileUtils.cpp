/*
 * Reads whole text files and writes them back, with both CreateWriteTextFile forms ending in the
 * same write. A failed read shows only in the returned value, while a failed write throws, so
 * callers handle the two differently.
 */
#include "core/save/FileUtils.h"

#include "core/json/Unicode.h"
#include "core/logging/Debugger.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace VXCore::FileUtils {

OptionalText ReadTextFile(const std::filesystem::path& fileName)
{
    // The first name that is a regular file settles the result. With a folder "a" and a file
    // "a.txt", the second is read, but a failed read of a file "a" does not lead on to "a.txt".
    for (const std::string& file : { fileName.string(), fileName.string() + ".txt" }) {
        if (std::error_code error; !std::filesystem::is_regular_file(file, error)) {
            continue;
        }
        if (const OptionalText bytes = Files::Read(file)) {
            return Unicode::DecodeMarkedText(*bytes);
        }
        Debugger::Warning(fmt::format("Something went wrong with read.  Cannot read {}", file));
        return std::nullopt;
    }
    Debugger::Error(fmt::format("Could not find file '{}'.", fileName.string()));
    return std::nullopt;
}

void CreateWriteTextFile(
    const std::filesystem::path& folder, std::string_view fileName, std::string_view contents)
{
    const std::filesystem::path file = folder / fileName;
    if (!Files::Write(file, contents)) {
        const std::string complaint = "cannot write " + file.string();
        Log::Write(LogLevel::ERROR, complaint);
        throw std::runtime_error(complaint);
    }
}

void CreateWriteTextFile(
    const std::filesystem::path& folder, std::string_view fileName, int64_t contents)
{
    CreateWriteTextFile(folder, fileName, std::to_string(contents));
}

} // namespace VXCore::FileUtils
