/*
 * Gives a stage its saved completion flag, its turn to guide, and help in pointing the way.
 * SetupFTUE makes the stage known to the manager, which then calls StartFTUE and EndFTUE. A
 * guiding routine awaits WaitForTurn before it touches the line or banner, and EndTurn lets the
 * next stage in. ShowTheWay may lend the view to another camera while the player is held still.
 */
#include "world/tutorial/ArcadeIdleFTUEStage.h"

#include "engine/base/TextFormat.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "levels/cameras/CameraManager.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/events/GameplayEvents.h"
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
    // OnDisable comes here too, possibly when the manager has already gone from the scene.
    if (ArcadeIdleFTUEManager::Exist()) {
        ArcadeIdleFTUEManager::Instance()->EndTurn(this);
    }
}

bool ArcadeIdleFTUEStage::IsInView(Ref<SceneObject> object)
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        // With no camera to judge by, the object counts as seen, so ShowTheWay leaves the view
        // alone.
        return true;
    }
    const Vec2 screen = camera->GetPixelSize();
    const auto isOnScreen = [&](Vec3 point) {
        const Vec3 at = camera->WorldToScreenPoint(point);
        // A point behind the camera can still project inside the screen, so its depth must be
        // positive.
        return at.z > 0 && at.x >= 0 && at.x <= screen.x && at.y >= 0 && at.y <= screen.y;
    };
    if (!isOnScreen(object->GetPosition())) {
        return false;
    }
    for (const Ref<Renderer> part : object->GetComponentsInChildren<Renderer>()) {
        if (!part->IsActiveAndEnabled()) {
            continue;
        }
        const Bounds bounds = part->GetBounds();
        // The three bits of corner choose max or min per axis: corner 5, binary 101, takes max x,
        // min y and max z.
        for (int corner = 0; corner < 8; ++corner) {
            if (!isOnScreen(Vec3(corner & 1 ? bounds.max.x : bounds.min.x,
                    corner & 2 ? bounds.max.y : bounds.min.y,
                    corner & 4 ? bounds.max.z : bounds.min.z))) {
                return false;
            }
        }
    }
    return true;
}

Routine ArcadeIdleFTUEStage::ShowTheWay(Ref<VirtualCamera> camera, Ref<SceneObject> target)
{
    if (!camera || !target || IsInView(target)) {
        co_return;
    }
    camera->SetFollow(target);
    // A camera that only follows, with no look-at target, is kept that way.
    if (camera->GetLookAt()) {
        camera->SetLookAt(target);
    }
    GameplayEvents::SendTogglePlayerCanMoveEvent(false);
    m_isViewAway = true;
    CameraManager::Instance()->ForceUseCameraForX(
        camera, SHOW_THE_WAY_TIME_MS, {}, Bind(this, [this] {
            m_isViewAway = false;
            GameplayEvents::SendTogglePlayerCanMoveEvent(true);
        }));
    co_await Until([this] { return !m_isViewAway; });
}
