/*
 * Collects analytics events and uploads them in batches through the core's request queue. A logged
 * event is written to the journal first, then held in memory if it can be sent now or in local
 * storage if it must wait. A flush joins both into one body, stamps what is still missing, queues
 * the request and empties the journal. Events of an earlier run are taken over before any of this,
 * so that the journal and the two stores hold the same events.
 */
#include "analytics/providers/RedshiftAnalyticsProvider.h"

#include "analytics/crash/FirebaseManager.h"
#include "analytics/schemas/BaseSchema.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/logging/Debugger.h"
#include "core/requests/CoreRequest.h"
#include "core/security/VendorID.h"
#include "core/time/NTPServerTimeManager.h"
#include "core/time/TimeUtils.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "platform/phone/Reachability.h"
#include "platform/services/ServiceSettings.h"
#include "settings/adapters/GameSettings.h"

namespace VXAnalytics {

using namespace VXCore;

namespace {

constexpr std::string_view CREATED_KEY = "event_info_created";
constexpr std::string_view CREATED_NTP_KEY = "event_info_created_ntp";
constexpr std::string_view PLAYER_ID_KEY = "game_player_id";

void Report(std::string_view line)
{
    Debugger::Log(line, SharedSystems::ANALYTICS);
}

// Null while there is no settings access or no settings. Then a flush has no minimum count, and
// the upload goes to the services' server.
const VXGameSettings::Analytics* GetAnalyticsSettings()
{
    const Ref<GameSettingsAccess> access = Zuvadiri::GameSettings();
    const auto settings = access ? access->GetCoreSettings() : nullptr;
    return settings ? &settings->analytics : nullptr;
}

// A table that does not encode gives an empty text, so it adds nothing to the body and does not
// stop the batch.
std::string Encode(const Hashtable& table)
{
    return JsonSerializer::JsonEncode(table).value_or("");
}

/// Server time of the event's creation, from its age by the device's clock; null while there is no
/// server time.
void StampServerTime(Hashtable& table)
{
    const JsonValue& stamp = table.Get(CREATED_NTP_KEY);
    if (!stamp.IsNull()) {
        return;
    }
    const std::optional<double> created = table.Get(CREATED_KEY).ToNumber();
    const std::optional<int64_t> serverNow = TimeUtils::GetEpochTimeMillsNTP();
    if (created && serverNow) {
        // Taking the age by one clock cancels that clock's error. Created at 1000000 and sent at
        // 1060000 by the device, the event is 60000 ms old; with server time 5060000 the stamp is
        // 5000000. This holds as long as the device's clock was not changed in between.
        const int64_t age = TimeUtils::GetEpochTimeMills() - static_cast<int64_t>(*created);
        table[std::string(CREATED_NTP_KEY)] = *serverNow - age;
    } else {
        // Written out as null, so that the key is in the upload even without a server time.
        table[std::string(CREATED_NTP_KEY)] = JsonValue();
    }
}

// Fills in the id at sending time if the event has none, an empty one or one that is not text. An
// id that the event already carries is kept, even if the current player is another.
void StampPlayerID(Hashtable& table)
{
    const std::string key(PLAYER_ID_KEY);
    const auto found = table.find(key);
    if (found == table.end()) {
        table[key] = Zuvadiri::Core()->GetPlayerID();
        return;
    }
    const auto* id = found->second.As<std::string>();
    if (!id || id->empty()) {
        Report("FlushCache() updating event with PlayerID");
        found->second = Zuvadiri::Core()->GetPlayerID();
    }
}

} // namespace

void RedshiftAnalyticsProvider::TakeOverUnsentEvents()
{
    if (std::exchange(m_hasTakenOver, true)) {
        return;
    }
    m_localStorage.Initialise();
    // Reading with clear frees the pages, so the save further down starts again at page 0 and does
    // not add the same events a second time.
    std::vector<Hashtable> stored = m_localStorage.GetAllEvents(true);
    // A journal that exists but is empty also wins: it says that all was handed over, and old
    // pages are then dropped instead of being sent again. Only without a journal file do the pages
    // count.
    if (std::optional<std::vector<Hashtable>> unsent = m_journal.Read()) {
        // The pages on disk are those of the last save, which may be before the last batch left or
        // the last event came; the journal is never behind.
        stored = std::move(*unsent);
    }
    m_localStorage.SaveEvent(stored);
    // Rewrites the journal to match local storage, which also removes lines that could not be
    // read.
    m_journal.Replace(stored);
}

void RedshiftAnalyticsProvider::LogEventInternal(BaseSchema& schema)
{
    // Must come before the event is journalled. Otherwise the take-over would read the new event
    // from the journal into local storage while CacheEvent also keeps it, and it would be sent
    // twice.
    TakeOverUnsentEvents();
    CacheEvent(schema);
    TryFlushCacheOnNewEvents();
}

void RedshiftAnalyticsProvider::CacheEvent(BaseSchema& schema)
{
    Hashtable table = schema.GetDataHastable();
    // First, so that every event that the log shows is on disk.
    m_journal.Append(table);
    Report("Firehose CacheEvent() json: " + Encode(table));
    // An event waits for server time only while there is still hope of it. Once the retries are
    // used up it goes to memory like any other, and its stamp may stay null.
    const bool awaitsServerTime = table.Get(CREATED_NTP_KEY).IsNull()
        && !NTPServerTimeManager::IsTimeInitialized()
        && !NTPServerTimeManager::HasExceededMaxRetries();
    if (awaitsServerTime || !platform::Get().Network().IsReachable()) {
        m_localStorage.SaveEvent(table);
    } else {
        m_eventCache.push_back(std::move(table));
    }
}

void RedshiftAnalyticsProvider::TryFlushCacheOnNewEvents()
{
    Report("Firehose TryFlushCache()");
    if (m_suspendHasBegun) {
        return;
    }
    const VXGameSettings::Analytics* settings = GetAnalyticsSettings();
    // Only events in memory count, not those in local storage. With a countToSend of 10, nine
    // events wait and the tenth sends all. The comparison is safe for signs, so a count of 0 or
    // less sends at once.
    if (settings && std::cmp_less(m_eventCache.size(), settings->countToSend)) {
        return;
    }
    FlushCache();
}

void RedshiftAnalyticsProvider::FlushCache()
{
    // A session can be flushed before any event was logged, so the take-over is asked for here
    // too.
    TakeOverUnsentEvents();
    Report(FormatText("Firehose FlushCache() m_eventCache.Count: {0}", m_eventCache.size()));
    // Stored events wait until there is one in memory, which shows that sending is possible.
    if (!m_eventCache.empty()) {
        SendEventsToHTTP();
        m_eventCache.clear();
    }
}

void RedshiftAnalyticsProvider::SendEventsToHTTP()
{
    Report(FormatText("Firehose SendEventsToHTTP() m_eventCache.Count: {0}", m_eventCache.size()));
    // A copy, which FlushCache() clears the original of afterwards. Events from memory come first
    // and stored ones after them, so the batch is not in order of creation.
    std::vector<Hashtable> batch = m_eventCache;
    std::ranges::move(m_localStorage.GetAllEvents(true), std::back_inserter(batch));
    Report(FormatText(
        "Firehose SendEventsToHTTP() total events with saved events: {0}", batch.size()));

    std::string body;
    for (Hashtable& table : batch) {
        StampServerTime(table);
        StampPlayerID(table);
        body += Encode(table);
    }
    const std::string url = GetAPIEndPoint();
    if (url.empty()) {
        Debugger::Error("Firehose SendEventsToHTTP() no api Endpoint");
    } else {
        // The journal is emptied only after this call, so that a kill before the hand-over still
        // finds the events on disk.
        AddEventToServer(url, body);
    }
    // The batch is in the queue's cache now, or dropped.
    m_journal.Replace({});
}

std::string RedshiftAnalyticsProvider::GetAPIEndPoint()
{
    const VXGameSettings::Analytics* settings = GetAnalyticsSettings();
    if (settings && !settings->apiEndPoint.empty()) {
        Report("Firehose GetAPIEndPoint() gameSettings.FirehoseSettings.apiEndPoint: "
            + settings->apiEndPoint);
        return settings->apiEndPoint;
    }
    // The services' server takes the uploads that the settings send nowhere else.
    return platform::Get().Services().GetServerUrl();
}

// Neither callback refers to the provider, so an answer may arrive after it is gone. Success needs
// no work, because the journal was emptied at the hand-over.
void RedshiftAnalyticsProvider::AddEventToServer(
    const std::string& url, const std::string& postData)
{
    Zuvadiri::Core()->AddNewCoreServerRequest({
        .method = RequestMethod::POST,
        .uri = url,
        .postData = postData,
        .requestHeaders = { { RequestHeader::CONTENT_TYPE, "application/json" } },
        .successCallback = [](const std::string&) { },
        .errorCallback = &RedshiftAnalyticsProvider::EventErrorCallback,
        .shouldCacheRequests = true,
    });
}

// Only reports the failure. The events are not put back into local storage, since the queue's
// cache still has the request and a second copy would be sent twice.
void RedshiftAnalyticsProvider::EventErrorCallback(const std::string& error)
{
    Log::Error("EventErrorCallback");
    VXFirebase::FirebaseManager::LogMessage(
        "EventErrorCallback error: " + error + ", vendorID: " + VendorID::Get());
    VXFirebase::FirebaseManager::LogException(std::runtime_error("EventErrorCallback"));
}

} // namespace VXAnalytics
