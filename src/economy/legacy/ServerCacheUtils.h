#pragma once

#include "settings/documents/ServerCache.h"
#include "settings/documents/ServerObjectDocument.h"

#include <memory>
#include <optional>
#include <string_view>

namespace VXZindle {

/// Reads the cache file that earlier versions of the game left in the data folder. Only its bank
/// and its inventory are still of use. Nothing writes the file, and every failure is logged and
/// counts as there being none.
class ServerCacheUtils {
public:
    using Cache = VXServer::ServerCache::CacheSerializer;

    static constexpr const char* SAVE_CACHE_SERIALIZED = "zindle_cache.dat";
    /// In spite of its name, a length and a gzip stream like the next.
    static constexpr const char* SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP = "zindle_cache.dat.bz";
    /// Followed by the digit 1 or 2.
    static constexpr const char* SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP = "zindle_cache.dat.gz";
    /// A preference: the digit to try first. It holds for one attempt.
    static constexpr std::string_view FILE_TO_LOAD = "FILE_TO_LOAD";

    /// The file's first document of that object type, if it is a `T`. A cache that was read is
    /// kept.
    template <class T>
    static std::shared_ptr<const T> GetFromCache(std::string_view objectType)
    {
        return std::dynamic_pointer_cast<const T>(FindDocument(objectType));
    }

    static std::optional<Cache> LoadServerCacheSerialised();
    /// Keeps the first document of each of the two types, under that type. Throws
    /// `std::runtime_error`.
    static std::optional<Cache> Decode(std::string_view bytes);

    /// The gzip file's name with the digit to try; a digit asked for in the preferences is taken,
    /// once.
    static std::string GetFileToLoad(const std::string& fileName);
    /// The digit of the next attempt is one higher, for this run.
    static void FailedLoad();
    // The bytes of the serialised cache, or none; each failure is logged. The gzip file is tried
    // under two digits.
    static std::optional<std::string> GetStreamForGZip(const std::string& name);
    static std::optional<std::string> GetStreamForBZip(const std::string& name);
    static std::optional<std::string> GetStreamForBinary(const std::string& name);

private:
    static std::shared_ptr<const VXServer::ServerObjectDocument> FindDocument(
        std::string_view objectType);

    static inline std::optional<Cache> s_serverCache;
    static inline int s_fileToLoad = 1;
};

} // namespace VXZindle
