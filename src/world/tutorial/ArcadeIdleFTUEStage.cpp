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

Routine ArcadeIdleFTUEStage::WaitForTurn()
{
    const Ref<ArcadeIdleFTUEManager> manager = ArcadeIdleFTUEManager::Instance();
    if (!manager->AskForTurn(this)) {
        co_await Until([this, manager] { return manager->HasTurn(this); });
    }
}

bool ArcadeIdleFTUEStage::HasTurn() const
{
    return ArcadeIdleFTUEManager::Instance()->HasTurn(const_cast<ArcadeIdleFTUEStage*>(this));
}

void ArcadeIdleFTUEStage::EndTurn()
{
    if (ArcadeIdleFTUEManager::Exist()) {
        ArcadeIdleFTUEManager::Instance()->EndTurn(this);
    }
}
