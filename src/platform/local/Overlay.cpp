/*
 * Binds the life of a prefab's objects to an `Overlay`, and looks up their parts for its owner.
 * `Get` and `OnPress` both go through `Find`, so a wrong part name throws there.
 */
#include "platform/local/Overlay.h"

#include "engine/assets/ContentError.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"

namespace platform {

Overlay::Overlay(std::string_view name)
    : m_root(Template<>(fmt::format("Prefabs/Platform/{}", name)).Instantiate())
{
    m_root->SurviveSceneLoads();
}

Overlay::~Overlay()
{
    // The game may have destroyed the root already.
    if (m_root) {
        m_root->Destroy();
    }
}

Ref<SceneObject> Overlay::Find(std::string_view part) const
{
    const Ref<SceneObject> object = m_root->Find(fmt::format("#{}", part));
    if (!object) {
        throw ContentError(fmt::format("{} has no part \"{}\"", m_root->GetName(), part));
    }
    return object;
}

void Overlay::OnPress(std::string_view button, Callback action)
{
    Get<Button>(button)->OnClick().Subscribe(this, std::move(action));
}

} // namespace platform
