/*
 * Builds a tree of `ObjectPlan` from the JSON of an object. `Parse` starts from an empty plan or
 * an expanded template, and `Apply` then lays the object's own fields over it, so the outer file
 * wins. Children go back through `Parse`, while overrides go through `Apply` on objects that are
 * already in the tree. Component fields are not merged here: each file that names a component
 * appends one more source to its plan.
 */
#include "engine/scene/ObjectPlan.h"

#include "engine/base/Strings.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Engine.h"

#include <fmt/core.h>

namespace {

Json SubstituteText(std::string text, const Json& parameters)
{
    // A text that is just "$" and a parameter's name becomes the value itself, type included. With
    // n = 3, "$n" gives the number 3, but "${n}" and "x${n}" give the texts "3" and "x3". A "$"
    // text that matches no parameter goes on to the replacement below.
    if (const Json* whole = text.starts_with('$') ? parameters.Find(text.substr(1)) : nullptr) {
        return *whole;
    }
    for (const auto& [name, value] : parameters.Members()) {
        text = Strings::Replace(
            text, "${" + name + "}", value.IsText() ? value.AsText() : value.Dump());
    }
    return text;
}

Json Substitute(const Json& json, const Json& parameters)
{
    if (json.IsText()) {
        return SubstituteText(json.AsText(), parameters);
    }
    Json result = json.IsArray() ? Json::Array() : json.IsObject() ? Json::Object() : json;
    for (const Json& item : json.Items()) {
        result.Push(Substitute(item, parameters));
    }
    // Only values are filled in; member names stay as they were written.
    for (const auto& [name, value] : json.Members()) {
        result.Set(name, Substitute(value, parameters));
    }
    return result;
}

} // namespace

ObjectPlan ObjectPlan::Parse(const FieldReader& object, int depthInFile)
{
    ObjectPlan plan;
    if (object.Has("template")) {
        const FieldReader path = object.Member("template");
        const FieldReader arguments = object.Member("with");
        plan = path.As<AssetRef<Blueprint>>()->Expand(object.Has("with") ? &arguments : nullptr);
    } else if (object.Has("with")) {
        object.Fail("\"with\" goes with \"template\"");
    }
    plan.Apply(object, depthInFile);
    return plan;
}

ObjectPlan ObjectPlan::ParseTemplate(
    const Json& document, std::string_view file, const FieldReader* arguments)
{
    Json parameters = document["params"];
    if (arguments) {
        for (const auto& [name, value] : arguments->Members()) {
            // The template's "params" both declare the names and hold the defaults, so an argument
            // can replace a value but not introduce a name. The failure is reported at the
            // argument, not in the template.
            if (!parameters.Find(name)) {
                arguments->Member(name).Fail(fmt::format("{} has no such parameter", file));
            }
            parameters.Set(name, value);
        }
    }
    const Json filled = parameters.IsNull() ? Json() : Substitute(document, parameters);
    ObjectPlan plan =
        Parse(FieldReader(parameters.IsNull() ? document : filled, { .place = file }), 0);
    // Checks the document rather than `plan.name`, because a nested template may have filled that
    // in already. The file's stem replaces such a name: "props/Crate.json" gives "Crate".
    if (!document.Find("name")) {
        plan.name = std::filesystem::path(file).stem();
    }
    return plan;
}

void ObjectPlan::Apply(const FieldReader& object, int depthInFile)
{
    object.AllowOnly({ "name", "template", "with", "params", "active", "tag", "layer", "position",
        "rotation", "scale", "components", "children", "overrides" });
    object.ReadIfPresent("name", name);
    object.ReadIfPresent("active", isActive);
    object.ReadIfPresent("position", position);
    object.ReadIfPresent("rotation", rotation);
    object.ReadIfPresent("scale", scale);
    object.ReadIfPresent("tag", tag);
    if (const auto& tags = Engine::Get().GetProject().tags;
        !tag.empty() && std::ranges::count(tags, tag) == 0) {
        object.Member("tag").Fail(fmt::format("unknown tag \"{}\"", tag));
    }
    if (object.Has("components")) {
        const FieldReader list = object.Member("components");
        for (const Json::Member& member : list.Members()) {
            ApplyComponent(member.name, list.Member(member.name), depthInFile);
        }
    }
    if (object.Has("children")) {
        AddChildren(object.Member("children"), depthInFile + 1);
    }
    // Comes after the children, so that those just added take this layer too. A child with a layer
    // of its own is passed over together with everything below it.
    if (object.Has("layer")) {
        SetLayerOfSubtree(object.Member("layer").As<Layer>());
        hasOwnLayer = true;
    }
    // Comes last, so that a path can reach the children of the template as well as those added
    // above, and so that a layer set by an override outlasts the one set here.
    if (object.Has("overrides")) {
        const FieldReader list = object.Member("overrides");
        for (const Json::Member& member : list.Members()) {
            ApplyOverride(member.name, list.Member(member.name), depthInFile);
        }
    }
}

