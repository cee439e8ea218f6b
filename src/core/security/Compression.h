#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The gzip format, as bytes for files and as Base64 text for records. Any thread may call.
namespace VXCore::Compression {

/// A stream that unpacks to more than this counts as damaged.
constexpr size_t MAX_UNPACKED_BYTES = size_t { 64 } << 20;

/// Throws `std::runtime_error` when the library fails.
std::string GZip(std::string_view bytes);
/// None for a stream that is damaged or cut short.
std::optional<std::string> GUnzip(std::string_view stream);

std::string CompressStringGZip(std::string_view inputString);
/// UTF-8 text; a UTF-8 or UTF-16 byte-order mark is honoured. None for damaged input.
std::optional<std::string> DecompressStringGZip(std::string_view compressedString);

} // namespace VXCore::Compression
