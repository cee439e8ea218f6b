#include "engine/render/Model.h"

#include "engine/scene/Blueprint.h"

namespace {

/// A mesh no taller than this lies on the ground, and has nothing to shade.
constexpr float FLAT_HEIGHT = 0.05f;
constexpr float FLAT_WIDTH = 1;

Json DescribeMaterials(const ModelNode& node)
{
    Json materials = Json::Array();
    for (const auto& [name, colour] : node.materials) {
        // Null is the default material, which all plain models share so that they batch.
        materials.Push(colour == Colour()
                ? Json()
                : Json::Object({ { "name", name }, { "colour", WriteFields(colour) } }));
    }
    return materials;
}

Json DescribeRenderer(const std::string& path, const Model& model, const ModelNode& node)
{
    Json fields = Json::Object(
        { { "mesh", path + "#" + node.name }, { "materials", DescribeMaterials(node) } });
    const Vec3 size = node.mesh->GetBounds().Size();
    if (size.y <= FLAT_HEIGHT && std::min(size.x, size.z) >= FLAT_WIDTH) {
        fields.Set("castsShadows", false);
    }
    if (node.bones.empty()) {
        return Json::Object({ { "MeshRenderer", fields } });
    }
    Json& bones = fields.Set("bones", Json::Array());
    for (const int bone : node.bones) {
        bones.Push("/" + model.nodes.at(bone).path);
    }
    return Json::Object({ { "SkinnedMeshRenderer", fields } });
}

Json DescribeNode(const std::string& path, const Model& model, const ModelNode& node)
{
    Json object = Json::Object({
        { "position", WriteFields(node.position) },
        { "rotation", WriteFields(node.rotation) },
        { "scale", WriteFields(node.scale) },
    });
    if (node.mesh) {
        object.Set("components", DescribeRenderer(path, model, node));
    }
    Json& children = object.Set("children", Json::Array());
    for (const int index : node.children) {
        const ModelNode& child = model.nodes[index];
        children.Push(DescribeNode(path, model, child)).Set("name", child.name);
    }
    return object;
}

Json ImportAsTemplate(const std::string& path)
{
    const AssetRef<Model> model = Assets::Load<Model>(path);
    Json root = DescribeNode(path, *model, model->nodes[model->root]);
    root.Set("name", model->GetName());
    return root;
}

const bool s_isImporterRegistered = Blueprint::RegisterImporter(".glb", ImportAsTemplate);

} // namespace

const ModelClip* Model::FindClip(std::string_view name) const
{
    const auto found = std::ranges::find(clips, name, &ModelClip::name);
    return found != clips.end() ? &*found : nullptr;
}
