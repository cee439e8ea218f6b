#pragma once

#include "analytics/manager/BaseProvider.h"
#include "analytics/schemas/BaseSchema.h"

namespace VXAnalytics {

/// Keeps every event's data in memory and announces it, for those who want to watch the events.
class DebugAnalyticsProvider : public BaseProvider {
public:
    static inline Event<const VXCore::Hashtable&> DebugAnalyticSent;

    void StartSession() override { }
    void FlushSession() override { }

    /// Oldest first.
    const std::vector<VXCore::Hashtable>& GetEvents() const { return m_events; }

private:
    void LogEventInternal(BaseSchema& schema) override
    {
        const VXCore::Hashtable data = schema.GetDataHastable();
        m_events.push_back(data);
        DebugAnalyticSent.Send(data);
    }

    std::vector<VXCore::Hashtable> m_events;

    COMPONENT(DebugAnalyticsProvider, BaseProvider);
};

} // namespace VXAnalytics
