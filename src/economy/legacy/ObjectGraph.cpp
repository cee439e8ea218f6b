/*
 * Turns a binary stream of serialised objects into a table of objects by id, which callers then
 * walk by member name. Reader goes through the bytes once from front to back; nested objects are
 * stored flat in the table, and a value only holds the id of its object. References are therefore
 * looked up by Follow after reading, which lets objects point forwards or at each other. A stream
 * that breaks the rules throws std::runtime_error out of the constructor.
 */
#include "economy/legacy/ObjectGraph.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace VXZindle {
namespace {

// Shared by the whole stream, so that a damaged count cannot ask for endless memory.
constexpr int MOST_VALUES = 250'000;
// Reading recurses once for each level of nesting, and this bounds the stack it takes.
constexpr int DEEPEST = 32;

// Read straight from a byte of the stream, so the numbers belong to the stored format and cannot
// be rearranged.
enum class Record : uint8_t {
    HEADER = 0,
    CLASS_WITH_ID = 1,
    SYSTEM_CLASS = 4,
    CLASS = 5,
    TEXT = 6,
    ARRAY = 7,
    TYPED_PRIMITIVE = 8,
    REFERENCE = 9,
    NULL_VALUE = 10,
    END = 11,
    LIBRARY = 12,
    FEW_NULLS = 13,
    MANY_NULLS = 14,
    PRIMITIVE_ARRAY = 15,
    OBJECT_ARRAY = 16,
    TEXT_ARRAY = 17,
};

// Stored numbers too. NextTypeDetail takes PRIMITIVE_ARRAY as the highest, so it must stay last.
enum class Kind : uint8_t {
    PRIMITIVE,
    TEXT,
    OBJECT,
    SYSTEM_CLASS,
    CLASS,
    OBJECT_ARRAY,
    TEXT_ARRAY,
    PRIMITIVE_ARRAY
};

/// `NONE` marks a value that is a record of its own.
enum class Primitive : uint8_t {
    NONE,
    BOOLEAN,
    BYTE,
    CHAR,
    // 4 has no name here, and NextPrimitive refuses it. The names below count on from 6, up to 16
    // for UINT64.
    DECIMAL = 5,
    DOUBLE,
    INT16,
    INT32,
    INT64,
    SBYTE,
    SINGLE,
    TIME_SPAN,
    DATE_TIME,
    UINT16,
    UINT32,
    UINT64
};

void Require(bool condition, const char* complaint)
{
    if (!condition) {
        throw std::runtime_error(complaint);
    }
}

} // namespace

// Holds the position in the stream, the class layouts met so far and the remaining allowance. Each
// read moves the position on, so even what is not kept must be read past at its exact size.
class ObjectGraph::Reader {
public:
    Reader(std::string_view bytes, ObjectGraph& graph) : m_rest(bytes), m_graph(graph) { }

    void ReadStream()
    {
        Require(Next<Record>() == Record::HEADER, "not an object graph");
        m_graph.m_rootId = Next<int32_t>();
        Take(3 * sizeof(int32_t)); // The header's id, and the format's version.
        // A record read here may bring nested ones along, which ReadRecord consumes before the
        // loop goes on.
        for (Record record = NextRecord(); record != Record::END; record = NextRecord()) {
            ReadRecord(record, 0);
        }
    }

private:
    struct Layout {
        std::shared_ptr<const Class> type;
        std::vector<Primitive> members;
    };

    // The only way to move through the bytes, so this one check covers each read. With "abcde"
    // left, taking 2 returns "ab" and leaves "cde". The view points into the caller's bytes.
    std::string_view Take(size_t count)
    {
        Require(count <= m_rest.size(), "the stream is cut short");
        return std::exchange(m_rest, m_rest.substr(count)).substr(0, count);
    }

    template <class Number>
    Number Next()
    {
        Number number;
        // Copied, since a number may start at any address. Its bytes are taken in the machine's
        // own order.
        std::memcpy(&number, Take(sizeof(Number)).data(), sizeof(Number));
        return number;
    }

    /// A count of values, which is taken from what the whole stream may have.
    int Spend(int count)
    {
        // Callers spend a count before they make room for it, so a negative or huge one throws
        // before any memory is taken.
        Require(count >= 0 && count <= m_valuesLeft, "the stream holds too many values");
        m_valuesLeft -= count;
        return count;
    }

