#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/render/Renderer.h"
#include "framework/customisation/ObjectCustomisationData.h"

/// Dresses one material slot of its renderers in the cosmetic that is equipped. Outside a shooting
/// stage it wakes in the first of its cosmetics, so that goods are shown plain, and leaves what
/// is equipped as it was.
class CustomisationMaterialSwapper : public BaseBehaviour {
public:
    static constexpr std::string_view DEFAULT = "default";

    struct MaterialSwitcher {
        VXGameplay::CosmeticItem item;
        AssetRef<Material> material;

        FIELDS(item, material);
    };

    void Awake() override;
    void CheckContent() const override;

    const VXGameplay::CosmeticCategory& GetCategory() const { return m_category; }
    /// Wears what is equipped. Of several switchers whose items are equipped, the last holds.
    void Dress();

private:
    void Wear(const AssetRef<Material>& material);

    std::vector<Ref<Renderer>> m_renderers;
    int m_materialIndex = 0;
    VXGameplay::CosmeticCategory m_category;
    std::vector<MaterialSwitcher> m_switchers;

    COMPONENT(CustomisationMaterialSwapper, BaseBehaviour, m_renderers, m_materialIndex, m_category,
        m_switchers);
};
