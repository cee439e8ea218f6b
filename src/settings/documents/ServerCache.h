#pragma once

#include "engine/base/Time.h"
#include "engine/scene/Routine.h"
#include "settings/documents/ServerObjectDocument.h"

#include <functional>
#include <map>
#include <typeindex>

/// The records of the document cache and of its queue of requests. Each `FIELDS` lists what is
/// stored; the rest lives only as long as the run.
namespace VXServer::ServerCache {

/// The root of a cache file.
struct CacheSerializer {
    std::map<std::string, std::shared_ptr<ServerObjectDocument>> cacheObjects;
};

enum class QueueStatus {
    NEW_REQUEST,
    IN_PROGRESS,
    CANCELED,
    TIMEOUT,
    ERROR,
    REPEAT,
    FINISHED,
    REFRESH
};

struct CacheSearchCriteria {
    std::optional<std::type_index> type;
    std::map<std::string, std::string> fieldData;
    bool includeInServerResponse = false;
};

struct RequestData {
    Json args = Json::Object();
    int64_t time = Time::EpochMilliseconds();
    std::string uri;
    std::string argsString;

    FIELDS(args, time, uri, argsString);

    /// The form that is sent, which leaves out `argsString`.
    Json GenerateHashTable() const;
    std::string GetJson() const { return GenerateHashTable().Dump(); }
    void FromHashtable(const Json& table);
};

struct Request {
    std::string method = "GET";
    std::string endpoint;
    std::string uriObject;
    std::string action;
    std::string requestHash;
    std::string urlOverride;
    int64_t utcOffset = 0;
    RequestData requestData;
    bool saveRequestOnExit = false;
    bool forceDoRequest = false;

    bool requiresAuthToken = false;
    Json unAuthPayload;
    std::vector<std::string> cacheObjectIDs;
    bool requireCacheDependencies = true;
    std::optional<CacheSearchCriteria> hitCacheSearch;
    std::vector<CacheSearchCriteria> helperCacheSearch;
    bool cacheToDisk = false;
    bool doHeadRequest = false;
    int64_t cachedTimestamp = 0;
    bool retryRequestFromDisk = false;
    bool ignoreFrozenRequestsFlag = false;

    FIELDS(method, endpoint, uriObject, action, requestHash, urlOverride, utcOffset, requestData,
        saveRequestOnExit, forceDoRequest);
};

struct ProgressDetail {
    std::string status;
    float completion = 0;
    Json partialData;
};

struct QueueCallbacks {
    std::function<void(const ProgressDetail&)> progress;
    std::function<void(const Json&)> error;
    std::string group;
};

struct QueueItem {
    int64_t creationTimeStamp = Time::EpochMilliseconds();
    QueueStatus status = QueueStatus::NEW_REQUEST;
    std::string uri;
    std::optional<Request> request;
    float responseTimeout = 0;
    int64_t cacheTimeout = 0;
    bool sessionAvailable = false;
    int timeoutRetryCount = 0;
    bool showPopupForErrors = false;
    std::string cacheKey;
    Json options = Json::Object();
    bool ditchRequestIfCanceled = false;
    int numRetries = 0;

    std::shared_ptr<ServerObjectBase> dependantObject;
    std::vector<QueueCallbacks> callbacks;
    RoutineHandle timeoutCoroutine;

    FIELDS(creationTimeStamp, status, uri, request, responseTimeout, cacheTimeout, sessionAvailable,
        timeoutRetryCount, showPopupForErrors, cacheKey, options, ditchRequestIfCanceled,
        numRetries);
};

} // namespace VXServer::ServerCache
