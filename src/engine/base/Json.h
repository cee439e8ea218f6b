#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Text that is not JSON. The message gives the line and the column.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Members keep their order. Reading never throws: asking for the wrong kind, or for
/// a member that is not there, gives the fallback, an empty list or null.
class Json {
public:
    enum class Kind { NULL_VALUE, BOOL, INTEGER, REAL, TEXT, ARRAY, OBJECT };
    struct Member;

    /// Deeper nesting is refused, so that outside text cannot exhaust the stack.
    static constexpr int MAX_DEPTH = 128;

    Json();
    Json(bool flag);
    Json(int64_t number);
    Json(std::integral auto number) : Json(static_cast<int64_t>(number)) { }
    Json(double number);
    /// Keeps the digits that a person would write: 0.1f becomes 0.1.
    Json(float number);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object();
    static Json Object(std::vector<Member> members);

    /// Throws `JsonError`. Comments are passed over; of two members with one name the last holds.
    static Json Parse(std::string_view text);

    /// One line with no blanks. A number that is not finite is written as null.
    std::string Dump() const;

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::NULL_VALUE; }
    bool IsBool() const { return m_kind == Kind::BOOL; }
    bool IsInteger() const { return m_kind == Kind::INTEGER; }
    bool IsNumber() const { return m_kind == Kind::INTEGER || m_kind == Kind::REAL; }
    bool IsText() const { return m_kind == Kind::TEXT; }
    bool IsArray() const { return m_kind == Kind::ARRAY; }
    bool IsObject() const { return m_kind == Kind::OBJECT; }

    bool AsBool(bool fallback = false) const;
    /// A real number is cut toward zero, and saturates.
    int64_t AsLong(int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    const std::string& AsText() const { return m_text; }
    const std::vector<Json>& Items() const { return m_items; }
    const std::vector<Member>& Members() const { return m_members; }

    const Json* Find(std::string_view name) const;
    const Json& operator[](std::string_view name) const;

    /// Adds or replaces a member, and returns it. A value of another kind becomes an object first.
    Json& Set(std::string_view name, Json value);
    /// Adds an item, and returns it. A value of another kind becomes an array first.
    Json& Push(Json value);

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    Kind m_kind = Kind::NULL_VALUE;
    int64_t m_integer = 0;
    double m_real = 0;
    std::string m_text;
    std::vector<Json> m_items;
    std::vector<Member> m_members;
};

struct Json::Member {
    std::string name;
    Json value;

    bool operator==(const Member&) const = default;
};
