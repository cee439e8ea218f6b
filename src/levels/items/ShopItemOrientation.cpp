/*
 * Copies this object's position, rotation and local scale to the target at the start, with an
 * override taking precedence over the current minigame.
 */
#include "levels/items/ShopItemOrientation.h"

#include "core/lists/ListExtensions.h"
#include "levels/flow/Minigame.h"

void ShopItemOrientation::Start()
{
    if (m_overriddenMinigameData) {
        UpdateOrientation(m_overriddenMinigameData);
    } else if (const Ref<Minigame> minigame = Minigame::Current()) {
        UpdateOrientation(minigame->Data());
    }
}

void ShopItemOrientation::UpdateOrientation(const AssetRef<MinigameData>& minigame)
{
    // An unlisted minigame leaves the target alone, so one template can hold several poses for
    // different minigames.
    if (!m_target || !ListExtensions::Contains(m_minigameDatas, minigame)) {
        return;
    }
    m_target->SetPosition(GetObject()->GetPosition());
    m_target->SetRotation(GetObject()->GetRotation());
    m_target->SetLocalScale(GetObject()->GetLocalScale());
}
