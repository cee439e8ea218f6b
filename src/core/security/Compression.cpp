/*
 * Packs and unpacks gzip data in memory through zlib. `GZip` and `GUnzip` open a stream each and
 * hand it to `Pump`, which drives either direction and closes it. The two string functions add
 * Base64 around them, and unpacking also decodes the text by its byte-order mark.
 */
#include "core/security/Compression.h"

#include "core/json/Unicode.h"
#include "core/security/Base64.h"

#include <array>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace VXCore::Compression {
namespace {

// Adding 16 to the window bits makes zlib use a gzip header and trailer in place of its own.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr int MEMORY_LEVEL = 8;

/// Runs all of `input` through a stream that was opened, and closes it.
std::optional<std::string> Pump(
    z_stream& stream, std::string_view input, int (*step)(z_stream*, int), int (*close)(z_stream*))
{
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 16384> chunk;
    int status = Z_OK;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        // All input is supplied at once, hence `Z_FINISH` from the first call. A full chunk means
        // that more output may be waiting; a chunk left partly empty without `Z_STREAM_END` means
        // that the input ended early or is damaged, and the loop stops.
        status = step(&stream, Z_FINISH);
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    } while ((status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0
        && output.size() <= MAX_UNPACKED_BYTES);
    close(&stream);
    // Output gathered before a failure is dropped, so a caller never gets part of the data.
    return status == Z_STREAM_END ? std::optional(std::move(output)) : std::nullopt;
}

} // namespace

std::string GZip(std::string_view bytes)
{
    z_stream stream {};
    const int status = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS,
        MEMORY_LEVEL, Z_DEFAULT_STRATEGY);
    auto packed = status == Z_OK ? Pump(stream, bytes, deflate, deflateEnd) : std::nullopt;
    if (!packed) {
        throw std::runtime_error("the data cannot be compressed");
    }
    return std::move(*packed);
}

std::optional<std::string> GUnzip(std::string_view stream)
{
    z_stream reader {};
    if (inflateInit2(&reader, GZIP_WINDOW_BITS) != Z_OK) {
        return std::nullopt;
    }
    return Pump(reader, stream, inflate, inflateEnd);
}

std::string CompressStringGZip(std::string_view inputString)
{
    return Base64::Encode(GZip(inputString));
}

std::optional<std::string> DecompressStringGZip(std::string_view compressedString)
{
    const std::optional<std::string> stream = Base64::Decode(compressedString);
    const std::optional<std::string> bytes = stream ? GUnzip(*stream) : std::nullopt;
    return bytes ? std::optional(Unicode::DecodeMarkedText(*bytes)) : std::nullopt;
}

} // namespace VXCore::Compression
