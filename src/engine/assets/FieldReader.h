#pragma once

#include "engine/assets/ContentError.h"
#include "engine/base/Json.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;
class FieldReader;

/// How a field's type is read from and written to JSON: `static void Read(T&, const FieldReader&)`
/// and `static Json Write(const T&)`. Specialise it beside a type that has a form of its own.
template <class T>
struct FieldCodec;

/// What holds for all the values of one document.
struct ReadContext {
    /// The file, and the path in it down to the first value.
    std::string_view place;
    /// Passes over unknown members, and keeps a field whose member is null or does not fit.
    bool isLenient = false;
    /// With `isLenient`: a list with an item that does not fit is kept as it was, rather than
    /// taking the item's defaults where it does not fit.
    bool keepsListsWhole = false;
    /// With `isLenient`: told of each member that names a field but does not fit, with the value
    /// that the field kept and the complaint.
    std::function<void(const FieldReader& member, const Json& kept, std::string_view complaint)>
        onRefused;
    /// In a scene or a template: the object whose component is being read, and the file's root.
    SceneObject* holder = nullptr;
    SceneObject* scope = nullptr;
};

/// A JSON value that knows where it came from, so that a complaint can point at it. It is a view:
/// the value, the context and the reader it was taken from must outlive it.
class FieldReader {
public:
    FieldReader(const Json& value, const ReadContext& context) : m_value(value), m_context(context)
    {
    }

    const Json& Value() const { return m_value; }
    const ReadContext& Context() const { return m_context; }

    /// As in "Scenes/Shop.json: objects[2].components.GunRack.slots".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view complaint) const;

    bool Has(std::string_view name) const { return m_value.Find(name) != nullptr; }
    /// Whether the value is an item of a list, or lies inside one.
    bool IsInsideList() const;
    /// The names of the members that lead from the document to the value; an item of a list adds
    /// its index.
    std::vector<std::string> Path() const;
    /// A member that is not there reads as null.
    FieldReader Member(std::string_view name) const;
    FieldReader Item(size_t index) const;

    // Each of these fails on a value of another kind.
    const std::string& Text() const;
    size_t ItemCount() const;
    const std::vector<Json::Member>& Members() const;
    void AllowOnly(std::initializer_list<std::string_view> memberNames) const;

    template <class T>
    void Read(T& field) const
    {
        FieldCodec<T>::Read(field, *this);
    }

    template <class T>
    T As() const
    {
        T value {};
        Read(value);
        return value;
    }

    template <class T>
    void ReadIfPresent(std::string_view name, T& field) const
    {
        if (Has(name)) {
            Member(name).Read(field);
        }
    }

private:
    const Json& m_value;
    const ReadContext& m_context;
    const FieldReader* m_parent = nullptr;
    std::string_view m_name;
    size_t m_index = 0;
};
