#pragma once

#include "engine/assets/FieldReader.h"
#include "engine/base/Curve.h"
#include "engine/base/Enum.h"
#include "engine/base/Maths.h"

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// Lists the authored fields of a plain record, once, for every kind of file and overlay:
///
///     struct AxisSettings {
///         Axis axis = Axis::X;
///         float offset = 0;
///
///         FIELDS(axis, offset);
///     };
#define FIELDS(...) DERIVED_FIELDS(internal::NoFields __VA_OPT__(, ) __VA_ARGS__)

/// The same for a record whose base has fields too. Being a template, the list costs compile time
/// only where it is used.
#define DERIVED_FIELDS(Base, ...)                                                                  \
public:                                                                                            \
    template <class List>                                                                          \
    void ListFields(List& fieldList)                                                               \
    {                                                                                              \
        fieldList.template AddBase<Base>(*this);                                                   \
        fieldList.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                    \
    }                                                                                              \
    static_assert(true)

namespace internal {
struct NoFields;
}

/// A `FieldCodec` with its type erased.
struct FieldType {
    void (*read)(void* field, const FieldReader& reader);
    Json (*write)(const void* field);
};

template <class T>
inline constexpr FieldType FIELD_TYPE {
    [](void* field, const FieldReader& reader) {
        FieldCodec<T>::Read(*static_cast<T*>(field), reader);
    },
    [](const void* field) -> Json { return FieldCodec<T>::Write(*static_cast<const T*>(field)); },
};

struct Field {
    /// As declared, with its "m_" if it has one.
    std::string_view name;
    void* address;
    const FieldType* type;

    /// The field as a `T`; null when it is of another type.
    template <class T>
    T* As() const
    {
        return type == &FIELD_TYPE<T> ? static_cast<T*>(address) : nullptr;
    }
};

/// The fields of one record or component, its bases' first.
class FieldList {
public:
    template <class Record>
    static FieldList Of(Record& record)
    {
        FieldList list;
        record.ListFields(list);
        return list;
    }

    /// By name, with or without the "m_". Null when there is none.
    const Field* Find(std::string_view name) const;
    std::span<const Field> All() const { return m_fields; }

    /// Sets the fields that the object names and leaves the others. `ignored` names no field.
    void Read(const FieldReader& object, std::string_view ignored = {}) const;
    Json Write() const;

    template <class Base, class Record>
    void AddBase(Record& record)
    {
        if constexpr (!std::is_same_v<Base, internal::NoFields>) {
            static_cast<Base&>(record).ListFields(*this);
        }
    }

    template <class... Types>
    void Add(std::string_view names, Types&... fields)
    {
        AddNamed(names, { Field { {}, &fields, &FIELD_TYPE<Types> }... });
    }

private:
    void AddNamed(std::string_view names, std::initializer_list<Field> fields);

    std::vector<Field> m_fields;
};

template <class T>
concept HasFields = requires(T& record, FieldList& list) { record.ListFields(list); };

/// Reads our own content: anything unknown or ill-fitting throws a `ContentError` naming `file`.
template <class T>
void ReadFields(T& value, const Json& json, std::string_view file)
{
    FieldReader(json, { .place = file }).Read(value);
}

/// Reads outside text over a record. It never fails: unknown members are passed over, and a member
/// that is null or does not fit leaves its field as it was. A list is replaced whole.
template <HasFields Record>
void OverlayFields(Record& record, const Json& json)
{
    if (json.IsObject()) {
        FieldReader(json, { .place = {}, .isLenient = true }).Read(record);
    }
}

/// Members take the fields' declared names, and enums go as numbers.
template <class T>
Json WriteFields(const T& value)
{
    return FieldCodec<T>::Write(value);
}

// The forms of the basic types:
//   Vec2, Vec3, Vec4   [x, y, z], or one number for all     Quat    Euler angles [x, y, z]
//   Colour             "#RRGGBB", "#RRGGBBAA", [r, g, b, a]  enum    its name, or its number
//   Rect               [left, bottom, right, top]            Curve   see Curve.h

#define DECLARE_FIELD_CODEC(Type)                                                                  \
    template <>                                                                                    \
    struct FieldCodec<Type> {                                                                      \
        static void Read(Type& field, const FieldReader& reader);                                  \
        static Json Write(const Type& field);                                                      \
    }

