/*
 * Flattens a list of requests into bytes, gzips them behind their length, and turns such a file
 * back into requests. The stream carries no field names or tags, so `WriteRequest` and
 * `ReadRequest` must go through the same fields in the same order. The helpers report trouble by
 * throwing, and the public methods catch and log it. A file that fails to unpack stays where it is
 * until the next write, while one that unpacks but cannot be parsed is deleted.
 */
#include "core/requests/CoreRequestsCache.h"

#include "core/json/JsonSerializer.h"
#include "core/logging/Debugger.h"
#include "core/security/Compression.h"
#include "engine/base/Files.h"
#include "platform/phone/DeviceFacts.h"

namespace VXCore {

namespace {

constexpr size_t NUMBER_SIZE = 4;

void Report(std::string_view line)
{
    Debugger::Log(line, SharedSystems::SERVER_CACHE);
}

/// Writes numbers as four little-endian bytes, and a text as its length and its bytes.
struct Writer {
    std::string bytes;

    void Number(size_t number)
    {
        for (size_t i = 0; i < NUMBER_SIZE; ++i) {
            // The lowest byte goes first: 300 is 0x012C and becomes 2C 01 00 00. Bits above the
            // 32nd are dropped.
            bytes += static_cast<char>(number >> (8 * i));
        }
    }

    void Text(std::string_view text)
    {
        Number(text.size());
        bytes += text;
    }
};

/// Reads what `Writer` wrote. Throws when the bytes run out.
struct Reader {
    std::string_view rest;

    std::string_view Take(size_t count)
    {
        if (count > rest.size()) {
            throw std::runtime_error("the data is cut short");
        }
        // `exchange` hands back the old view, whose first `count` bytes are the result, and leaves
        // `rest` just behind them. The result points into the caller's buffer, which must outlive
        // it.
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }

    uint32_t Number(uint32_t highest = UINT32_MAX)
    {
        uint32_t number = 0;
        for (size_t i = 0; i < NUMBER_SIZE; ++i) {
            // The cast to `uint8_t` matters where `char` is signed: a byte of 0x80 or more would
            // otherwise be extended with ones and spoil the higher bytes.
            number |= uint32_t { static_cast<uint8_t>(Take(1)[0]) } << (8 * i);
        }
        if (number > highest) {
            throw std::runtime_error("a number is out of range");
        }
        return number;
    }

    template <class Enum>
    Enum EnumValue()
    {
        // The last entry is the upper bound, which suits enums that count up from 0 without gaps.
        // For `RequestMethod` that is 5, so a stored 6 throws instead of becoming an unnamed
        // value.
        return static_cast<Enum>(Number(EnumEntries<Enum>().back().value));
    }

