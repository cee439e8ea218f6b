#pragma once

#include "framework/outline/OutlineBase.h"

class Mesh;
class Renderer;

/// Outlines the model below its object for as long as it is enabled, and leaves the model's own
/// materials alone. All outlines of one mode share their materials. It costs nothing in a frame
/// that is not drawn.
class MeshOutline : public OutlineBase {
public:
    /// Gathers the renderers; call it again when the model has gained some. False when the outline
    /// materials are missing.
    bool Initialise();
    /// While it is false, the next picture gathers the renderers itself.
    bool IsInitialised() const { return m_isInitialised; }
    void SetIsInitialised(bool isInitialised) { m_isInitialised = isInitialised; }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct RenderData {
        Ref<Renderer> renderer;
        AssetRef<Mesh> sharedMesh;
    };

    void Draw();
    void DrawRenderer(const RenderData& data) const;

    bool m_recalculateNormals = false;
    bool m_isInitialised = false;
    std::vector<RenderData> m_renderDatas;
    std::shared_ptr<MaterialProperties> m_propertyBlockFill =
        std::make_shared<MaterialProperties>();

    COMPONENT(MeshOutline, OutlineBase, m_recalculateNormals);
};
