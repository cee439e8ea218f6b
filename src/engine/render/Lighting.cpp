/*
 * Keeps the enabled components in the render system's list in order of enabling, so that disabling
 * the newest hands the light back to the one enabled before it.
 */
#include "engine/render/Lighting.h"

#include "engine/render/RenderSystem.h"

const LightSettings& Lighting::Current()
{
    static const LightSettings defaults;
    const std::vector<Ref<Lighting>>& lightings = RenderSystem::Get().lightings;
    return lightings.empty() ? defaults : *lightings.back();
}

void Lighting::OnEnable()
{
    RenderSystem::Get().lightings.emplace_back(this);
}

void Lighting::OnDisable()
{
    std::erase(RenderSystem::Get().lightings, this);
}
