#include "settings/documents/ServerValue.h"

#include "core/logging/Debugger.h"
#include "engine/base/Strings.h"
#include "engine/base/TextFormat.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

namespace VXServer {
namespace {

bool IsLong(const Json& value)
{
    return value.IsInteger() && !std::in_range<int>(value.AsLong());
}

template <class T>
constexpr std::string_view NameOf(bool isFull)
{
    return isFull ? FULL_TYPE_NAME<T> : PLAIN_TYPE_NAME<T>;
}

/// What the log calls the value's type, or, for a plain value, its full name.
std::string_view NameOfType(const Json& value, bool isFull = false)
{
    switch (value.GetKind()) {
    case Json::Kind::BOOL:
        return NameOf<bool>(isFull);
    case Json::Kind::INTEGER:
        return IsLong(value) ? NameOf<int64_t>(isFull) : NameOf<int>(isFull);
    case Json::Kind::REAL:
        return NameOf<float>(isFull);
    case Json::Kind::TEXT:
        return NameOf<std::string>(isFull);
    case Json::Kind::ARRAY:
        return "ArrayList";
    case Json::Kind::OBJECT:
        return "Hashtable";
    case Json::Kind::NULL_VALUE:
        break;
    }
    return "null";
}

/// Says so when a value becomes a `Number` by a road that may change it.
template <class Number>
void ReportCast(const Json& value, std::string_view key)
{
    const std::string_view from = NameOfType(value);
    const std::string_view to = PLAIN_TYPE_NAME<Number>;
    if (value.IsText()) {
        Debugger::Error(
            fmt::format("Types do not match. Casting from a string to a {} for server object {}",
                FULL_TYPE_NAME<Number>, key));
    } else if (value.IsNumber() && from != to && from != PLAIN_TYPE_NAME<int>) {
        Debugger::Warning(
            fmt::format("Potential loss of precision. Casting from {} to {} for server object {}",
                from, to, key));
    }
}

std::optional<int64_t> ToWholeNumber(const Json& value)
{
    if (value.IsInteger()) {
        return value.AsLong();
    }
    if (value.IsNumber()) {
        constexpr double LIMIT = 0x1p63;
        const double rounded = std::nearbyint(value.AsDouble());
        return std::abs(rounded) < LIMIT ? std::optional(static_cast<int64_t>(rounded))
                                         : std::nullopt;
    }
    return value.IsText() ? Strings::ParseLong(value.AsText()) : std::nullopt;
}

template <class Integer>
bool CastToInteger(Integer& field, const Json& value, std::string_view key)
{
    ReportCast<Integer>(value, key);
    const std::optional<int64_t> number = ToWholeNumber(value);
    if (!number || !std::in_range<Integer>(*number)) {
        return false;
    }
    field = static_cast<Integer>(*number);
    return true;
}

} // namespace

bool TryToCast(bool& field, const Json& value, std::string_view /*key*/)
{
    field = value.AsBool(field);
    return value.IsBool();
}

bool TryToCast(int& field, const Json& value, std::string_view key)
{
    return CastToInteger(field, value, key);
}

bool TryToCast(int64_t& field, const Json& value, std::string_view key)
{
    return CastToInteger(field, value, key);
}

bool TryToCast(float& field, const Json& value, std::string_view key)
{
    ReportCast<float>(value, key);
    const std::optional<double> number =
        value.IsNumber() ? value.AsDouble() : Strings::ParseDouble(value.AsText());
    if (!number || !std::isfinite(static_cast<float>(*number))) {
        return false;
    }
    field = static_cast<float>(*number);
    return true;
}

bool TryToCast(std::string& field, const Json& value, std::string_view key)
{
    if (value.IsText()) {
        field = value.AsText();
    } else if (value.IsNumber()) {
        Debugger::Error(
            fmt::format("Types do not match. Casting to a string from a {} for server object {}",
                NameOfType(value, true), key));
        field = value.IsInteger() ? ToText(value.AsLong())
                                  : ToText(static_cast<float>(value.AsDouble()));
    }
    return value.IsText() || value.IsNumber();
}

bool ExpectKind(const Json& value, Json::Kind kind, std::string_view key)
{
    if (value.GetKind() != kind && !value.IsNull()) {
        const Json expected = kind == Json::Kind::ARRAY ? Json::Array() : Json::Object();
        Debugger::Error(fmt::format("Could cast server object type {} to type {} for key {}",
            NameOfType(value), NameOfType(expected), key));
    }
    return value.GetKind() == kind;
}

void WarnOfMismatch(const Json& value, std::string_view expectedType, std::string_view key)
{
    Debugger::Warning(
        fmt::format("Types do not match! Found a {} but expecting a {} for server object {}",
            NameOfType(value), expectedType, key),
        SharedSystems::SERVER_OBJECT);
}

void RefuseValue(const Json& value, std::string_view complaint, std::string_view key)
{
    Debugger::Warning(
        fmt::format("Refused {} for server object {}: it {}; the field keeps its value",
            value.Dump(), key, complaint),
        SharedSystems::SERVER_OBJECT);
}

} // namespace VXServer
