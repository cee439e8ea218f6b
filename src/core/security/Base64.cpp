/*
 * Wraps OpenSSL's block functions, which share one signature, in a single `Transcode` that allots
 * the output, runs the function and cuts the result to the length it reports. A negative length
 * means bad input and becomes an empty optional.
 */
#include "core/security/Base64.h"

#include <openssl/evp.h>

namespace VXCore::Base64 {
namespace {

using Transcoder = int (*)(unsigned char* output, const unsigned char* input, int length);

std::optional<std::string> Transcode(Transcoder transcode, std::string_view input, size_t room)
{
    std::string output(room, '\0');
    const int length = transcode(reinterpret_cast<unsigned char*>(output.data()),
        reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (length < 0) {
        return std::nullopt;
    }
    output.resize(length);
    return output;
}

} // namespace

std::string Encode(std::string_view bytes)
{
    // Five bytes need (5 + 2) / 3 * 4 = 8 characters, and the extra one holds the terminating zero
    // that the library writes.
    return Transcode(EVP_EncodeBlock, bytes, (bytes.size() + 2) / 3 * 4 + 1).value();
}

std::optional<std::string> Decode(std::string_view text)
{
    std::optional<std::string> bytes = Transcode(EVP_DecodeBlock, text, text.size());
    if (bytes) {
        // The library decodes the padding as zero bytes.
        const size_t padding = text.ends_with('=') + text.ends_with("==");
        // "QQ==" decodes to 3 bytes, of which 2 are padding, so 1 remains.
        bytes->resize(bytes->size() - std::min(padding, bytes->size()));
    }
    return bytes;
}

} // namespace VXCore::Base64
