#pragma once

#include "engine/base/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VXServer {

class ServerObjectMappings;

namespace ServerCache {
struct QueueItem;
}

/// The base of every server document and settings section. Their fields have two names: our own
/// files and the remote settings use the declared one (`FIELDS`), while a server response uses the
/// key that `AddMappings` gives. This class is the second road. Bad data never stops a parse: a
/// value that is missing, null or unusable leaves its field as it was. Main thread only.
class ServerObjectBase {
public:
    virtual ~ServerObjectBase() = default;

    /// Whether this copy should replace `other`, the cached one, which may be null.
    virtual bool IsNewer(const ServerObjectBase* /*other*/) const { return true; }
    /// For an object that is made on the client.
    virtual void Initialise(const std::string& /*objectID*/) { }
    virtual std::optional<std::string> GetObjectID() const { return std::nullopt; }
    /// The ids of the cached objects that this one needs.
    virtual std::vector<std::string> GetCacheDependecies();

    /// Without `populateNow` only the header is read, and the other fields wait for `Populate`.
    void ParseResponse(const Json& responseData, bool populateNow);
    /// Fills the fields from the kept response, once.
    void Populate();
    bool IsPopulated() const { return m_populated; }

    /// The fields under their server keys.
    Json GenerateHashTable(bool onlyUploadableFields);
    /// Copies every mapped field of `source`, empty lists included.
    void Clone(ServerObjectBase& source);

    /// Builds the key table of this object's class, unless it has one: the first object of the
    /// class to be parsed, written or cloned does.
    void RegisterMappings();

    std::shared_ptr<ServerCache::QueueItem> QueueItemDependancy() const
    {
        return m_dependantQueueItem.lock();
    }
    void SetQueueItemDependancy(const std::shared_ptr<ServerCache::QueueItem>& item)
    {
        m_dependantQueueItem = item;
    }

    bool ShouldWriteToDisk() const { return m_writeToDisk; }
    void SetWriteToDisk(bool writeToDisk = true) { m_writeToDisk = writeToDisk; }

protected:
    ServerObjectBase() = default;
    ServerObjectBase(const ServerObjectBase&) = default;
    ServerObjectBase& operator=(const ServerObjectBase&) = default;

    virtual void AddMappings(ServerObjectMappings& keys) = 0;
    virtual void ParseResponePartial(const Json& /*responseData*/, bool /*initEmptyArrays*/) { }
    /// Fills the fields of those keys of the class's table that the response holds.
    void ParseResponseForKeys(
        const Json& responseData, const std::vector<std::string_view>& keys, bool initEmptyArrays);

private:
    void ParseResponseInternal(const Json& responseData, bool initEmptyArrays);

    /// Shared, so that copying a record does not copy the response.
    std::shared_ptr<const Json> m_responseData;
    /// Weak, because the item holds the object that depends on it.
    std::weak_ptr<ServerCache::QueueItem> m_dependantQueueItem;
    bool m_populated = false;
    bool m_writeToDisk = false;
};

} // namespace VXServer
