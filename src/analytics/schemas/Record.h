#pragma once

#include "analytics/schemas/BaseSchema.h"

namespace VXAnalytics {

/// Marks a column of a `Record` that is left out when its value is missing or an empty text.
template <class P>
struct IfSet : P { };

/// What a record's constructor takes for one parameter, and how it is written.
template <class P>
struct Column {
    using Argument = std::conditional_t<std::is_same_v<typename P::Type, std::string>, OptionalText,
        typename P::Type>;

    static void Write(BaseSchema& schema, const Argument& value) { schema.SetDictValue<P>(value); }
};

template <class P>
struct Column<IfSet<P>> {
    using Argument = std::optional<typename P::Type>;

    static void Write(BaseSchema& schema, const Argument& value)
    {
        schema.SetDictValueIfSet<P>(value);
    }
};

/// A `Record` on a base of its own.
template <class Base, Literal Name, class... Parameters>
class RecordOn : public Base {
public:
    explicit RecordOn(const Column<Parameters>::Argument&... values) : Base(Name.View())
    {
        (Column<Parameters>::Write(*this, values), ...);
    }
};

/// A schema that is a name and a row of parameters, whose values its constructor takes in order.
///
///     using TipSchema = Record<"tip", Key::AppActionValue, IfSet<Key::AppActionContext>>;
///     Zuvadiri::Analytics()->AddEvent(TipSchema(5, "jar"));
template <Literal Name, class... Parameters>
using Record = RecordOn<ClosedSchema, Name, Parameters...>;

/// Adds the last active level and stage, and whether one is being played.
template <class Schema>
class WithStageStatus : public Schema {
public:
    template <class... Values>
        requires std::constructible_from<Schema, const Values&...>
    explicit WithStageStatus(const Values&... values) : Schema(values...)
    {
        this->SetStageStatus();
    }
};

} // namespace VXAnalytics
