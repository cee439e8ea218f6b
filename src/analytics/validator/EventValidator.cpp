/*
 * Checks event parameters against a table of column definitions and reports those that do not fit.
 * Initialize loads the table shipped with the build and also asks the server for its own; Use puts
 * either in force by replacing the whole table. IsValidEvent looks a key up there, lets Fits judge
 * the value by the column's type word, and sends an error event for a misfit. For numeric columns
 * the value's text is reduced to its digits, and their count is compared with the column's limit.
 */
#include "analytics/validator/EventValidator.h"

#include "analytics/schemas/AppSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/logging/Debugger.h"
#include "core/requests/CoreRequest.h"
#include "engine/assets/Assets.h"
#include "engine/base/Json.h"
#include "engine/base/TextFormat.h"
#include "platform/services/ServiceSettings.h"

#include <cmath>

namespace VXAnalytics {

using namespace VXCore;

namespace {

/// The most places after the point that a column of "numeric" keeps.
constexpr int DECIMAL_PLACES = 28;
/// The largest whole part that such a column can hold has this many digits.
constexpr int DECIMAL_WHOLE_DIGITS = 29;
// Kept as text, because a number of 29 digits does not fit in 64 bits.
constexpr std::string_view DECIMAL_MAX = "79228162514264337593543950335";

void Report(std::string_view line)
{
    Debugger::Log(line, SharedSystems::ANALYTICS_V2);
}

// Whole numbers count as finite, so an int fits a "float" column. NaN and infinity are refused, as
// is a value that holds no number.
bool IsFinite(const JsonValue& value)
{
    if (const auto* number = value.As<double>()) {
        return std::isfinite(*number);
    }
    if (const auto* number = value.As<float>()) {
        return std::isfinite(*number);
    }
    return value.As<int>() || value.As<int64_t>();
}

bool IsPlainText(const JsonValue& value, int length)
{
    const auto* text = value.As<std::string>();
    // The size is in bytes, which equals characters here since only ASCII passes.
    // std::cmp_less_equal compares by value across signedness, so a negative length admits no text
    // instead of becoming a huge limit. A length of 0 admits only empty text, unlike in a numeric
    // column.
    return text && std::cmp_less_equal(text->size(), length)
        && std::ranges::all_of(
            *text, [](char letter) { return static_cast<unsigned char>(letter) < 128; });
}

/// The digits of a decimal number written out in full, without sign or point and with trailing
/// zeros left out, as "12.5" gives "125" and "1000" gives "1". None for text that is not a number
/// or is beyond what the column can hold. Thousands separators and an exponent are allowed.
std::optional<std::string> SignificantDigits(std::string_view text)
{
    const auto trim = [](std::string_view part) {
        while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) {
            part.remove_prefix(1);
        }
        while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) {
            part.remove_suffix(1);
        }
        return part;
    };
    text = trim(text);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }

    std::string whole;
    std::string fraction;
    bool hasPoint = false;
    size_t at = 0;
    for (; at < text.size(); ++at) {
        const char letter = text[at];
        if (std::isdigit(static_cast<unsigned char>(letter))) {
            (hasPoint ? fraction : whole) += letter;
        } else if (letter == '.' && !hasPoint) {
            hasPoint = true;
        } else if (letter == ',' && !hasPoint && !whole.empty()) {
            // Commas are skipped without checking the groups: "1,234.5" and "12,34.5" both leave
            // "1234" and "5". A comma before the first digit or after the point ends the scan, and
            // the text is then refused.
            continue;
        } else {
            break;
        }
    }
    // Refuses empty text, a lone sign and a lone point, while ".5" and "5." pass.
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    int exponent = 0;
    if (at < text.size()) {
        if (text[at] != 'e' && text[at] != 'E') {
            return std::nullopt;
        }
        const std::optional<double> power = Strings::ParseDouble(text.substr(at + 1));
        // The power must be whole. The bound shuts out infinity before the cast to int and keeps
        // the zeros padded in below to a modest number.
        if (!power || *power != std::trunc(*power) || std::abs(*power) > 100) {
            return std::nullopt;
        }
        exponent = static_cast<int>(*power);
    }

    // Shifts the point by the exponent.
    std::string digits = whole + fraction;
    // "1.5e3" has the digits "15" and its point at 1 + 3 = 4, so two zeros are appended and the
    // whole part is "1500". "5e-3" has its point at 1 - 3 = -2, so two zeros go in front and the
    // fraction is "005".
    int pointAt = static_cast<int>(whole.size()) + exponent;
    if (pointAt < 0) {
        digits.insert(0, static_cast<size_t>(-pointAt), '0');
        pointAt = 0;
    } else if (std::cmp_greater(pointAt, digits.size())) {
        digits.append(static_cast<size_t>(pointAt) - digits.size(), '0');
    }
    whole = digits.substr(0, static_cast<size_t>(pointAt));
    fraction = digits.substr(static_cast<size_t>(pointAt));
    // Leading zeros must go before the length is judged. For a part of nothing but zeros the
    // search gives npos, which std::min turns into erasing it all.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    // Digit texts of equal length sort as their numbers do, so a text comparison is enough at 29
    // digits.
    if (whole.size() > DECIMAL_WHOLE_DIGITS
        || (whole.size() == DECIMAL_WHOLE_DIGITS && whole > DECIMAL_MAX)) {
        return std::nullopt;
    }

    // Rounds to the places kept, halves away from zero.
    if (fraction.size() > DECIMAL_PLACES) {
        // The first digit dropped decides, and it has to be read before the resize removes it.
        const bool roundsUp = fraction[DECIMAL_PLACES] >= '5';
        fraction.resize(DECIMAL_PLACES);
        std::string number = whole + fraction;
        // Adds one to the last digit kept and carries left through nines. Both parts are joined so
        // that the carry can cross the point: "1" with 28 nines after it becomes "2" with 28
        // zeros. Reaching index 0 means that all digits were nines, and a new leading 1 is needed.
        for (size_t index = number.size(); roundsUp; --index) {
            if (index == 0) {
                number.insert(0, 1, '1');
                break;
            }
            char& digit = number[index - 1];
            const bool carries = digit == '9';
            digit = carries ? '0' : static_cast<char>(digit + 1);
            if (!carries) {
                break;
            }
        }
        // Split by counting from the end, since the carry may have made the number one digit
        // longer.
        whole = number.substr(0, number.size() - DECIMAL_PLACES);
        fraction = number.substr(number.size() - DECIMAL_PLACES);
    }
    // A whole part of zero is written as one "0", so "0.5" gives "05". For zero itself the search
    // below gives npos, npos + 1 wraps to 0 and the result is empty text, which still counts as a
    // number.
    std::string written = (whole.empty() ? "0" : whole) + fraction;
    written.erase(written.find_last_not_of('0') + 1);
    return written;
}

