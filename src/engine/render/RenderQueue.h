#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Layer.h"

#include <array>
#include <optional>
#include <vector>

class BatchRenderer;
class Camera;
class Material;
class Renderer;
class SkinnedMeshRenderer;
struct MaterialProperties;

/// The parts of a picture, in pixels, in which something may show, as far as occluders tell.
struct Clipping {
    static constexpr int MOST_PARTS = 4;

    /// The first `partCount`; with none, the whole picture unless it is hidden.
    std::array<Rect, MOST_PARTS> parts {};
    int partCount = 0;
    bool isHidden = false;

    bool IsWhole() const { return partCount == 0 && !isHidden; }
    float Area() const;
    bool operator==(const Clipping&) const = default;
};

/// One sub-mesh in one material at one place.
struct MeshDraw {
    /// In place of a sub-mesh's number: all of them.
    static constexpr int WHOLE = -1;

    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    const MaterialProperties* overrides = nullptr;
    const Mat4* placement = nullptr;
    /// Who poses the mesh, if it follows bones.
    const SkinnedMeshRenderer* skin = nullptr;
    /// The one camera that draws it; null for all.
    const Camera* camera = nullptr;
    Bounds bounds;
    Layer layer;
    int sortingOrder = 0;
    bool castsShadows = false;
    /// Set by each camera for itself.
    bool isSeen = false;
    Clipping clipping;
    /// Set by a camera that draws only some of the parts of a combined mesh.
    std::optional<SubMesh> parts;

    SubMesh GetRange() const;
};

struct BatchDraw {
    BatchRenderer* renderer = nullptr;
    Bounds bounds;
    Layer layer;
};

/// All that could show in one picture, before any camera has chosen from it. It points at things
/// that it does not own, so it lasts only while that picture is drawn.
class RenderQueue {
public:
    /// Adds `mesh` once for each of the renderer's material slots.
    void AddSlots(const Renderer& renderer, const Mesh& mesh, const SkinnedMeshRenderer* skin = {});

    std::vector<MeshDraw> meshes;
    std::vector<BatchDraw> batches;
};
