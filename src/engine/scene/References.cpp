/*
 * Turns the text of a reference field into the object or component it points to. Both entry points
 * take null as an empty reference and send anything else through `Follow`, which picks the
 * starting object from the reader's context and reports paths that lead nowhere.
 */
#include "engine/base/Strings.h"
#include "engine/scene/Component.h"

#include <fmt/core.h>

namespace {

// Counts at every depth below `scope`, but not `scope` itself.
int CountNamed(const SceneObject& scope, std::string_view name)
{
    int count = 0;
    for (int i = 0; i < scope.GetChildCount(); ++i) {
        const SceneObject& child = *scope.GetChild(i);
        count += (child.GetName() == name ? 1 : 0) + CountNamed(child, name);
    }
    return count;
}

Ref<SceneObject> Follow(const FieldReader& reader, std::string_view path)
{
    const ReadContext& context = reader.Context();
    if (!context.holder) {
        reader.Fail("only scenes and templates can refer to objects");
    }
    // A "#" name must be unique within the scope, or the reference would depend on search order.
    // Only the first step is counted: "#Door/Handle" checks "Door". Without a slash the length is
    // huge and the rest of the text is taken.
    if (path.starts_with('#')
        && CountNamed(*context.scope, path.substr(1, path.find('/') - 1)) > 1) {
        reader.Fail(fmt::format("more than one object answers to \"{}\"", path));
    }
    SceneObject& start =
        path.starts_with('/') || path.starts_with('#') ? *context.scope : *context.holder;
    // A leading "/" only selects the scope and is dropped, while "#" is left for `Find` to
    // interpret.
    const Ref<SceneObject> object = start.Find(path.substr(path.starts_with('/') ? 1 : 0));
    if (!object) {
        reader.Fail(fmt::format("there is no object \"{}\"", path));
    }
    return object;
}

} // namespace

Ref<SceneObject> internal::ResolveObject(const FieldReader& reader)
{
    return reader.Value().IsNull() ? nullptr : Follow(reader, reader.Text());
}

internal::ResolvedReference internal::ResolveComponent(
    const FieldReader& reader, std::string_view typeName, Cast cast)
{
    if (reader.Value().IsNull()) {
        return {};
    }
    // The registry is asked only when the caller brought no cast of its own.
    if (const TypeInfo* type = cast ? nullptr : TypeInfo::Find(typeName)) {
        cast = type->cast;
    }
    if (!cast) {
        reader.Fail(
            fmt::format("{} is not a component, so the field's header must include it", typeName));
    }
    const std::vector<std::string_view> pieces = Strings::Split(reader.Text(), ':');
    for (const Ref<Component>& component : Follow(reader, pieces[0])->GetComponents<Component>()) {
        void* target = cast(*component);
        // "Door:Hinge" demands a component whose own class is Hinge; plain "Door" takes the first
        // one that the cast accepts.
        if (target && (pieces.size() == 1 || component->GetType().name == pieces.back())) {
            return { target, component->GetLifetime() };
        }
    }
    reader.Fail(fmt::format("there is no {} on \"{}\"", WithoutNamespace(typeName), reader.Text()));
}
