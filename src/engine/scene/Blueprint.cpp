/*
 * Turns template and scene files into object plans, and plans into live objects. `Load` picks an
 * importer by the file's extension and parses its JSON into `m_root`; `Fill` then makes the whole
 * tree, reads the fields, and checks the content. Objects stay asleep through all this, and wake
 * only in `Introduce` or `WakeScene`. A scene takes the same path, with an authored list of
 * objects to wake first.
 */
#include "engine/scene/Blueprint.h"

#include "engine/scene/Component.h"

#include <fmt/core.h>

#include <map>

namespace {

std::map<std::string, Blueprint::Importer>& Importers()
{
    // Made on first use, so a static in another source file may register its importer whatever the
    // order of initialisation.
    static std::map<std::string, Blueprint::Importer> importers {
        { ".json",
            [](const std::string& path) {
                return Assets::ReadJson(path + ".json").value_or(Json());
            } },
    };
    return importers;
}

auto FindImporter(const std::string& path)
{
    // The map is sorted by extension, and the first file found wins: with both ".abc" and ".json"
    // beside the same path, ".abc" is taken.
    return std::ranges::find_if(Importers(),
        [&](const auto& entry) { return Assets::FindFile(path + entry.first).has_value(); });
}

} // namespace

bool Blueprint::RegisterImporter(std::string extension, Importer importer)
{
    // Registering an extension again replaces its importer, ".json" included.
    Importers()[std::move(extension)] = importer;
    return true;
}

bool Blueprint::Exists(const std::string& path)
{
    return FindImporter(path) != Importers().end();
}

AssetRef<Blueprint> Blueprint::Load(const std::string& path)
{
    const auto importer = FindImporter(path);
    if (importer == Importers().end()) {
        return nullptr;
    }
    auto blueprint = std::make_shared<Blueprint>();
    blueprint->m_file = path + importer->first;
    // An importer is given the path without its extension and has to add it itself, as the one for
    // ".json" does.
    blueprint->m_document = importer->second(path);
    blueprint->m_root =
        ObjectPlan::ParseTemplate(blueprint->m_document, blueprint->m_file, nullptr);
    return blueprint;
}

ObjectPlan Blueprint::Expand(const FieldReader* arguments) const
{
    // Arguments can change the plan, so the kept document is parsed anew for them. Without any,
    // the plan made at loading is copied.
    return arguments ? ObjectPlan::ParseTemplate(m_document, m_file, arguments) : m_root;
}

std::unique_ptr<SceneObject> Blueprint::Build() const
{
    std::unique_ptr<SceneObject> root(new SceneObject(m_root.name));
    Fill(*root);
    return root;
}

Ref<SceneObject> Blueprint::Introduce(std::unique_ptr<SceneObject> root, Ref<SceneObject> parent,
    std::optional<std::pair<Vec3, Quat>> worldPlacement)
{
    SceneObject& holder = parent ? *parent : Scenes::GetActive()->GetTop();
    const Ref<SceneObject> object = &holder.Adopt(std::move(root));
    if (worldPlacement) {
        // The object already has its parent here, so the world placement is worked out against it.
        // Waking comes last, so `Awake` sees the final place.
        object->SetPosition(worldPlacement->first);
        object->SetRotation(worldPlacement->second);
    }
    object->RefreshActivity();
    return object;
}

void Blueprint::Fill(SceneObject& root) const
{
    // Everything exists before any field is read, so a reference may point anywhere in the file.
    std::vector<Made> made;
    MakeObjects(root, m_root, made);
    std::ranges::for_each(made, ReadFieldsOf);
    // Content is checked on the first fill only, as later ones use the same plan. The flag is set
    // after the loop, so a blueprint that failed is checked again next time.
    if (m_isChecked) {
        return;
    }
    for (const auto& [component, plan] : made) {
        try {
            component->CheckContent();
        } catch (const std::exception& error) {
            throw ContentError(fmt::format("{}: {}", plan->sources.back().place, error.what()));
        }
    }
    m_isChecked = true;
}

void Blueprint::MakeObjects(SceneObject& object, const ObjectPlan& plan, std::vector<Made>& made)
{
    object.m_tag = plan.tag;
    object.m_layer = plan.layer;
    object.m_isActive = plan.isActive;
    object.m_localPosition = plan.position;
    object.m_localRotation = plan.rotation;
    object.m_localScale = plan.scale;
    for (const ComponentPlan& componentPlan : plan.components) {
        std::unique_ptr<Described> described = componentPlan.type->create();
        if (!dynamic_cast<Component*>(described.get())) {
            throw ContentError(componentPlan.sources.back().place + ": not a component");
        }
        auto* component = static_cast<Component*>(described.release());
        object.Attach(std::unique_ptr<Component>(component));
        // `made` points into the plan, which must therefore stay in place until the fields are
        // read. Parents are listed before their children, and fields are read in that order.
        made.push_back({ component, &componentPlan });
    }
    for (const ObjectPlan& childPlan : plan.children) {
        MakeObjects(object.Adopt(std::unique_ptr<SceneObject>(new SceneObject(childPlan.name))),
            childPlan, made);
    }
}

void Blueprint::ReadFieldsOf(const Made& made)
{
    const FieldList fields = made.component->GetFields();
    SceneObject* holder = made.component->m_object;
    for (const FieldSource& source : made.plan->sources) {
        SceneObject* scope = holder;
        // Climbs from the holder to the root of the file that wrote this source, from which paths
        // such as "/Shop" start. At depth 2 that is the grandparent; at depth 0 it is the holder
        // itself. Each source has its own depth, so the climb starts afresh for each.
        for (int level = 0; level < source.depthInFile; ++level) {
            scope = scope->m_parent;
        }
        fields.Read(FieldReader(
            *source.fields, { .place = source.place, .holder = holder, .scope = scope }));
    }
}

AssetRef<SceneBlueprint> SceneBlueprint::Load(const std::string& path)
{
    const std::string file = path + ".json";
    const std::optional<Json> document = Assets::ReadJson(file);
    if (!document) {
        return nullptr;
    }
    const ReadContext context { .place = file };
    const FieldReader reader(*document, context);
    reader.AllowOnly({ "objects", "wakeOrder" });

    auto blueprint = std::make_shared<SceneBlueprint>();
    blueprint->m_root.AddChildren(reader.Member("objects"), 1);
    reader.ReadIfPresent("wakeOrder", blueprint->m_wakeOrder);
    return blueprint;
}

std::unique_ptr<Scene> SceneBlueprint::BuildScene() const
{
    auto scene = std::make_unique<Scene>(GetName());
    // Must come before `Fill`: a component wakes only if its object is active in the hierarchy,
    // and here its fields are still unread.
    HoldAsleep(TopOf(*scene));
    Fill(TopOf(*scene));
    // The result is dropped on purpose: the call is made for its exception, so a wrong path in
    // `wakeOrder` shows at building and not at waking.
    FindEarlyWakers(*scene);
    return scene;
}

void SceneBlueprint::WakeScene(const Scene& scene) const
{
    Wake(TopOf(scene), FindEarlyWakers(scene));
}

std::vector<Ref<SceneObject>> SceneBlueprint::FindEarlyWakers(const Scene& scene) const
{
    std::vector<Ref<SceneObject>> objects;
    for (const std::string& path : m_wakeOrder) {
        if (!objects.emplace_back(scene.Find(path))) {
            throw ContentError(
                fmt::format("{}.json: wakeOrder: there is no object \"{}\"", GetPath(), path));
        }
    }
    return objects;
}
