#pragma once

#include "engine/assets/TypeInfo.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <string>
#include <vector>

/// Some of a component's fields, as one file gives them.
struct FieldSource {
    std::shared_ptr<const Json> fields;
    std::string place;
    /// How many levels the component's object lies below the root of that file.
    int depthInFile = 0;
};

struct ComponentPlan {
    /// The class name, with a suffix such as "#2" where an object has several of one class.
    std::string key;
    const TypeInfo* type = nullptr;
    /// The innermost template's first; each later one overrides the fields that it names.
    std::vector<FieldSource> sources {};
};

/// An object of a scene or template file, with the templates in it expanded and its overrides
/// applied. docs/content.md describes the format.
struct ObjectPlan {
    std::string name;
    std::string tag;
    Layer layer;
    bool hasOwnLayer = false;
    bool isActive = true;
    Vec3 position;
    Quat rotation;
    Vec3 scale { 1 };
    std::vector<ComponentPlan> components;
    std::vector<ObjectPlan> children;

    static ObjectPlan Parse(const FieldReader& object, int depthInFile);
    /// The root of a template file, with "$name" and "${name}" filled from its "params" and from
    /// `arguments`, which may be null.
    static ObjectPlan ParseTemplate(
        const Json& document, std::string_view file, const FieldReader* arguments);

    void AddChildren(const FieldReader& objects, int depthInFile);

private:
    void Apply(const FieldReader& object, int depthInFile);
    void ApplyComponent(const std::string& key, const FieldReader& fields, int depthInFile);
    void ApplyOverride(std::string_view path, const FieldReader& changes, int depthInFile);
    void SetLayerOfSubtree(Layer newLayer);
    /// The path from here down to the first object of that name; empty when there is none.
    std::string PathTo(std::string_view descendantName) const;
};
