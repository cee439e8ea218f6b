/*
 * Parses, holds, edits and writes JSON values. Parse runs the library's parser over a JsonBuilder,
 * which assembles the tree from tokens, while Dump walks the tree back into text. The kind says
 * which field of a value counts, and the other fields stay empty or zero, which is why lookups on
 * a value of the wrong kind find nothing instead of failing.
 */
#include "engine/base/Json.h"

#include "engine/base/Maths.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_map>

/// Builds a `Json` from the parser's stream of tokens.
class JsonBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json TakeResult() { return std::move(m_result); }

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(int64_t number) override { return Add(number); }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_unsigned(uint64_t number) override
    {
        // The parser sends integers without a minus sign here. One above INT64_MAX, such as
        // 9223372036854775808, is kept as a real number, since a cast to int64_t would turn it
        // negative.
        return Add(number > INT64_MAX ? Json(static_cast<double>(number)) : Json(number));
    }

    bool key(std::string& name) override
    {
        Level& level = m_open.back();
        std::vector<Json::Member>& members = level.container.m_members;
        // A repeated name leads back to its first place: {"a":1,"b":2,"a":3} becomes a = 3, b = 2.
        // The map spares a search through all members for each key, which would be slow in large
        // objects.
        const auto [place, isNew] = level.placeOfName.try_emplace(name, members.size());
        level.member = place->second;
        if (isNew) {
            members.push_back({ std::move(name), {} });
        }
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        constexpr size_t LONGEST_MESSAGE = 200;
        const std::string_view message = error.what();
        // Drops the library's bracketed error id from the front, and cuts the rest because it can
        // quote a long piece of the input. Throwing here means that Parse need not check what
        // `sax_parse` returns.
        throw JsonError(std::string(message.substr(message.find("] ") + 2, LONGEST_MESSAGE)));
    }

private:
    // A container that has begun but not ended. `member` is the index of the member named last,
    // which the next value fills; an index stays valid when the list of members grows.
    struct Level {
        Json container;
        std::unordered_map<std::string, size_t> placeOfName {};
        size_t member = 0;
    };

    bool Add(Json value)
    {
        // With nothing open, the value is the whole document.
        if (m_open.empty()) {
            m_result = std::move(value);
        } else if (Level& level = m_open.back(); level.container.IsArray()) {
            level.container.Push(std::move(value));
        } else {
            level.container.m_members[level.member].value = std::move(value);
        }
        return true;
    }

    bool Open(Json container)
    {
        // Dump, copying, comparing and destroying all recurse once per level, so the limit on open
        // containers bounds them for parsed values. The 129th container is refused.
        if (std::ssize(m_open) == Json::MAX_DEPTH) {
            throw JsonError("nested too deeply");
        }
        m_open.push_back({ std::move(container) });
        return true;
    }

    bool Close()
    {
        // The container must be moved out before its level is popped. After that Add sees the
        // parent as the innermost level and puts the container there.
        Json container = std::move(m_open.back().container);
        m_open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Level> m_open;
    Json m_result;
};

