#pragma once

#include "analytics/manager/DebugAnalyticsProvider.h"

/// Collects the analytics events that are sent while it lives.
class AnalyticsWatch : public Tracked {
public:
    AnalyticsWatch()
    {
        VXAnalytics::DebugAnalyticsProvider::DebugAnalyticSent.Subscribe(
            this, [this](const VXCore::Hashtable& data) { m_events.push_back(data); });
    }

    /// The data of those with this name, oldest first.
    std::vector<VXCore::Hashtable> Named(std::string_view eventName) const
    {
        std::vector<VXCore::Hashtable> named = m_events;
        std::erase_if(
            named, [&](const auto& data) { return data.Get("event_info_type") != eventName; });
        return named;
    }

    /// Their values under `key`, as text; "null" for one that has none.
    std::vector<std::string> Values(std::string_view eventName, std::string_view key) const
    {
        std::vector<std::string> values;
        for (const VXCore::Hashtable& data : Named(eventName)) {
            values.push_back(data.Get(key).ToString());
        }
        return values;
    }

private:
    std::vector<VXCore::Hashtable> m_events;
};
