/*
 * Checks template paths as fields are read, and builds the objects that a template describes. Both
 * go through `Blueprint`, loaded by way of `Assets`.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Blueprint.h"
#include "engine/scene/Engine.h"

#include <fmt/core.h>

namespace {

// Creates an instance of each component type on the expanded root and lets `type.cast` decide
// whether it is a match.
bool HasOnRoot(const Blueprint& blueprint, const TypeInfo& type)
{
    return std::ranges::any_of(
        blueprint.Expand(nullptr).components, [&](const ComponentPlan& component) {
            return type.cast(*component.type->create()) != nullptr;
        });
}

} // namespace

bool internal::TemplateExists(const std::string& path)
{
    return Blueprint::Exists(path);
}

std::string internal::ReadTemplatePath(const FieldReader& reader, std::string_view rootType)
{
    if (reader.Value().IsNull()) {
        return {};
    }
    const std::string& path = reader.Text();
    if (!Blueprint::Exists(path)) {
        reader.Fail(fmt::format("there is no template at \"{}\"", path));
    }
    // With the option off, or for a type that is not found, `type` is null and the blueprint is
    // not loaded here.
    const TypeInfo* type =
        Engine::Get().GetOptions().checksTemplatesAhead ? TypeInfo::Find(rootType) : nullptr;
    if (type && !HasOnRoot(*Assets::Load<Blueprint>(path), *type)) {
        reader.Fail(fmt::format("the root of \"{}\" has no {}", path, type->name));
    }
    return path;
}

Ref<SceneObject> internal::InstantiateTemplate(
    const std::string& path, Ref<SceneObject> parent, WorldPlacement placement)
{
    std::unique_ptr<SceneObject> root = Assets::Load<Blueprint>(path)->Build();
    // Renamed before `Introduce`, so that the objects join the scene under the final name.
    root->SetName(root->GetName() + "(Clone)");
    return Blueprint::Introduce(std::move(root), parent, placement);
}
