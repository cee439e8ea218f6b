#pragma once

#include <string>
#include <string_view>

// Digests for making identifiers. Both read their texts as ASCII, with "?" for any other character.

namespace VXCore::Encryption {

/// 32 upper-case hexadecimal digits.
std::string CalculateMD5Hash(std::string_view input);

} // namespace VXCore::Encryption

namespace VXCore::Crypto {

/// HMAC-SHA256 as 44 characters of Base64.
std::string GetHMAC(std::string_view authCreationKey, std::string_view requestData);

} // namespace VXCore::Crypto