namespace {

std::string Quote(const std::string& text)
{
    // Bytes that are not valid UTF-8 are written as the replacement character, where the library
    // would by default throw. Other letters beyond ASCII are written as they are.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

Json::Json() = default;
Json::Json(bool flag) : m_kind(Kind::BOOL), m_integer(flag ? 1 : 0) { }
Json::Json(int64_t number) : m_kind(Kind::INTEGER), m_integer(number) { }
Json::Json(double number) : m_kind(Kind::REAL), m_real(number) { }
// Widening 0.1f directly would give 0.10000000149011612. Its shortest decimal text is "0.1", and
// that is parsed as a double; if the text does not parse, the plain widened number is used.
Json::Json(float number) : Json(Strings::ParseDouble(fmt::to_string(number)).value_or(number)) { }
Json::Json(std::string text) : m_kind(Kind::TEXT), m_text(std::move(text)) { }
Json::Json(std::string_view text) : Json(std::string(text)) { }
Json::Json(const char* text) : Json(std::string(text)) { }
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking `other` by value completes any copy before a field changes, so a value can be assigned
// from one of its own items or members.
Json& Json::operator=(Json other) noexcept
{
    m_kind = other.m_kind;
    m_integer = other.m_integer;
    m_real = other.m_real;
    m_text = std::move(other.m_text);
    m_items = std::move(other.m_items);
    m_members = std::move(other.m_members);
    return *this;
}

Json Json::Array(std::vector<Json> items)
{
    Json array;
    array.m_kind = Kind::ARRAY;
    array.m_items = std::move(items);
    return array;
}

Json Json::Object()
{
    return Object({});
}

Json Json::Object(std::vector<Member> members)
{
    Json object;
    object.m_kind = Kind::OBJECT;
    object.m_members = std::move(members);
    return object;
}

Json Json::Parse(std::string_view text)
{
    JsonBuilder builder;
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json,
        /*strict=*/true, /*ignore_comments=*/true);
    return builder.TakeResult();
}

std::string Json::Dump() const
{
    std::vector<std::string> pieces;
    switch (m_kind) {
    case Kind::NULL_VALUE:
        break;
    case Kind::BOOL:
        return AsBool() ? "true" : "false";
    case Kind::INTEGER:
        return std::to_string(m_integer);
    case Kind::REAL:
        // The library writes a whole real with its fraction, 1.0 and not 1, so that it is read
        // back as REAL.
        return nlohmann::json(m_real).dump();
    case Kind::TEXT:
        return Quote(m_text);
    case Kind::ARRAY:
        std::ranges::transform(m_items, std::back_inserter(pieces), &Json::Dump);
        return '[' + Strings::Join(pieces, ",") + ']';
    case Kind::OBJECT:
        for (const Member& member : m_members) {
            pieces.push_back(Quote(member.name) + ':' + member.value.Dump());
        }
        return '{' + Strings::Join(pieces, ",") + '}';
    }
    return "null";
}

bool Json::AsBool(bool fallback) const
{
    return IsBool() ? m_integer != 0 : fallback;
}

int64_t Json::AsLong(int64_t fallback) const
{
    if (!IsNumber()) {
        return fallback;
    }
    return IsInteger() ? m_integer : Maths::Saturate<int64_t>(m_real);
}

double Json::AsDouble(double fallback) const
{
    if (!IsNumber()) {
        return fallback;
    }
    // Integers beyond 2^53 may be rounded.
    return IsInteger() ? static_cast<double>(m_integer) : m_real;
}

const Json* Json::Find(std::string_view name) const
{
    // A linear search. The pointer holds only until the list of members grows or is replaced.
    const auto found = std::ranges::find(m_members, name, &Member::name);
    return found == m_members.end() ? nullptr : &found->value;
}

const Json& Json::operator[](std::string_view name) const
{
    // One shared null stands for whatever is missing, so lookups can be chained, as in
    // `json["a"]["b"]`, without a check at each step.
    static const Json null;
    const Json* found = Find(name);
    return found ? *found : null;
}

Json& Json::Set(std::string_view name, Json value)
{
    if (!IsObject()) {
        *this = Object();
    }
    const auto found = std::ranges::find(m_members, name, &Member::name);
    if (found != m_members.end()) {
        return found->value = std::move(value);
    }
    // Adding may move the members, so references from earlier calls must not be kept across this
    // one.
    m_members.push_back({ std::string(name), std::move(value) });
    return m_members.back().value;
}

Json& Json::Push(Json value)
{
    if (!IsArray()) {
        *this = Array();
    }
    return m_items.emplace_back(std::move(value));
}

// Compares kinds and order too: the integer 1 differs from the real 1.0, and the same members in
// another order are not equal.
bool Json::operator==(const Json& other) const = default;
