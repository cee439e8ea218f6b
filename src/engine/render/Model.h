#pragma once

#include "engine/render/Mesh.h"

#include <string>
#include <vector>

/// The keys of one property of one node, to be joined by straight lines.
struct ModelTrack {
    enum class Property { POSITION, ROTATION, SCALE };

    /// An index into `Model::nodes`.
    int node = 0;
    Property property = Property::POSITION;
    /// Each key holds until the next.
    bool isStepped = false;
    std::vector<float> times;
    /// A vector in x, y and z, or a quaternion with its real part in w.
    std::vector<Vec4> values;
};

struct ModelClip {
    std::string name;
    /// In seconds.
    float length = 0;
    std::vector<ModelTrack> tracks;
};

struct ModelMaterial {
    std::string name;
    Colour colour;
};

struct ModelNode {
    std::string name;
    /// From the model's root, as `SceneObject::Find` takes it; "." for the root.
    std::string path;
    Vec3 position;
    Quat rotation;
    Vec3 scale { 1 };
    std::vector<int> children;
    AssetRef<Mesh> mesh;
    /// One for each sub-mesh.
    std::vector<ModelMaterial> materials;
    /// The nodes that move a skinned mesh.
    std::vector<int> bones;
};

/// A .glb file, mirrored into the engine's left-handed space. It can stand wherever a template can:
/// its nodes become objects, with a renderer on each that has a mesh.
class Model : public Asset {
public:
    static AssetRef<Model> Load(const std::string& path);

    /// Null when there is none.
    const ModelClip* FindClip(std::string_view name) const;

    std::vector<ModelNode> nodes;
    int root = 0;
    std::vector<ModelClip> clips;
};
