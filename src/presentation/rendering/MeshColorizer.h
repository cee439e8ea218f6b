#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/render/Renderer.h"

/// Gives each material slot of the renderer beside it a colour of its own through the renderer's
/// overrides, so that copies of a model share their materials and still differ in colour.
class MeshColorizer : public BaseBehaviour {
public:
    struct MaterialColor {
        /// The material's, when the entry was made.
        std::string name;
        std::string colorName = "_Color";
        Colour color { 1, 1, 1, 1 };
        bool enabled = false;
        std::shared_ptr<MaterialProperties> materialPropertyBlock;

        FIELDS(name, colorName, color, enabled);
    };

    /// Shows at the next picture. Nothing happens for an entry that does not exist.
    void SetMaterialColor(Colour color, int materialIdx);
    /// Brings the entries in line with the renderer's slots: a new slot gets an entry in its
    /// material's own colour, not yet enabled. Null without a renderer or materials.
    const std::vector<AssetRef<Material>>* UpdateMaterialColorArray();

    const std::vector<MaterialColor>& GetMaterialColors() const { return m_materialColors; }

    void Awake() override { m_renderer = GetComponent<Renderer>(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBeforeDrawing();

    std::vector<MaterialColor> m_materialColors;
    Ref<Renderer> m_renderer;

    COMPONENT(MeshColorizer, BaseBehaviour, m_materialColors);
};
