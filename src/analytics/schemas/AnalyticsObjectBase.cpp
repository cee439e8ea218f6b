/*
 * Keeps a named event open in the analytics service and holds only its key and name. Each
 * parameter setter fetches the event by that key, so values still find a home after a flush, and
 * closing uses the key too.
 */
#include "analytics/schemas/AnalyticsObjectBase.h"

#include "analytics/schemas/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"

using VXAnalytics::GenericEvent;
using VXCore::Zuvadiri;

AnalyticsObjectBase::AnalyticsObjectBase(std::string eventName) : m_eventName(std::move(eventName))
{
    const auto event = std::make_shared<GenericEvent>();
    // Named before it is handed over, so the service never holds it without a name.
    event->SetEventName(m_eventName);
    m_key = Zuvadiri::Analytics()->AddEventWithKey(event);
}

std::shared_ptr<GenericEvent> AnalyticsObjectBase::GetGenericEvent() const
{
    // If the event was flushed meanwhile, this is a fresh one that joins it and has no name yet.
    const auto event = Zuvadiri::Analytics()->GetOrJoinEventWithKey<GenericEvent>(m_key);
    // Set on every fetch, which changes nothing when the event is still the first one.
    event->SetEventName(m_eventName);
    return event;
}

void AnalyticsObjectBase::AddBoolParam(int index, bool value) const
{
    GetGenericEvent()->SetBoolParam(index, value);
}

void AnalyticsObjectBase::AddIntParam(int index, int value) const
{
    GetGenericEvent()->SetIntParam(index, value);
}

void AnalyticsObjectBase::AddStringParam(int index, const std::string& value) const
{
    GetGenericEvent()->SetStringParam(index, value);
}

void AnalyticsObjectBase::Close() const
{
    Zuvadiri::Analytics()->CloseEventWithKey<GenericEvent>(m_key);
}
