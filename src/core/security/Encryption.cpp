/*
 * Computes MD5 and HMAC-SHA256 digests with OpenSSL. Both functions first reduce their texts with
 * `ToAscii`, then differ in the form of the result: hexadecimal digits for the one, Base64 of the
 * raw bytes for the other.
 */
#include "core/security/Encryption.h"

#include "core/json/Unicode.h"
#include "core/security/Base64.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <span>

namespace VXCore {
namespace {

using Digest = std::array<unsigned char, EVP_MAX_MD_SIZE>;

std::string ToAscii(std::string_view text)
{
    std::string ascii;
    // Counting goes by UTF-16 unit, so "é" gives one "?" and a character outside the basic plane,
    // being a surrogate pair, gives two.
    for (const char16_t unit : Unicode::ToUtf16(text)) {
        ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return ascii;
}

} // namespace

std::string Encryption::CalculateMD5Hash(std::string_view input)
{
    const std::string ascii = ToAscii(input);
    Digest digest {};
    unsigned length = 0;
    EVP_Digest(ascii.data(), ascii.size(), digest.data(), &length, EVP_md5(), nullptr);
    std::string digits;
    // The buffer has room for the longest digest; MD5 fills 16 bytes of it, which give 32 digits.
    for (const unsigned char byte : std::span(digest).first(length)) {
        digits += fmt::format("{:02X}", byte);
    }
    return digits;
}

std::string Crypto::GetHMAC(std::string_view authCreationKey, std::string_view requestData)
{
    const std::string key = ToAscii(authCreationKey);
    const std::string data = ToAscii(requestData);
    Digest digest {};
    unsigned length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
        reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data(), &length);
    return Base64::Encode({ reinterpret_cast<const char*>(digest.data()), length });
}

} // namespace VXCore
