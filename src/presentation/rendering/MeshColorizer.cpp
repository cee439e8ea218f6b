/*
 * Recolours material slots just before each drawing, through property blocks instead of changed
 * materials. Entries and slots are matched by index: each pass first brings the entry list to the
 * renderer's slot count and then sets or removes one block per slot. SetMaterialColor only stores
 * a colour, which shows once its entry is enabled and the next pass has run.
 */
#include "presentation/rendering/MeshColorizer.h"

#include "engine/render/Graphics.h"

void MeshColorizer::SetMaterialColor(Colour color, int materialIdx)
{
    if (materialIdx >= 0 && std::cmp_less(materialIdx, m_materialColors.size())) {
        m_materialColors[materialIdx].color = color;
    }
}

const std::vector<AssetRef<Material>>* MeshColorizer::UpdateMaterialColorArray()
{
    if (!m_renderer || m_renderer->GetSharedMaterials().empty()) {
        return nullptr;
    }
    const std::vector<AssetRef<Material>>& materials = m_renderer->GetSharedMaterials();
    const size_t oldLength = m_materialColors.size();
    // Entries past the new slot count are dropped with their colours, while those that stay keep
    // theirs, even if the slot's material has changed.
    m_materialColors.resize(materials.size());
    for (size_t slot = oldLength; slot < materials.size(); ++slot) {
        MaterialColor& entry = m_materialColors[slot];
        const AssetRef<Material>& material = m_renderer->GetSharedMaterial(static_cast<int>(slot));
        entry.name = material->name;
        entry.color = material->GetColour(entry.colorName);
    }
    return &materials;
}

void MeshColorizer::OnEnable()
{
    Graphics::BeforeDrawing().Subscribe(this, &MeshColorizer::OnBeforeDrawing);
}

void MeshColorizer::OnDisable()
{
    Graphics::BeforeDrawing().Unsubscribe(this, &MeshColorizer::OnBeforeDrawing);
}

void MeshColorizer::OnBeforeDrawing()
{
    if (!UpdateMaterialColorArray()) {
        return;
    }
    for (size_t i = 0; i < m_materialColors.size(); ++i) {
        MaterialColor& entry = m_materialColors[i];
        const int slot = static_cast<int>(i);
        if (!entry.enabled) {
            // Clears the slot's overrides, including those that others have set.
            m_renderer->SetPropertyBlock(nullptr, slot);
            continue;
        }
        if (!entry.materialPropertyBlock) {
            entry.materialPropertyBlock = std::make_shared<MaterialProperties>();
        }
        // Keeps what others have set on the slot, and adds the colour.
        if (const auto current = m_renderer->GetPropertyBlock(slot);
            current && current != entry.materialPropertyBlock) {
            *entry.materialPropertyBlock = *current;
        }
        // Must follow the copy, which replaces the whole block and would wipe a colour set
        // earlier.
        entry.materialPropertyBlock->SetColour(entry.colorName, entry.color);
        m_renderer->SetPropertyBlock(entry.materialPropertyBlock, slot);
    }
}
