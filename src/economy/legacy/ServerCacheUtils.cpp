/*
 * Finds the old cache file, decodes it and serves its documents by object type. FindDocument loads
 * on first need through LoadServerCacheSerialised, which tries the gzip, bz and plain names in
 * turn and passes the first bytes it gets to Decode. Decode walks the object graph and turns the
 * bank and inventory entries into documents. The loaded cache and the gzip digit are static, so
 * they are shared by all callers for the whole run.
 */
#include "economy/legacy/ServerCacheUtils.h"

#include "core/logging/Debugger.h"
#include "core/security/Compression.h"
#include "economy/legacy/ObjectGraph.h"
#include "engine/base/Files.h"
#include "platform/phone/DeviceFacts.h"
#include "platform/phone/PreferenceStore.h"
#include "settings/catalogue/Currency.h"
#include "settings/catalogue/Inventory.h"

#include <fmt/core.h>

#include <cstring>

namespace VXZindle {
namespace {

// 16,777,216 bytes, measured on the file as it is stored; a file of exactly that size is still
// read.
constexpr uintmax_t LARGEST_FILE = 16 << 20;
constexpr size_t LONGEST_CODE = 256;

void LogCache(std::string_view line)
{
    Debugger::Log(line, SharedSystems::SERVER_CACHE);
}

void ReportFailure(std::string_view reason)
{
    Debugger::Error(fmt::format("Failed to deserialize. Reason: {}", reason));
}

std::filesystem::path PathOf(const std::string& name)
{
    return platform::Get().Device().Describe().dataFolder / name;
}

bool Exists(const std::string& name)
{
    std::error_code error;
    return std::filesystem::exists(PathOf(name), error);
}

std::optional<std::string> ReadPlain(const std::string& name)
{
    std::error_code error;
    // If the size cannot be had, as for a missing file, file_size returns the largest uintmax_t.
    // That is above the limit, so the result is none without a look at the error code.
    return std::filesystem::file_size(PathOf(name), error) <= LARGEST_FILE
        ? Files::Read(PathOf(name))
        : std::nullopt;
}

std::optional<std::string> ReadPacked(const std::string& name)
{
    const std::string file = ReadPlain(name).value_or("");
    uint32_t length = 0;
    // A missing or oversized file has become an empty string by now and stops here too, before the
    // four length bytes are copied.
    if (file.size() < sizeof(length)) {
        return std::nullopt;
    }
    std::memcpy(&length, file.data(), sizeof(length));
    const auto bytes = VXCore::Compression::GUnzip(std::string_view(file).substr(sizeof(length)));
    // The stored length cuts off whatever follows the data: with a length of 10 and 12 unpacked
    // bytes, the first 10 are returned. With a length of 20 the data is incomplete, and the result
    // is none.
    return bytes && length <= bytes->size() ? std::optional(bytes->substr(0, length))
                                            : std::nullopt;
}

std::optional<std::string> ReportedIfUnread(
    const std::string& name, std::optional<std::string> bytes)
{
    if (!bytes) {
        ReportFailure(name + " cannot be read");
    }
    return bytes;
}

template <class Document>
std::shared_ptr<VXServer::ServerObjectDocument> WithBalances(
    const ObjectGraph& graph, const ObjectGraph::Object& stored)
{
    auto document = std::make_shared<Document>();
    for (const auto& [key, amount] : graph.Entries(graph.Follow(stored.Member("balances")))) {
        if (const std::string& code = graph.Follow(key).text; code.size() <= LONGEST_CODE) {
            // Amounts outside the range of int are clamped, so 3,000,000,000 becomes
            // 2,147,483,647. If a code comes up twice, the later amount replaces the earlier one.
            document->balances[code] = Maths::Saturate<int>(amount.scalar.AsLong());
        }
    }
    return document;
}

// The stored class name picks the C++ type, while Decode files the document under its objectType.
// If the two disagree, say a "bank" of class Inventory, the cast in GetFromCache gives null. Any
// other class gives a plain document without balances.
std::shared_ptr<VXServer::ServerObjectDocument> ToDocument(
    const ObjectGraph& graph, const ObjectGraph::Object& stored)
{
    if (stored.ClassName() == "Bank") {
        return WithBalances<VXServer::Bank>(graph, stored);
    }
    if (stored.ClassName() == "Inventory") {
        return WithBalances<VXServer::Inventory>(graph, stored);
    }
    return std::make_shared<VXServer::ServerObjectDocument>();
}

} // namespace

std::shared_ptr<const VXServer::ServerObjectDocument> ServerCacheUtils::FindDocument(
    std::string_view objectType)
{
    // Only a successful load is kept, so after a failed one the next call looks at the files
    // again.
    if (!s_serverCache) {
        s_serverCache = LoadServerCacheSerialised();
    }
    const std::string key(objectType);
    return s_serverCache && s_serverCache->cacheObjects.contains(key)
        ? s_serverCache->cacheObjects.at(key)
        : nullptr;
}

std::optional<ServerCacheUtils::Cache> ServerCacheUtils::LoadServerCacheSerialised()
{
    const std::string gzip = SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP;
    const bool hasGzip = Exists(gzip + '1') || Exists(gzip + '2');
    if (!hasGzip && !Exists(SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP)
        && !Exists(SAVE_CACHE_SERIALIZED)) {
        LogCache("Binary cache file was not found");
        return std::nullopt;
    }

    // Each later file is tried only while there are no bytes. Bytes that are read but do not
    // decode end the load, with no return to the other files.
    std::optional<std::string> bytes = hasGzip ? GetStreamForGZip(gzip) : std::nullopt;
    if (!bytes && Exists(SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP)) {
        bytes = GetStreamForBZip(SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP);
    }
    if (!bytes && Exists(SAVE_CACHE_SERIALIZED)) {
        bytes = GetStreamForBinary(SAVE_CACHE_SERIALIZED);
    }
    if (!bytes) {
        LogCache("Stream was null");
        return std::nullopt;
    }
    // Decode throws on a damaged stream; the catch turns that into none, so callers see the same
    // result as for a missing file.
    try {
        std::optional<Cache> cache = Decode(*bytes);
        if (cache) {
            LogCache("cache loaded successfully");
        }
        return cache;
    } catch (const std::runtime_error& failure) {
        ReportFailure(failure.what());
        return std::nullopt;
    }
}

std::optional<ServerCacheUtils::Cache> ServerCacheUtils::Decode(std::string_view bytes)
{
    const ObjectGraph graph(bytes);
    if (graph.Root().ClassName() != "CacheSerializer") {
        return std::nullopt;
    }
    Cache cache;
    for (const auto& [id, value] :
        graph.Entries(graph.Follow(graph.Root().Member("cacheObjects")))) {
        const ObjectGraph::Object& stored = graph.Follow(value);
        const std::string& objectType = graph.Follow(stored.Member("objectType")).text;
        if ((objectType == "bank" || objectType == "base_inventory")
            && !cache.cacheObjects.contains(objectType)) {
            cache.cacheObjects[objectType] = ToDocument(graph, stored);
            cache.cacheObjects[objectType]->objectType = objectType;
        }
    }
    return cache;
}

std::string ServerCacheUtils::GetFileToLoad(const std::string& fileName)
{
    constexpr int NOT_SET = -1;
    platform::PreferenceStore& store = platform::Get().Preferences();
    if (const int preferred = store.GetInt(FILE_TO_LOAD, NOT_SET); preferred != NOT_SET) {
        s_fileToLoad = preferred;
        // The request is cleared before the file is opened, so a digit that fails is not asked for
        // again on the next run.
        store.SetInt(FILE_TO_LOAD, NOT_SET);
    }
    return fileName + std::to_string(s_fileToLoad);
}

std::optional<std::string> ServerCacheUtils::GetStreamForGZip(const std::string& name)
{
    constexpr int ATTEMPTS = 2;
    // Starting from digit 1, the first pass reads the name ending in 1; if that fails, FailedLoad
    // raises the digit and the second pass reads the name ending in 2.
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        if (std::optional<std::string> bytes = ReadPacked(GetFileToLoad(name))) {
            return bytes;
        }
        FailedLoad();
    }
    return std::nullopt;
}

void ServerCacheUtils::FailedLoad()
{
    LogCache(fmt::format("Failed to load file: {}", s_fileToLoad));
    s_fileToLoad = Maths::SaturatingAdd(s_fileToLoad, 1);
}

std::optional<std::string> ServerCacheUtils::GetStreamForBZip(const std::string& name)
{
    return ReportedIfUnread(name, ReadPacked(name));
}

std::optional<std::string> ServerCacheUtils::GetStreamForBinary(const std::string& name)
{
    return ReportedIfUnread(name, ReadPlain(name));
}

} // namespace VXZindle
