/*
 * Gives game code one place to add, join and close analytics events, working on an analytics
 * manager and an event validator handed in at construction. Closed events are passed by reference,
 * while open ones are shared pointers. The calls templated on an event class turn that class into
 * an OpenSchemaType and go on to the overloads that take the type.
 */
#pragma once

#include "analytics/schemas/BaseSchema.h"
#include "core/facade/Zuvadiri.h"

#include <memory>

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
    void FlushSession();

    void AddEvent(VXAnalytics::ClosedSchema& schema);
    // Lets a temporary be passed. Inside the body `schema` has a name and so is an lvalue, which
    // picks the overload above instead of calling this one again.
    void AddEvent(VXAnalytics::ClosedSchema&& schema) { AddEvent(schema); }
    /// Holds the event open.
    void AddEvent(OpenEvent schema);
    int AddEventWithKey(OpenEvent schema);
    void AddDebugEvent(OpenEvent schema);
    int AddDebugEventWithKey(OpenEvent schema);

    template <class M>
    void CloseEvent()
    {
        CloseEvent(VXAnalytics::OpenSchemaType::Of<M>());
    }

    template <class M>
    void CloseEventWithKey(int key)
    {
        CloseEventWithKey(key, VXAnalytics::OpenSchemaType::Of<M>());
    }

    template <class M>
    std::shared_ptr<M> GetOrJoinEvent()
    {
        // Null when there is no event to cast or when it isn't an M. Otherwise the result shares
        // ownership with the pointer it was cast from.
        return std::dynamic_pointer_cast<M>(GetOrJoinEvent(VXAnalytics::OpenSchemaType::Of<M>()));
    }

    template <class M>
    std::shared_ptr<M> GetOrJoinEventWithKey(int key)
    {
        return std::dynamic_pointer_cast<M>(
            GetOrJoinEventWithKey(key, VXAnalytics::OpenSchemaType::Of<M>()));
    }

    void CloseEvent(const VXAnalytics::OpenSchemaType& type);
    void CloseEventWithKey(int key, const VXAnalytics::OpenSchemaType& type);
    OpenEvent GetOrJoinEvent(const VXAnalytics::OpenSchemaType& type);
    OpenEvent GetOrJoinEventWithKey(int key, const VXAnalytics::OpenSchemaType& type);

private:
    Ref<VXAnalytics::AnalyticsManager> m_analyticsManager;
    Ref<VXAnalytics::IEventValidator> m_eventValidator;
};

} // namespace VXCore