DECLARE_FIELD_CODEC(bool);
DECLARE_FIELD_CODEC(float);
DECLARE_FIELD_CODEC(double);
DECLARE_FIELD_CODEC(std::string);
DECLARE_FIELD_CODEC(Json);
DECLARE_FIELD_CODEC(Vec2);
DECLARE_FIELD_CODEC(Vec2i);
DECLARE_FIELD_CODEC(Vec3);
DECLARE_FIELD_CODEC(Vec4);
DECLARE_FIELD_CODEC(Quat);
DECLARE_FIELD_CODEC(Colour);
DECLARE_FIELD_CODEC(Rect);
DECLARE_FIELD_CODEC(Curve);

namespace internal {
int64_t ReadInteger(const FieldReader& reader, int64_t lowest, int64_t highest);
int ReadEnum(const FieldReader& reader, std::span<const EnumEntry> entries);
void ExpectItemCount(const FieldReader& reader, size_t count);
} // namespace internal

template <std::integral Integer>
struct FieldCodec<Integer> {
    static void Read(Integer& field, const FieldReader& reader)
    {
        using Limits = std::numeric_limits<Integer>;
        field = static_cast<Integer>(
            internal::ReadInteger(reader, Limits::min(), Maths::Saturate<int64_t>(Limits::max())));
    }

    static Json Write(Integer field) { return field; }
};

template <class Enum>
    requires std::is_enum_v<Enum>
struct FieldCodec<Enum> {
    static void Read(Enum& field, const FieldReader& reader)
    {
        field = static_cast<Enum>(internal::ReadEnum(reader, EnumEntries<Enum>()));
    }

    static Json Write(Enum field) { return static_cast<int>(field); }
};

template <HasFields Record>
struct FieldCodec<Record> {
    static void Read(Record& field, const FieldReader& reader)
    {
        FieldList::Of(field).Read(reader);
    }
    static Json Write(const Record& field)
    {
        return FieldList::Of(const_cast<Record&>(field)).Write();
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& field, const FieldReader& reader)
    {
        if (reader.Value().IsNull()) {
            field.reset();
        } else if (field) {
            reader.Read(*field);
        } else {
            field = reader.As<T>();
        }
    }

    static Json Write(const std::optional<T>& field)
    {
        return field ? WriteFields(*field) : Json();
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& field, const FieldReader& reader)
    {
        // Read in place, so that items which cannot be moved, such as action lists, may be listed.
        std::vector<T> items(reader.ItemCount());
        for (size_t i = 0; i < items.size(); ++i) {
            reader.Item(i).Read(items[i]);
        }
        field = std::move(items);
    }

    static Json Write(const std::vector<T>& field)
    {
        Json list = Json::Array();
        for (const T& item : field) {
            list.Push(WriteFields(item));
        }
        return list;
    }
};

template <class T, size_t Count>
struct FieldCodec<std::array<T, Count>> {
    static void Read(std::array<T, Count>& field, const FieldReader& reader)
    {
        internal::ExpectItemCount(reader, Count);
        std::ranges::move(reader.As<std::vector<T>>(), field.begin());
    }

    static Json Write(const std::array<T, Count>& field)
    {
        return WriteFields(std::vector<T>(field.begin(), field.end()));
    }
};

/// An object whose member names are texts or an enum's names.
template <class Key, class T, class Order>
struct FieldCodec<std::map<Key, T, Order>> {
    static void Read(std::map<Key, T, Order>& field, const FieldReader& reader)
    {
        std::map<Key, T, Order> entries;
        for (const Json::Member& member : reader.Members()) {
            const FieldReader entry = reader.Member(member.name);
            Key key {};
            ReadFields(key, member.name, entry.Place());
            entry.Read(entries[key]);
        }
        field = std::move(entries);
    }

    static Json Write(const std::map<Key, T, Order>& field)
    {
        Json object = Json::Object();
        for (const auto& [key, value] : field) {
            if constexpr (std::is_enum_v<Key>) {
                object.Set(EnumName(key), WriteFields(value));
            } else {
                object.Set(key, WriteFields(value));
            }
        }
        return object;
    }
};