    std::string Text() { return std::string(Take(Number())); }
};

void WriteRequest(Writer& writer, const CoreRequest& request)
{
    // Filtered in a copy, so the caller's request keeps all its headers. The comparison is in
    // lower case, so "Password" is left out too.
    std::vector<CoreRequestHeader> headers = request.requestHeaders;
    std::erase_if(headers, [](const CoreRequestHeader& header) {
        return Strings::ToLower(header.requestHeaderType) == CoreRequest::PASSWORD_HEADER;
    });

    writer.Number(static_cast<size_t>(request.method));
    writer.Text(request.endpoint);
    writer.Text(request.postData);
    writer.Number(headers.size());
    for (const CoreRequestHeader& header : headers) {
        writer.Text(header.requestHeaderType);
        writer.Text(header.requestValue);
    }
    writer.Number(request.shouldCacheRequests);
    // `value()` throws when the payload cannot be encoded. That ends the whole `Write` before the
    // file is touched.
    writer.Text(
        request.authPayload ? JsonSerializer::JsonEncode(*request.authPayload).value() : "");
    writer.Text(request.uri);
    writer.Number(static_cast<size_t>(request.password));
}

CoreRequest ReadRequest(Reader& reader)
{
    CoreRequest request;
    request.method = reader.EnumValue<RequestMethod>();
    request.endpoint = reader.Text();
    request.postData = reader.Text();
    for (uint32_t left = reader.Number(); left > 0; --left) {
        // The name is read in a statement of its own, because the order in which call arguments
        // are evaluated is not fixed and the name comes first in the stream. Only names are
        // stored, hence `CUSTOM_HEADER` for each one.
        const std::string name = reader.Text();
        request.requestHeaders.emplace_back(RequestHeader::CUSTOM_HEADER, reader.Text(), name);
    }
    request.shouldCacheRequests = reader.Number(1) != 0;
    const JsonValue payload = JsonSerializer::JsonDecode(reader.Text());
    // Text that does not decode to a table leaves the payload unset.
    if (const auto* table = payload.As<Hashtable>()) {
        request.authPayload = *table;
    }
    request.uri = reader.Text();
    request.password = reader.EnumValue<RequestPassword>();
    return request;
}

std::string Unpack(const std::optional<std::string>& file)
{
    if (!file) {
        throw std::runtime_error("the file cannot be read");
    }
    Reader reader { *file };
    const uint32_t length = reader.Number(Compression::MAX_UNPACKED_BYTES);
    const std::optional<std::string> payload = Compression::GUnzip(reader.rest);
    // The length in front is a check on the unpacked size, so a file whose two parts do not belong
    // together is refused.
    if (!payload || payload->size() != length) {
        throw std::runtime_error("the data is damaged");
    }
    return *payload;
}

} // namespace

CoreRequestsCache::CoreRequestsCache()
    : m_path(platform::Get().Device().Describe().dataFolder / "core_requests_cache.dat.gz")
{
}

void CoreRequestsCache::Write(const std::vector<CoreRequest>& requests) const
{
    Report("Write()");
    try {
        Writer payload;
        payload.Number(requests.size());
        for (const CoreRequest& request : requests) {
            WriteRequest(payload, request);
        }
        Writer length;
        length.Number(payload.bytes.size());
        if (!Files::Write(m_path, length.bytes + Compression::GZip(payload.bytes))) {
            throw std::runtime_error("the file cannot be written");
        }
        Report("Write() cache written successfully");
    } catch (const std::exception& failure) {
        Debugger::Error(std::string("Failed to write cache to disk: ") + failure.what());
    }
}

std::optional<std::string> CoreRequestsCache::GetCacheStream() const
{
    try {
        // A missing file is the normal first run and is not logged as an error. `exists` may
        // itself throw, so it stays inside the `try`.
        if (std::filesystem::exists(m_path)) {
            return Unpack(Files::Read(m_path));
        }
    } catch (const std::exception& failure) {
        Debugger::Error("GetCacheStream() Failed to get stream at '" + m_path.string()
            + "': " + failure.what());
    }
    return std::nullopt;
}

std::vector<CoreRequest> CoreRequestsCache::Read() const
{
    Report("Read()");
    const std::optional<std::string> payload = GetCacheStream();
    if (!payload) {
        Report("Read() Cache does not exist");
        return {};
    }
    try {
        Reader reader { *payload };
        std::vector<CoreRequest> requests;
        for (uint32_t left = reader.Number(); left > 0; --left) {
            requests.push_back(ReadRequest(reader));
        }
        Report("Read() Cache loaded successfully");
        return requests;
    } catch (const std::exception& failure) {
        Debugger::Error(std::string("Read() Failed to read cache: ") + failure.what());
        // Deleted so that the next run does not stumble over the same bytes.
        NukeCache();
        return {};
    }
}

void CoreRequestsCache::NukeCache() const
{
    // With an error code `remove` does not throw. It answers false when there was no file or it
    // could not be deleted, so only a real deletion is logged.
    std::error_code ignored;
    if (std::filesystem::remove(m_path, ignored)) {
        Report("Cache nuked!");
    }
}

} // namespace VXCore
