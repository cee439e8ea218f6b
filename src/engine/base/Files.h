#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files in and out. Any thread may call.
namespace Files {

/// Whether outside text can go into a file's name without leading to another folder.
bool IsPlainName(std::string_view name);

/// None when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Writes through a temporary file, making the folder if need be, so that the file is always
/// wholly the old or wholly the new one. False when that fails.
[[nodiscard]] bool Write(const std::filesystem::path& file, std::string_view bytes);

} // namespace Files
