/*
 * Carries values between C++ fields and JSON. A `FieldList` matches the members of an object to
 * fields by name and hands each to the reader of that field's type. The codecs here assign their
 * field only once the whole value has been accepted, so a failed read leaves it as it was; the
 * lenient mode of `FieldList::Read` builds on that. Vectors, colours, rectangles and curves are
 * put together from the simpler codecs.
 */
#include "engine/assets/Fields.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

namespace {

template <class Vector>
void ReadVector(Vector& field, const FieldReader& reader)
{
    using Number = Vector::value_type;
    // Filled apart from `field`, so that a bad third axis does not leave the first two changed.
    Vector vector;
    if (reader.Value().IsNumber()) {
        // A lone number goes to all axes: 2 reads as (2, 2, 2) for a `Vec3`.
        vector = Vector(reader.As<Number>());
    } else {
        internal::ExpectItemCount(reader, Vector::length());
        for (int axis = 0; axis < Vector::length(); ++axis) {
            reader.Item(axis).Read(vector[axis]);
        }
    }
    field = vector;
}

template <class Vector>
Json WriteVector(const Vector& field)
{
    Json list;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        list.Push(field[axis]);
    }
    return list;
}

} // namespace

// A field declared as "m_speed" is found as "m_speed" and as "speed"; where two fields match, the
// earlier one wins. The result points into `m_fields`, so adding fields can invalidate it.
const Field* FieldList::Find(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_fields, [name](const Field& field) {
        return field.name == name || (field.name.starts_with("m_") && field.name.substr(2) == name);
    });
    return found == m_fields.end() ? nullptr : &*found;
}

// Goes by the members of the JSON, not by the fields, so a field without a member keeps its value.
// A strict read stops at the first error, and the fields read before it stay changed.
void FieldList::Read(const FieldReader& object, std::string_view ignored) const
{
    const bool isLenient = object.Context().isLenient;
    for (const auto& [name, value] : object.Members()) {
        const Field* field = Find(name);
        // Null is passed over only in a lenient read. In a strict one it reaches the codec, which
        // decides whether null means something, as it does for an asset.
        if (name == ignored || (isLenient && (!field || value.IsNull()))) {
            continue;
        }
        const FieldReader member = object.Member(name);
        if (!field) {
            member.Fail("unknown field");
        }
        try {
            field->type->read(field->address, member);
        } catch (const ContentError& error) {
            const ReadContext& context = object.Context();
            // With `keepsListsWhole` the error climbs out of the nested reads until it reaches a
            // member that is not inside a list. There it is refused as a whole, so one bad item
            // keeps the entire old list.
            if (!isLenient || (context.keepsListsWhole && member.IsInsideList())) {
                throw;
            }
            if (context.onRefused) {
                context.onRefused(member, field->type->write(field->address), error.what());
            }
        }
    }
}

Json FieldList::Write() const
{
    Json object = Json::Object();
    for (const Field& field : m_fields) {
        // Written under the declared name, with any "m_" still on it, which `Find` accepts again.
        object.Set(field.name, field.type->write(field.address));
    }
    return object;
}

// `names` is one text with commas, such as "m_a, m_b", and must hold a name for each field in the
// same order.
void FieldList::AddNamed(std::string_view names, std::initializer_list<Field> fields)
{
    for (Field field : fields) {
        const size_t comma = names.find(',');
        field.name = Strings::Trim(names.substr(0, comma));
        // After the last name `comma` is `npos`, and adding 1 wraps it to 0, so nothing is
        // removed. Otherwise the name and its comma go, and `Trim` takes off the space that
        // follows.
        names.remove_prefix(comma + 1);
        m_fields.push_back(field);
    }
}

int64_t internal::ReadInteger(const FieldReader& reader, int64_t lowest, int64_t highest)
{
    const int64_t number = reader.Value().AsLong();
    // A number such as 2.5 equals no integer, so the comparison refuses it instead of rounding it.
    if (!reader.Value().IsNumber() || static_cast<double>(number) != reader.Value().AsDouble()) {
        reader.Fail("expected a whole number");
    }
    // Both bounds are themselves allowed.
    if (number < lowest || number > highest) {
        reader.Fail("the number is out of range");
    }
    return number;
}

int internal::ReadEnum(const FieldReader& reader, std::span<const EnumEntry> entries)
{
    // A text is looked up as a name and anything else as a number. A number without an entry fails
    // like an unknown name, so the result is the value of a listed entry.
    const EnumEntry* entry = reader.Value().IsText() ? FindEnumEntry(entries, reader.Text())
                                                     : FindEnumEntry(entries, reader.As<int>());
    if (!entry) {
        std::vector<std::string> names;
        for (const EnumEntry& known : entries) {
            names.emplace_back(known.name);
        }
        reader.Fail(
            fmt::format("{} is not one of {}", reader.Value().Dump(), Strings::Join(names, ", ")));
    }
    return entry->value;
}

// The count must match exactly: a `Vec3` takes neither two items nor four.
void internal::ExpectItemCount(const FieldReader& reader, size_t count)
{
    if (reader.ItemCount() != count) {
        reader.Fail(fmt::format("expected {} items", count));
    }
}

void FieldCodec<bool>::Read(bool& field, const FieldReader& reader)
{
    if (!reader.Value().IsBool()) {
        reader.Fail("expected true or false");
    }
    field = reader.Value().AsBool();
}

