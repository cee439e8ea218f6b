#pragma once

#include "analytics/schemas/AnalyticParameterTypes.h"
#include "core/json/JsonValue.h"
#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"

#include <memory>

namespace VXAnalytics {

/// The data of one analytics event: a name and a flat table of values. Construction stamps the
/// values that every event carries. A value counts only once the validator, if there is one, has
/// passed it. Main thread only.
class BaseSchema {
public:
    virtual ~BaseSchema() = default;

    const std::string& EventName() const { return m_eventName; }
    /// The class's name with its namespace.
    std::string GetTypeName() const;

    /// A missing value is logged and sets nothing.
    template <class P>
    void SetDictValue(const std::optional<typename P::Type>& value)
    {
        SetValueByName(P::Name(), value ? VXCore::JsonValue(*value) : VXCore::JsonValue());
    }

    /// Quietly leaves out a missing value or an empty text.
    template <class P>
    void SetDictValueIfSet(const std::optional<typename P::Type>& value)
    {
        if (value && VXCore::JsonValue(*value) != VXCore::JsonValue("")) {
            SetDictValue<P>(value);
        }
    }

    /// 0, false or "" unless such a value has been set and has passed.
    template <class P>
    P::Type GetDictValue() const
    {
        const auto* value = m_dataDict.Get(P::Name()).template As<typename P::Type>();
        return value ? *value : typename P::Type {};
    }

    /// What providers store and upload: the values that passed, with those of this moment added.
    VXCore::Hashtable GetDataHastable();
    /// Every value that was set, also those that were refused.
    const VXCore::Hashtable& GetRawData() const { return m_dataDictRaw; }

protected:
    explicit BaseSchema(std::string_view eventName);

    /// Adds the values that belong to the moment of sending.
    virtual void ApplySpecialParams();
    void SetValueByName(std::string_view key, const VXCore::JsonValue& value);
    /// The last active level and stage, and whether one is being played.
    void SetStageStatus();
    void SetCurrentLevelAndStage();

    bool m_validateEvents = true;
    std::string m_eventName;

private:
    void SetPlayerID();

    std::string m_eventJoinID;
    VXCore::Hashtable m_dataDict;
    VXCore::Hashtable m_dataDictRaw;
};

/// An event that is built and sent in one go.
class ClosedSchema : public BaseSchema {
protected:
    using BaseSchema::BaseSchema;
};

/// An event that is held open, filled in and sent later. All that share a join key, and are sent
/// before the next of them is opened, carry the same join id.
class OpenSchema : public BaseSchema {
public:
    virtual bool RequiresJoinKey() const { return true; }
    virtual std::string GetUniqueKeyForJoin() const { return GetTypeName(); }
    /// Gives the join key a new id.
    void SetAsNewInstance() const;

protected:
    using BaseSchema::BaseSchema;

    void ApplySpecialParams() override;

private:
    static inline std::map<std::string, std::string> s_jointKeys;
};

/// The identity of a class of open events, so that code that does not know the class can find, make
/// and recognise its events.
struct OpenSchemaType {
    /// The full type name, under which an event of the class is held open.
    std::string_view name;
    std::shared_ptr<OpenSchema> (*make)();
    /// True for an event of the class or of one derived from it.
    bool (*isInstance)(const OpenSchema& schema);

    template <std::derived_from<OpenSchema> T>
    static OpenSchemaType Of()
    {
        return { FullTypeName<T>(),
            []() -> std::shared_ptr<OpenSchema> { return std::make_shared<T>(); },
            [](const OpenSchema& schema) { return dynamic_cast<const T*>(&schema) != nullptr; } };
    }
};

/// Judges the values of events against the columns that the analytics warehouse has for them.
class IEventValidator {
public:
    virtual ~IEventValidator() = default;

    /// The value is the one under `key` in the schema's raw data. The schema has no name yet while
    /// the values common to all events are judged.
    virtual bool IsValidEvent(
        std::string_view key, const BaseSchema& schema, const std::string& eventJoinID) = 0;
    /// On quit.
    virtual void Cleanup() = 0;
};

} // namespace VXAnalytics
