/*
 * Checks the digest helpers against fixed values, then sends text through the gzip-and-Base64 pair
 * and back. A round trip alone would miss an error that both directions share, so a ready-made
 * stream is decoded too. Damaged input has to give an empty optional.
 */
#include "core/security/Base64.h"
#include "core/security/Compression.h"
#include "core/security/Encryption.h"

#include <gtest/gtest.h>

#include <random>

namespace VXCore {
namespace {

using namespace std::string_view_literals;
using Compression::CompressStringGZip;
using Compression::DecompressStringGZip;

TEST(Digests, MatchThePublishedVectors)
{
    EXPECT_EQ(Encryption::CalculateMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Encryption::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // A character outside ASCII is hashed as one question mark, so the two UTF-8 bytes of é count
    // as a single '?'.
    EXPECT_EQ(Encryption::CalculateMD5Hash("café"), Encryption::CalculateMD5Hash("caf?"));
    EXPECT_EQ(Crypto::GetHMAC("Jefe", "what do ya want for nothing?"),
        "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
}

TEST(Compression, ReadsBackAnyTextAndOtherWritersStreams)
{
    std::string noise(100'000, ' ');
    // The fixed seed repeats the same noise on each run, and values from 0 to 127 keep it valid
    // UTF-8.
    std::ranges::generate(noise, [bits = std::mt19937(1)]() mutable { return bits() % 128; });
    for (const std::string& text :
        { std::string(), std::string("é😀"), std::string(65536, 'a'), noise }) {
        EXPECT_EQ(DecompressStringGZip(CompressStringGZip(text)), text);
    }
    EXPECT_EQ(DecompressStringGZip("H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA=="), "hello");
    // The sv suffix keeps the zero bytes, at which a plain C string would end. The byte order mark
    // picks the decoding and is dropped from the result.
    for (const auto marked : { "\xEF\xBB\xBFé"sv, "\xFF\xFE\xE9\0"sv, "\xFE\xFF\0\xE9"sv }) {
        EXPECT_EQ(DecompressStringGZip(CompressStringGZip(marked)), "é");
    }
}

TEST(Compression, RefusesDamagedInput)
{
    const std::string stream = Compression::GZip("some text to be cut short");
    // A gzip stream ends in a four-byte length, so cutting three bytes damages the trailer and
    // leaves the packed text whole.
    for (const std::string& text : { std::string(), std::string("not Base64!"),
             Base64::Encode("plain"), Base64::Encode(stream.substr(0, stream.size() - 3)) }) {
        EXPECT_EQ(DecompressStringGZip(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace VXCore
