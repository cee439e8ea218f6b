#pragma once

#include "analytics/manager/BaseProvider.h"
#include "analytics/providers/AnalyticProviderLocalStorage.h"
#include "analytics/providers/UnsentEventsJournal.h"

namespace VXAnalytics {

/// Uploads the game's analytics events in batches: one POST of their JSON objects written back to
/// back, to the address that the settings name, or else to the server of the services. A batch
/// goes when the settings' count of events has gathered, or when the session is flushed, as at a
/// pause. An event that cannot be stamped with server time yet, or that comes while there is no
/// network, waits on the device and goes with the next batch. Every event is in a journal on disk
/// from the moment it is logged until its batch is in the request queue, whose cache keeps it until
/// it has got through: across kills and quits each event is sent once. Main thread only.
class RedshiftAnalyticsProvider : public BaseProvider {
public:
    void Start() override { TakeOverUnsentEvents(); }

    void StartSession() override { }
    void FlushSession() override { FlushCache(); }
    /// While the app is going away, only a flush uploads.
    void AppSuspendHasBegun(bool suspend) override { m_suspendHasBegun = suspend; }

    static std::string GetAPIEndPoint();

private:
    /// Once, before anything else: what an earlier run left unsent, by a kill or a quit, waits in
    /// local storage as the journal has it.
    void TakeOverUnsentEvents();
    void LogEventInternal(BaseSchema& schema) override;
    void CacheEvent(BaseSchema& schema);
    void TryFlushCacheOnNewEvents();
    void FlushCache();
    void SendEventsToHTTP();
    static void AddEventToServer(const std::string& url, const std::string& postData);
    static void EventErrorCallback(const std::string& error);

    AnalyticProviderLocalStorage m_localStorage;
    UnsentEventsJournal m_journal;
    std::vector<VXCore::Hashtable> m_eventCache;
    bool m_suspendHasBegun = false;
    bool m_hasTakenOver = false;

    COMPONENT(RedshiftAnalyticsProvider, BaseProvider);
};

} // namespace VXAnalytics