    std::string NextText()
    {
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            // The length comes in groups of 7 bits, the lowest first, and a byte of 0x80 or more
            // says that another follows. 0xAC 0x02 is 44 + 2 * 128 = 300. A shift of 28 allows
            // five bytes at most.
            Require(shift <= 28, "a text's length is damaged");
            const auto byte = Next<uint8_t>();
            length |= size_t { byte & 0x7FU } << shift;
            if (byte < 0x80) {
                return std::string(Take(length));
            }
        }
    }

    /// Passes over the names of libraries, which may stand before any record.
    Record NextRecord()
    {
        auto record = Next<Record>();
        for (; record == Record::LIBRARY; record = Next<Record>()) {
            Next<int32_t>();
            NextText();
        }
        return record;
    }

    Json NextPrimitive(Primitive type)
    {
        switch (type) {
        case Primitive::BOOLEAN:
            return Next<uint8_t>() != 0;
        case Primitive::BYTE:
            return Next<uint8_t>();
        case Primitive::SBYTE:
            return Next<int8_t>();
        case Primitive::CHAR:
            // The character is passed over, not kept. The leading ones of its first byte tell its
            // length: 0x41 has none and stands alone, while 0xE2 has three and is followed by two
            // more bytes.
            Take(std::max(std::countl_one(Next<uint8_t>()) - 1, 0));
            return {};
        case Primitive::DECIMAL:
            // Stored as text and kept as such, which loses no digits.
            return NextText();
        case Primitive::SINGLE:
            return Next<float>();
        case Primitive::DOUBLE:
            return Next<double>();
        case Primitive::INT16:
            return Next<int16_t>();
        case Primitive::UINT16:
            return Next<uint16_t>();
        case Primitive::INT32:
            return Next<int32_t>();
        case Primitive::UINT32:
            return Next<uint32_t>();
        case Primitive::INT64:
        case Primitive::UINT64:
        case Primitive::TIME_SPAN:
        case Primitive::DATE_TIME:
            // Times and dates stay the raw 64-bit number.
            return Next<int64_t>();
        default:
            throw std::runtime_error("unknown kind of number");
        }
    }

    /// What follows the kind of a member or an item. Only a primitive is written without a record.
    Primitive NextTypeDetail(Kind kind)
    {
        Require(kind <= Kind::PRIMITIVE_ARRAY, "unknown kind of member");
        if (kind == Kind::PRIMITIVE) {
            return Next<Primitive>();
        }
        if (kind == Kind::SYSTEM_CLASS || kind == Kind::CLASS) {
            NextText();
        }
        // A class is followed by its library's id and a primitive array by the type of its items.
        // Neither is kept, but left unread they would shift all that follows.
        Take(kind == Kind::CLASS ? sizeof(int32_t) : kind == Kind::PRIMITIVE_ARRAY ? 1 : 0);
        return Primitive::NONE;
    }

    Layout NextLayout(bool hasLibrary)
    {
        Class type { NextText(), {} };
        // Spent before the resize, for the values that each object of this class will have.
        type.memberNames.resize(Spend(Next<int32_t>()));
        for (std::string& name : type.memberNames) {
            name = NextText();
        }
        Layout layout;
        // The kinds of all members stand together, ahead of the first detail. The range is taken
        // once, before the loop body runs, so the details are read from behind it.
        for (const char kind : Take(type.memberNames.size())) {
            layout.members.push_back(NextTypeDetail(static_cast<Kind>(kind)));
        }
        Take(hasLibrary ? sizeof(int32_t) : 0);
        // Shared by all objects of the class, so the names are stored once.
        layout.type = std::make_shared<const Class>(std::move(type));
        return layout;
    }

    /// The items of an array that says how many dimensions it has, and of what.
    Layout NextArrayLayout()
    {
        constexpr uint8_t FIRST_SHAPE_WITH_OFFSETS = 3;
        const bool hasOffsets = Next<uint8_t>() >= FIRST_SHAPE_WITH_OFFSETS;
        const int rank = Spend(Next<int32_t>());
        int64_t count = 1;
        for (int dimension = 0; dimension < rank; ++dimension) {
            // 2 by 3 makes 6 items, kept as one flat list. The clamp keeps the product within 64
            // bits whatever the stream says, and a result of -1 or 250,001 is then refused by
            // Spend.
            count = std::clamp<int64_t>(count * Next<int32_t>(), -1, MOST_VALUES + 1);
        }
        // One offset for each dimension, which the flat list has no use for.
        Take(hasOffsets ? rank * sizeof(int32_t) : 0);
        return ItemsOf(static_cast<int>(count), NextTypeDetail(Next<Kind>()));
    }

    Layout ItemsOf(int count, Primitive type)
    {
        return { nullptr, std::vector(Spend(count), type) };
    }

    std::vector<Value> NextValues(const std::vector<Primitive>& types, int depth)
    {
        std::vector<Value> values;
        // Goes by the values filled so far and not by the records read, since one record can stand
        // for a whole run of nulls.
        while (values.size() < types.size()) {
            const Primitive type = types[values.size()];
            if (type != Primitive::NONE) {
                values.push_back({ NextPrimitive(type) });
            } else if (const Record record = NextRecord();
                record == Record::FEW_NULLS || record == Record::MANY_NULLS) {
                const size_t nulls =
                    record == Record::FEW_NULLS ? Next<uint8_t>() : Next<uint32_t>();
                // New values are empty, which is what null reads as. A run longer than the places
                // left is cut to fit.
                values.resize(std::min(values.size() + nulls, types.size()));
            } else {
                values.push_back(ReadRecord(record, depth + 1));
            }
        }
        return values;
    }

    Layout NextLayoutOf(Record record, int id)
    {
        switch (record) {
        case Record::CLASS:
        case Record::SYSTEM_CLASS:
            // Kept under the object's id, by which later objects of the same class refer to it.
            return m_layouts[id] = NextLayout(record == Record::CLASS);
        case Record::CLASS_WITH_ID: {
            const auto known = m_layouts.find(Next<int32_t>());
            Require(known != m_layouts.end(), "an object names a class that was never described");
            // NextLayout spent the members of the first object only. Without this, short records
            // that reuse a large class could build values without limit.
            Spend(static_cast<int>(known->second.members.size()));
            return known->second;
        }
        case Record::ARRAY:
            return NextArrayLayout();
        case Record::PRIMITIVE_ARRAY: {
            // Read in a statement of its own, because the order in which a call's arguments are
            // evaluated is not fixed, and the count stands before the type.
            const auto count = Next<int32_t>();
            return ItemsOf(count, Next<Primitive>());
        }
        case Record::OBJECT_ARRAY:
        case Record::TEXT_ARRAY:
            return ItemsOf(Next<int32_t>(), Primitive::NONE);
        default:
            throw std::runtime_error("unknown kind of record");
        }
    }

    Value ReadRecord(Record record, int depth)
    {
        // Records at the top have depth 0, so 32 levels pass and the next one throws.
        Require(depth < DEEPEST, "objects are nested too deeply");
        if (record == Record::NULL_VALUE) {
            return {};
        }
        if (record == Record::TYPED_PRIMITIVE) {
            return { NextPrimitive(Next<Primitive>()) };
        }
        // Charges the record itself, on top of the members or items that its layout spends.
        Spend(1);
        const auto id = Next<int32_t>();
        if (record == Record::TEXT) {
            m_graph.m_objects[id] = { .text = NextText() };
        } else if (record != Record::REFERENCE) {
            // A reference skips this branch: it adds nothing to the table, and its target may
            // still lie further on in the stream.
            const Layout layout = NextLayoutOf(record, id);
            m_graph.m_objects[id] = { layout.type, NextValues(layout.members, depth) };
        }
        return { .reference = id };
    }

    std::string_view m_rest;
    ObjectGraph& m_graph;
    std::map<int, Layout> m_layouts;
    int m_valuesLeft = MOST_VALUES;
};