// Turns the parser's exception into none, so that a broken server reply takes the same path as one
// of the wrong shape.
std::optional<Json> TryParse(std::string_view text)
{
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

bool FitsNumeric(const JsonValue& value, int length)
{
    // Asks whether the value holds a bool, not whether it is true, so false is refused as well.
    if (value.As<bool>()) {
        return false;
    }
    const std::optional<std::string> digits = SignificantDigits(value.ToString());
    // With a length of 3, "12.50" fits through its digits "125", while "12.34" has four and does
    // not.
    return digits && (length == 0 || std::cmp_less_equal(digits->size(), length));
}

} // namespace

std::optional<ParameterDefinitions> ParameterDefinitions::Parse(std::string_view json)
{
    return FromJson(Json::Parse(json));
}

std::optional<ParameterDefinitions> ParameterDefinitions::FromJson(const Json& reply)
{
    const Json* list = reply.IsObject() ? reply.Find("parameters") : nullptr;
    if (!list || !list->IsArray()) {
        return std::nullopt;
    }
    std::vector<ParameterDefinition> parameters;
    // Rows that are not objects are skipped. An empty list still gives a table, one in which no
    // key has a column.
    for (const Json& row : list->Items()) {
        if (row.IsObject()) {
            parameters.push_back({ .field = row["field"].AsText(),
                .dataType = row["dataType"].AsText(),
                .length = static_cast<int>(row["length"].AsLong()) });
        }
    }
    return ParameterDefinitions(std::move(parameters));
}

const ParameterDefinition* ParameterDefinitions::TryGetParameterDefinition(
    std::string_view key) const
{
    // The map holds indexes, not pointers, so it stays right when the table is copied or moved.
    // The pointer returned leads into m_parameters and must not be kept beyond a call to Use or
    // Cleanup, which discard that table.
    if (!m_parameterDictionary) {
        m_parameterDictionary.emplace();
        for (size_t index = 0; index < m_parameters.size(); ++index) {
            const std::string& field = m_parameters[index].field;
            if (!m_parameterDictionary->try_emplace(field, index).second) {
                Debugger::Error("Duplicate field '" + field + "' detected.");
            }
        }
    }
    const auto found = m_parameterDictionary->find(key);
    return found == m_parameterDictionary->end() ? nullptr : &m_parameters[found->second];
}

std::optional<ParameterDefinitions> EventValidatorCache::LoadCache()
{
    const std::string path(PATH);
    Report("Attempting to load cache from path: " + path);
    const std::optional<std::string> text = Assets::ReadFile(path + ".bytes");
    if (!text) {
        Debugger::Error("Cache file not found at path: " + path);
        return std::nullopt;
    }
    Report("Cache file loaded successfully.");
    try {
        std::optional<ParameterDefinitions> definitions = ParameterDefinitions::Parse(*text);
        if (!definitions) {
            Debugger::Error("Error deserializing cache file: no list of parameters");
        }
        return definitions;
    } catch (const JsonError& failure) {
        Debugger::Error(std::string("JSON deserialization error: ") + failure.what());
    }
    return std::nullopt;
}

