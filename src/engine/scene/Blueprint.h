#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/ObjectPlan.h"
#include "engine/scene/Scenes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A template file, read and expanded, from which objects are built. The game goes through
/// `Template`; this is for the engine and for checking content.
class Blueprint : public Asset {
public:
    /// Turns a file of another format, such as a model, into a template's JSON.
    using Importer = Json (*)(const std::string& path);

    /// Lets `path` + `extension` stand wherever a template can. Answers true, to initialise a
    /// static.
    static bool RegisterImporter(std::string extension, Importer importer);
    static bool Exists(const std::string& path);
    static AssetRef<Blueprint> Load(const std::string& path);

    ObjectPlan Expand(const FieldReader* arguments) const;

    /// The objects with their fields read: asleep, and in no scene. Throws `ContentError`.
    std::unique_ptr<SceneObject> Build() const;
    /// Puts built objects under `parent`, or in the active scene, and wakes them.
    static Ref<SceneObject> Introduce(std::unique_ptr<SceneObject> root, Ref<SceneObject> parent,
        std::optional<std::pair<Vec3, Quat>> worldPlacement);

protected:
    void Fill(SceneObject& root) const;
    static SceneObject& TopOf(const Scene& scene) { return scene.GetTop(); }
    static void HoldAsleep(SceneObject& top) { top.m_isActiveInHierarchy = false; }
    static void Wake(SceneObject& top, std::span<const Ref<SceneObject>> first)
    {
        top.RefreshActivity(first);
    }

    ObjectPlan m_root;

private:
    struct Made {
        Component* component;
        const ComponentPlan* plan;
    };

    static void MakeObjects(SceneObject& object, const ObjectPlan& plan, std::vector<Made>& made);
    static void ReadFieldsOf(const Made& made);

    std::string m_file;
    Json m_document;
    mutable bool m_isChecked = false;
};

/// A scene file, read and expanded.
class SceneBlueprint : public Blueprint {
public:
    static AssetRef<SceneBlueprint> Load(const std::string& path);

    /// The scene with its fields read and everything asleep. Throws `ContentError`.
    std::unique_ptr<Scene> BuildScene() const;
    void WakeScene(const Scene& scene) const;

private:
    std::vector<Ref<SceneObject>> FindEarlyWakers(const Scene& scene) const;

    std::vector<std::string> m_wakeOrder;
};