void ObjectPlan::AddChildren(const FieldReader& objects, int depthInFile)
{
    for (size_t i = 0; i < objects.ItemCount(); ++i) {
        children.push_back(Parse(objects.Item(i), depthInFile));
    }
}

void ObjectPlan::ApplyComponent(const std::string& key, const FieldReader& fields, int depthInFile)
{
    auto plan = std::ranges::find(components, key, &ComponentPlan::key);
    // Null takes away a component that an earlier source added, with all the sources gathered for
    // it.
    if (fields.Value().IsNull() && plan != components.end()) {
        components.erase(plan);
        return;
    }
    if (plan == components.end()) {
        // Cuts the suffix off, so "Light#2" looks up "Light"; without a "#" the whole key is used.
        // The full key stays in the plan and tells components of one class apart.
        const TypeInfo* type = TypeInfo::Find(key.substr(0, key.find('#')));
        if (!type || !type->create) {
            fields.Fail("unknown component");
        }
        plan = components.insert(plan, { key, type });
    }
    // The JSON is held by shared pointer, so copies of this plan share it. Appending keeps the
    // sources in the order in which they must be applied.
    plan->sources.push_back(
        { std::make_shared<const Json>(fields.Value()), fields.Place(), depthInFile });
}

void ObjectPlan::ApplyOverride(std::string_view path, const FieldReader& changes, int depthInFile)
{
    // For "Body/Arm/Hand" the step is "Body" and the rest is "/Arm/Hand", slash included.
    const std::string_view step = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(step.size());
    if (step.starts_with('#')) {
        // The name is swapped for its full path and the search starts over: if Hand lies at
        // "Body/Arm/Hand", "#Hand/Tip" becomes "Body/Arm/Hand/Tip".
        ApplyOverride(PathTo(step.substr(1)).append(rest), changes, depthInFile);
        return;
    }
    const auto child = std::ranges::find(children, step, &ObjectPlan::name);
    // A "#" name that was not found arrives as an empty step, because `PathTo` returned nothing.
    // It has to fail here even if some child has an empty name.
    if (step.empty() || child == children.end()) {
        changes.Fail("there is no such object to override");
    }
    if (!rest.empty()) {
        // The depth grows by one with each step, so "Body/Arm" applied at depth 0 reaches Arm's
        // `Apply` with depth 2, just as if the objects had been nested in the file.
        child->ApplyOverride(rest.substr(1), changes, depthInFile + 1);
    } else if (changes.Value().IsNull()) {
        children.erase(child);
    } else if (changes.Has("template") || changes.Has("with")) {
        changes.Fail("an override cannot change the template");
    } else {
        child->Apply(changes, depthInFile + 1);
    }
}

void ObjectPlan::SetLayerOfSubtree(Layer newLayer)
{
    // Children follow their parent, but for those that were given a layer of their own.
    for (ObjectPlan& child : children) {
        if (!child.hasOwnLayer) {
            child.SetLayerOfSubtree(newLayer);
        }
    }
    layer = newLayer;
}

// Searches depth first: a match deep below the first child is found before a second child that
// itself has the name.
std::string ObjectPlan::PathTo(std::string_view descendantName) const
{
    for (const ObjectPlan& child : children) {
        if (child.name == descendantName) {
            return child.name;
        }
        if (const std::string below = child.PathTo(descendantName); !below.empty()) {
            return child.name + '/' + below;
        }
    }
    return {};
}
