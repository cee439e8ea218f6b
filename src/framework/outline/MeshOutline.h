#pragma once

#include "framework/outline/OutlineBase.h"

class Camera;
class Mesh;
class Renderer;

/// Outlines the model below its object for as long as it is enabled, and leaves the model's own
/// materials alone. All outlines of one mode share their materials, which lie under
/// "MeshOutline/Materials/"; each outline's colour and width go with its own draws. It costs
/// nothing in a frame that is not drawn.
class MeshOutline : public OutlineBase {
public:
    static constexpr std::string_view MATERIALS_FOLDER = "MeshOutline/Materials/";

    /// Gathers the renderers; call it again when the model has gained some. False when the outline
    /// materials are missing.
    bool Initialise();
    /// While it is false, the next picture gathers the renderers itself.
    bool IsInitialised() const { return m_isInitialised; }
    void SetIsInitialised(bool isInitialised) { m_isInitialised = isInitialised; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    struct RenderData {
        Ref<Renderer> renderer;
        AssetRef<Mesh> sharedMesh;
    };

    /// The rigid and the skinned renderers below, the switched-off ones too.
    virtual void GatherRenderers();
    /// False, and nothing drawn, while the outline cannot be initialised.
    bool PrepareToDraw();
    /// Has `camera` draw the outline of the parts that it sees, or every camera draw all parts.
    void DrawParts(const Camera* camera);

    std::vector<RenderData> m_renderDatas;

private:
    /// Once for the whole game: a pair of materials for each mode. False while they are missing.
    static bool PrepareMaterials();
    void Draw() { DrawParts(nullptr); }
    void DrawRenderer(const RenderData& data, const Camera* camera) const;

    bool m_recalculateNormals = false;
    bool m_isInitialised = false;
    std::shared_ptr<MaterialProperties> m_propertyBlockFill =
        std::make_shared<MaterialProperties>();

    COMPONENT(MeshOutline, OutlineBase, m_recalculateNormals);
};

namespace VXGameCore {

/// The same outline submitted camera by camera, each part only to the cameras that see it. It
/// outlines rigid meshes alone, and reports missing materials once.
class MeshOutline : public ::MeshOutline {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    void GatherRenderers() override;

private:
    void DrawForCameras();

    bool m_hasReportedMissingMaterials = false;

    COMPONENT(MeshOutline, ::MeshOutline);
};

} // namespace VXGameCore
