#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace internal {
using WorldPlacement = std::optional<std::pair<Vec3, Quat>>;

bool TemplateExists(const std::string& path);
std::string ReadTemplatePath(const FieldReader& reader, std::string_view rootType);
Ref<SceneObject> InstantiateTemplate(
    const std::string& path, Ref<SceneObject> parent, WorldPlacement placement);
} // namespace internal

/// Names a template file, or a model, whose root carries a `T`. In a file it is the path, or null.
/// The file is read when it is first used.
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    explicit Template(std::string path) : m_path(std::move(path)) { }

    template <class U>
    explicit Template(const Template<U>& other) : m_path(other.GetPath())
    {
    }

    /// Empty when there is no such file.
    static Template Find(std::string path)
    {
        return internal::TemplateExists(path) ? Template(std::move(path)) : Template();
    }

    explicit operator bool() const { return !m_path.empty(); }
    const std::string& GetPath() const { return m_path; }
    std::string GetName() const { return m_path.substr(m_path.rfind('/') + 1); }
    bool operator==(const Template&) const = default;

    /// Makes the objects under `parent`, or at the root of the active scene, with the template's
    /// own local placement, and wakes them. The root is named after the template plus "(Clone)".
    /// Throws `ContentError` for an empty, missing or damaged template.
    Ref<T> Instantiate(Ref<SceneObject> parent = {}) const
    {
        return RootOf(internal::InstantiateTemplate(m_path, parent, {}));
    }

    /// The same, placed in the world before it wakes.
    Ref<T> Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> parent = {}) const
    {
        return RootOf(internal::InstantiateTemplate(m_path, parent, std::pair(position, rotation)));
    }

private:
    static Ref<T> RootOf(Ref<SceneObject> object)
    {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            return object ? object->GetComponent<T>() : nullptr;
        }
    }

    std::string m_path;
};

template <class T>
struct FieldCodec<Template<T>> {
    static void Read(Template<T>& field, const FieldReader& reader)
    {
        field = Template<T>(internal::ReadTemplatePath(reader, FullTypeName<T>()));
    }
    static Json Write(const Template<T>& field) { return field ? Json(field.GetPath()) : Json(); }
};
