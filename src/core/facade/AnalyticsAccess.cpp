/*
 * Hands each analytics call on to the analytics manager, which does the work. Instant events are
 * complete when added, while open ones are closed later by type, or by key and type. Nothing here
 * checks `m_analyticsManager`, so `InitialiseAnalyticsZuvadiri` has to supply one before the first
 * call.
 */
#include "core/facade/AnalyticsAccess.h"

#include "analytics/manager/AnalyticsManager.h"

namespace VXCore {

void Zuvadiri::InitialiseAnalyticsZuvadiri(Ref<VXAnalytics::AnalyticsManager> analyticsManager,
    Ref<VXAnalytics::IEventValidator> eventValidator)
{
    Fill(Instance().m_analyticsAccess, analyticsManager, eventValidator);
}

void AnalyticsAccess::FlushSession()
{
    m_analyticsManager->FlushSession();
}

void AnalyticsAccess::AddEvent(VXAnalytics::ClosedSchema& schema)
{
    // The schema goes on by reference and not as a copy, unlike the open events, which are moved
    // along.
    m_analyticsManager->AddInstantEvent(schema);
}

void AnalyticsAccess::AddEvent(OpenEvent schema)
{
    m_analyticsManager->AddOpenEvent(std::move(schema));
}

int AnalyticsAccess::AddEventWithKey(OpenEvent schema)
{
    // The caller has to keep the returned key, as `CloseEventWithKey` and `GetOrJoinEventWithKey`
    // ask for it.
    return m_analyticsManager->AddOpenEventWithKey(std::move(schema));
}

void AnalyticsAccess::AddDebugEvent(OpenEvent schema)
{
    m_analyticsManager->AddOpenDebugEvent(std::move(schema));
}

int AnalyticsAccess::AddDebugEventWithKey(OpenEvent schema)
{
    return m_analyticsManager->AddOpenDebugEventWithKey(std::move(schema));
}

void AnalyticsAccess::CloseEvent(const VXAnalytics::OpenSchemaType& type)
{
    m_analyticsManager->CloseOpenEvent(type);
}

void AnalyticsAccess::CloseEventWithKey(int key, const VXAnalytics::OpenSchemaType& type)
{
    m_analyticsManager->CloseOpenEventWithKey(key, type);
}

AnalyticsAccess::OpenEvent AnalyticsAccess::GetOrJoinEvent(const VXAnalytics::OpenSchemaType& type)
{
    return m_analyticsManager->GetOpenOrJoinEvent(type);
}

AnalyticsAccess::OpenEvent AnalyticsAccess::GetOrJoinEventWithKey(
    int key, const VXAnalytics::OpenSchemaType& type)
{
    return m_analyticsManager->GetOpenOrJoinEventWithKey(key, type);
}

} // namespace VXCore