void AnalyticsEventValidatorRequestHandler::SendRequest(
    TextCallback onSuccess, TextCallback onError) const
{
    // The pass phrase is added as the request leaves, so that it stays out of logs and the cache.
    Zuvadiri::Core()->AddNewCoreServerRequest({
        .uri = platform::Get().Services().GetServerUrl(ENDPOINT),
        .password = RequestPassword::ANALYTICS,
        .successCallback = std::move(onSuccess),
        .errorCallback = std::move(onError),
        .shouldCacheRequests = true,
    });
}

void EventValidator::Initialize()
{
    // Does nothing once a table is in force; until then, a further call loads and asks again.
    if (!m_isInitialized) {
        LoadParameterDefinitions();
    }
}

void EventValidator::LoadParameterDefinitions()
{
    if (std::optional<ParameterDefinitions> baked = EventValidatorCache::LoadCache()) {
        Use(std::move(*baked));
        Report("Using cached parameter definitions");
    } else {
        Report("No cached parameter definitions found. Loading from server.");
    }
    // Sent whether or not the shipped table was found, so the server's answer replaces it when it
    // comes.
    m_requestHandler.SendRequest(
        Bind(this, &EventValidator::OnEventSuccess), Bind(this, &EventValidator::OnEventError));
}

void EventValidator::Use(ParameterDefinitions definitions)
{
    m_parameterDefinitions = std::move(definitions);
    m_isInitialized = true;
}

void EventValidator::OnEventSuccess(const std::string& reply)
{
    const std::optional<Json> answer = TryParse(reply);
    if (!answer || !answer->IsObject()) {
        Debugger::Error("Failed to deserialize parameter definitions or data is null.");
        return;
    }
    std::optional<ParameterDefinitions> definitions = ParameterDefinitions::FromJson(*answer);
    // An answer without a list would leave no column to judge by: the columns in use stay.
    if (!definitions) {
        Debugger::Error("Failed to deserialize parameter definitions or parameters list is null.");
        return;
    }
    Use(std::move(*definitions));
}

void EventValidator::OnEventError(const std::string& error)
{
    Debugger::Error("Failed to load parameter definitions from server: " + error);
}

void EventValidator::Cleanup()
{
    m_parameterDefinitions.reset();
    // Cleared along with the table, so that Initialize will load again.
    m_isInitialized = false;
}

bool EventValidator::IsValidEvent(
    std::string_view key, const BaseSchema& schema, const std::string& eventJoinID)
{
    if (!m_isInitialized || !m_parameterDefinitions) {
        Debugger::Warning("Parameter definitions not yet loaded. Skipping validation.",
            SharedSystems::ANALYTICS_V2);
        return true;
    }
    const ParameterDefinition* definition = m_parameterDefinitions->TryGetParameterDefinition(key);
    const JsonValue& value = definition ? schema.GetRawData().Get(definition->field) : JsonValue();
    // A key without a column and a null value both pass: only a value that is present can misfit.
    if (!definition || value.IsNull() || Fits(*definition, value)) {
        return true;
    }

    // Encoded only after a misfit, which spares valid events the cost. If the encoding fails, the
    // report still goes out with empty text.
    const std::string rawJson = JsonSerializer::JsonEncode(schema.GetRawData()).value_or("");
    if (!schema.EventName().empty()) {
        ReportValidationError(*definition, value, eventJoinID, schema, rawJson);
    } else {
        Debugger::Error(FormatText("Analytics event validator detected invalid parameter in "
                                   "BaseSchema: {0} -> '{1}'. The event event_info_error can not "
                                   "be sent.",
            definition->field, value.ToString()));
    }
    return false;
}

bool EventValidator::Fits(const ParameterDefinition& definition, const JsonValue& value)
{
    const std::string type = Strings::ToLower(definition.dataType);
    if (type == "boolean") {
        return value.As<bool>();
    }
    if (type == "integer" || type == "bigint") {
        return value.As<int>() || value.As<int64_t>();
    }
    if (type == "timestamp") {
        // Only a 64-bit value fits here; one held as an int is refused, although "bigint" takes
        // it.
        return value.As<int64_t>();
    }
    if (type == "double" || type == "float") {
        return IsFinite(value);
    }
    if (type == "numeric") {
        return FitsNumeric(value, definition.length);
    }
    if (type == "varchar") {
        return IsPlainText(value, definition.length);
    }
    // An unknown type word fits nothing, so each non-null value in such a column is reported.
    return false;
}

void EventValidator::ReportValidationError(const ParameterDefinition& definition,
    const JsonValue& value, const std::string& eventJoinID, const BaseSchema& schema,
    const std::string& rawJson)
{
    // The expected type joins word and limit, as "varchar(64)"; the limit is written even for
    // types that ignore it, as "boolean(0)".
    Zuvadiri::Analytics()->AddEvent(EventInfoErrorSchema({
        .eventName = schema.EventName(),
        .eventJoinID = eventJoinID,
        .rawJson = rawJson,
        .key = definition.field,
        .expectedType = FormatText("{0}({1})", definition.dataType, definition.length),
        .value = value,
    }));
}

} // namespace VXAnalytics