ObjectGraph::ObjectGraph(std::string_view bytes)
{
    // The reader is gone after this line. Texts and names have been copied by then, so the graph
    // does not need the bytes any longer.
    Reader(bytes, *this).ReadStream();
}

std::string_view ObjectGraph::Object::ClassName() const
{
    const std::string_view name = type ? std::string_view(type->name) : "";
    // Drops the namespace and any enclosing class: "Game.Shop+Item" gives "Item". Without a
    // separator npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.find_last_of(".+") + 1);
}

// Texts and arrays have no type and answer an empty value, as does an unknown name. Names and
// values run in parallel, one of each for every member.
ObjectGraph::Value ObjectGraph::Object::Member(std::string_view name) const
{
    // A member that is private to a base class is named "Base+member".
    for (size_t index = 0; type && index < values.size(); ++index) {
        const std::string_view own = type->memberNames[index];
        // "Base+gold" is found as "gold". If two members end alike, the one listed first is
        // returned.
        if (own.substr(own.rfind('+') + 1) == name) {
            return values[index];
        }
    }
    return {};
}

const ObjectGraph::Object& ObjectGraph::Follow(const Value& value) const
{
    // Stands in for a null, a plain value or an unknown id, so that calls can be chained without
    // checks: its members are empty in turn.
    static const Object none;
    const auto found = value.reference ? m_objects.find(*value.reference) : m_objects.end();
    return found == m_objects.end() ? none : found->second;
}

std::vector<std::pair<ObjectGraph::Value, ObjectGraph::Value>> ObjectGraph::Entries(
    const Object& table) const
{
    std::vector<std::pair<Value, Value>> entries;
    // A table is stored either as a list of pairs or as two lists side by side. The form that is
    // absent yields no values, so both can be tried.
    for (const Value& pair : Follow(table.Member("KeyValuePairs")).values) {
        entries.emplace_back(Follow(pair).Member("key"), Follow(pair).Member("value"));
    }
    const std::vector<Value>& keys = Follow(table.Member("Keys")).values;
    const std::vector<Value>& values = Follow(table.Member("Values")).values;
    // Ends with the shorter list, so a key without a value is left out.
    for (size_t index = 0; index < std::min(keys.size(), values.size()); ++index) {
        entries.emplace_back(keys[index], values[index]);
    }
    return entries;
}

} // namespace VXZindle