void FieldCodec<double>::Read(double& field, const FieldReader& reader)
{
    if (!reader.Value().IsNumber()) {
        reader.Fail("expected a number");
    }
    field = reader.Value().AsDouble();
}

void FieldCodec<float>::Read(float& field, const FieldReader& reader)
{
    const auto number = static_cast<float>(reader.As<double>());
    // 1e39 is finite as a double but too large for a float, where it would become infinity.
    if (!std::isfinite(number)) {
        reader.Fail("the number is out of range");
    }
    field = number;
}

void FieldCodec<Colour>::Read(Colour& field, const FieldReader& reader)
{
    // A list goes through `Vec4` and so needs all four channels, alpha included. Anything else
    // must be a text, or `Text` fails before the hex form is tried.
    if (reader.Value().IsArray()) {
        const auto channels = reader.As<Vec4>();
        field = { channels.r, channels.g, channels.b, channels.a };
    } else if (const std::optional<Colour> colour = Colour::FromHex(reader.Text())) {
        field = *colour;
    } else {
        reader.Fail("expected a colour such as \"#2FB5AE\"");
    }
}

void FieldCodec<Rect>::Read(Rect& field, const FieldReader& reader)
{
    // The numbers are two corners, not a corner and a size: [1, 1, 3, 2] reaches from (1, 1) to
    // (3, 2).
    const auto edges = reader.As<Vec4>();
    field = { { edges[0], edges[1] }, { edges[2], edges[3] } };
}

void FieldCodec<Curve>::Read(Curve& field, const FieldReader& reader)
{
    const auto rows = reader.As<std::vector<std::vector<float>>>();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Two numbers leave the slopes to be worked out, a third serves for both sides, and a
        // fourth gives the outgoing side a slope of its own.
        if (rows[i].size() < 2 || rows[i].size() > 4) {
            reader.Item(i).Fail("expected a time, a value and up to two slopes");
        }
    }
    // The slope of the straight line to a neighbouring key. For the first key `i - 1` wraps round
    // to the largest `size_t`, which fails the test just as `i + 1` does for the last key, so the
    // outer ends get 0. The rows [0, 0] and [2, 1] get 0.5 on the sides that face each other.
    const auto slope = [&rows](size_t from, size_t to) {
        return to < rows.size()
            ? Maths::Divide(rows[to][1] - rows[from][1], rows[to][0] - rows[from][0])
            : 0;
    };
    std::vector<Curve::Key> keys;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<float>& row = rows[i];
        const bool hasSlopes = row.size() > 2;
        keys.push_back({ row[0], row[1], hasSlopes ? row[2] : slope(i, i - 1),
            hasSlopes ? row.back() : slope(i, i + 1) });
    }
    field = Curve(std::move(keys));
}

Json FieldCodec<Curve>::Write(const Curve& field)
{
    Json rows = Json::Array();
    for (const Curve::Key& key : field.GetKeys()) {
        // Slopes that were worked out are written as well, so reading the rows back does not
        // derive them again from the neighbours.
        rows.Push(WriteVector(Vec4(key.time, key.value, key.slopeIn, key.slopeOut)));
    }
    return rows;
}

// clang-format off
void FieldCodec<std::string>::Read(std::string& field, const FieldReader& reader) { field = reader.Text(); }
void FieldCodec<Json>::Read(Json& field, const FieldReader& reader) { field = reader.Value(); }
void FieldCodec<Vec2>::Read(Vec2& field, const FieldReader& reader) { ReadVector(field, reader); }
void FieldCodec<Vec2i>::Read(Vec2i& field, const FieldReader& reader) { ReadVector(field, reader); }
void FieldCodec<Vec3>::Read(Vec3& field, const FieldReader& reader) { ReadVector(field, reader); }
void FieldCodec<Vec4>::Read(Vec4& field, const FieldReader& reader) { ReadVector(field, reader); }
// A rotation is authored as three Euler angles, and `Write` turns it back into them. Different
// angles can stand for one rotation, so those written may differ from those read.
void FieldCodec<Quat>::Read(Quat& field, const FieldReader& reader) { field = Maths::Euler(reader.As<Vec3>()); }

Json FieldCodec<bool>::Write(const bool& field) { return field; }
Json FieldCodec<float>::Write(const float& field) { return field; }
Json FieldCodec<double>::Write(const double& field) { return field; }
Json FieldCodec<std::string>::Write(const std::string& field) { return field; }
Json FieldCodec<Json>::Write(const Json& field) { return field; }
Json FieldCodec<Vec2>::Write(const Vec2& field) { return WriteVector(field); }
Json FieldCodec<Vec2i>::Write(const Vec2i& field) { return WriteVector(field); }
Json FieldCodec<Vec3>::Write(const Vec3& field) { return WriteVector(field); }
Json FieldCodec<Vec4>::Write(const Vec4& field) { return WriteVector(field); }
Json FieldCodec<Quat>::Write(const Quat& field) { return WriteVector(Maths::ToEuler(field)); }
Json FieldCodec<Colour>::Write(const Colour& field) { return field.ToHex(); }
// Gives the corners in the order in which `Read` takes them, the lower one first.
Json FieldCodec<Rect>::Write(const Rect& field) { return WriteVector(Vec4(field.min, field.max)); }
// clang-format on
