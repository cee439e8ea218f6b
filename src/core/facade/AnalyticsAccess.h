#pragma once

#include "analytics/manager/AnalyticsManager.h"
#include "core/facade/Zuvadiri.h"

namespace VXCore {

/// The analytics area of the facade: see `AnalyticsManager`. The events are in analytics/schemas.
///
///     Zuvadiri::Analytics()->AddEvent(VXAnalytics::GameItemSchema("hat", 1, "shop"));
class AnalyticsAccess : public Tracked {
public:
    using OpenEvent = std::shared_ptr<VXAnalytics::OpenSchema>;

    AnalyticsAccess(
        Ref<VXAnalytics::AnalyticsManager> manager, Ref<VXAnalytics::IEventValidator> validator)
        : m_analyticsManager(manager)
        , m_eventValidator(validator)
    {
    }

    Ref<VXAnalytics::IEventValidator> EventValidator() const { return m_eventValidator; }
    void FlushSession() { m_analyticsManager->FlushSession(); }

    void AddEvent(VXAnalytics::ClosedSchema& schema)
    {
        m_analyticsManager->AddInstantEvent(schema);
    }
    void AddEvent(VXAnalytics::ClosedSchema&& schema) { AddEvent(schema); }
    /// Holds the event open.
    void AddEvent(OpenEvent schema) { m_analyticsManager->AddOpenEvent(std::move(schema)); }
    int AddEventWithKey(OpenEvent schema)
    {
        return m_analyticsManager->AddOpenEventWithKey(std::move(schema));
    }
    void AddDebugEvent(OpenEvent schema)
    {
        m_analyticsManager->AddOpenDebugEvent(std::move(schema));
    }
    int AddDebugEventWithKey(OpenEvent schema)
    {
        return m_analyticsManager->AddOpenDebugEventWithKey(std::move(schema));
    }

    template <class M>
    void CloseEvent()
    {
        m_analyticsManager->CloseOpenEvent<M>();
    }

    template <class M>
    void CloseEventWithKey(int key)
    {
        m_analyticsManager->CloseOpenEventWithKey<M>(key);
    }

    template <class M>
    std::shared_ptr<M> GetOrJoinEvent()
    {
        return m_analyticsManager->GetOpenOrJoinEvent<M>();
    }

    template <class M>
    std::shared_ptr<M> GetOrJoinEventWithKey(int key)
    {
        return m_analyticsManager->GetOpenOrJoinEventWithKey<M>(key);
    }

private:
    Ref<VXAnalytics::AnalyticsManager> m_analyticsManager;
    Ref<VXAnalytics::IEventValidator> m_eventValidator;
};

} // namespace VXCore
