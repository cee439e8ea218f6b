#pragma once

#include "engine/base/Strings.h"

#include <filesystem>

/// Text files on the device.
namespace VXCore::FileUtils {

/// Tries the name as it is, then with ".txt" after it. A failure is logged and gives none.
OptionalText ReadTextFile(const std::filesystem::path& fileName);

/// Makes the folder if need be and replaces the file. A failure is logged, and then thrown as a
/// `std::runtime_error`.
void CreateWriteTextFile(
    const std::filesystem::path& folder, std::string_view fileName, std::string_view contents);
void CreateWriteTextFile(
    const std::filesystem::path& folder, std::string_view fileName, int64_t contents);

} // namespace VXCore::FileUtils
