#pragma once

#include "framework/outline/OutlineBase.h"

class Renderer;

/// The simple form of `MeshOutline`: while it is enabled, the renderers that were below it when it
/// woke wear two more materials, which are its own.
class Outline : public OutlineBase {
public:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    std::vector<Ref<Renderer>> m_renderers;
    AssetRef<Material> m_outlineMaskMaterial;
    AssetRef<Material> m_outlineFillMaterial;

    COMPONENT(Outline, OutlineBase);
};
