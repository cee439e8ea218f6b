#include "world/tutorial/ArcadeIdleFTUEStage.h"

#include "engine/base/TextFormat.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/player/Player.h"
#include "world/tutorial/ArcadeIdleFTUEManager.h"

void ArcadeIdleFTUEStage::SetupFTUE()
{
    ArcadeIdleFTUEManager::Instance()->RegisterFTUEStage(m_stageType, this);
}

bool ArcadeIdleFTUEStage::IsFTUEComplete() const
{
    return ArcadeIdleFTUEManager::IsFlagSet(ToText(m_stageType));
}

void ArcadeIdleFTUEStage::EndFTUE()
{
    ArcadeIdleFTUEManager::SetFlag(ToText(m_stageType));
    m_isFtueActive = false;
}

void ArcadeIdleFTUEStage::ShowLineFromPlayer(Ref<SceneObject> target)
{
    const Ref<SceneObject> player = ArcadeIdleManager::Instance()->ArcadeIdlePlayer()->GetObject();
    ArcadeIdleFTUEManager::Instance()->ShowLineToTarget(player, target);
}
