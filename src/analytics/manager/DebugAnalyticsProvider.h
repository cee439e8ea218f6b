#pragma once

#include "analytics/manager/BaseProvider.h"
#include "analytics/schemas/BaseSchema.h"

#include <deque>

namespace VXAnalytics {

/// Keeps the latest events' data in memory and announces each event, for those who want to watch
/// the events. Only the latest are kept, as some hours of play send tens of thousands.
class DebugAnalyticsProvider : public BaseProvider {
public:
    static constexpr size_t EVENTS_KEPT = 256;

    static inline Event<const VXCore::Hashtable&> DebugAnalyticSent;

    void StartSession() override { }
    void FlushSession() override { }

    /// Oldest first.
    const std::deque<VXCore::Hashtable>& GetEvents() const { return m_events; }

private:
    void LogEventInternal(BaseSchema& schema) override
    {
        const VXCore::Hashtable data = schema.GetDataHastable();
        if (m_events.size() == EVENTS_KEPT) {
            m_events.pop_front();
        }
        m_events.push_back(data);
        DebugAnalyticSent.Send(data);
    }

    std::deque<VXCore::Hashtable> m_events;

    COMPONENT(DebugAnalyticsProvider, BaseProvider);
};

} // namespace VXAnalytics
