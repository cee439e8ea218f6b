#pragma once

#include "engine/base/Json.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VXZindle {

/// A stream in the binary format MS-NRBF, read as plain data: objects are names and values, and no
/// class is ever made from a name in the stream. Its depth and its number of values are bounded.
class ObjectGraph {
public:
    /// A number, a flag or null, or else the id of an object.
    struct Value {
        Json scalar {};
        std::optional<int> reference {};
    };

    struct Class {
        std::string name;
        std::vector<std::string> memberNames;
    };

    /// An instance of a class, an array (which has no class), or a text.
    struct Object {
        std::shared_ptr<const Class> type {};
        std::vector<Value> values {};
        std::string text {};

        /// Without its namespace and its enclosing classes.
        std::string_view ClassName() const;
        /// Null for a member that it does not have.
        Value Member(std::string_view name) const;
    };

    /// Throws `std::runtime_error` for a stream that is damaged, too large or of an unknown kind.
    explicit ObjectGraph(std::string_view bytes);

    const Object& Root() const { return Follow({ .reference = m_rootId }); }
    /// An empty object for a value that refers to none.
    const Object& Follow(const Value& value) const;
    /// The keys and values of a dictionary or a hash table, in its own order.
    std::vector<std::pair<Value, Value>> Entries(const Object& table) const;

private:
    class Reader;

    std::map<int, Object> m_objects;
    int m_rootId = 0;
};

} // namespace VXZindle
