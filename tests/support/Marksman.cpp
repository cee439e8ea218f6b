/*
 * Fights by the same loop a player would: pick the enemy nearest the middle of the screen, drag
 * until the view points at it, then let go. `WinStage` repeats this through `FindTarget` and
 * `ShootDown`, which leaves the aiming to `AimAt`. Since dragging turns the view, positions on the
 * screen are worked out again after each drag. A change of the current level is the sign that the
 * stage is won.
 */
#include "support/Marksman.h"

#include "core/facade/Vexmoor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "levels/shooter/Enemy.h"
#include "support/AdViewer.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace {

constexpr float CHEST_HEIGHT = 1.35f;
/// In pixels: near enough to the middle of the sights to let go.
constexpr float ON_TARGET = 10;
/// The share of the distance to the target that one drag covers: the view lags the finger.
constexpr float GAIN = 0.35f;

Vec2 Sights()
{
    return Vec2(Engine::Get().GetScreenSize()) * 0.5f;
}

Vec3 ChestOf(Ref<Enemy> enemy)
{
    return enemy->GetObject()->GetPosition() + Vec3(0, CHEST_HEIGHT, 0);
}

// Being near on the screen is not enough, as cover may stand in between: the first thing hit
// straight ahead must be the enemy itself.
bool IsInSights(Ref<Enemy> enemy)
{
    const Ref<SceneObject> eye = Camera::Main()->GetObject();
    const auto hit = Physics::Raycast({ eye->GetPosition(), eye->GetForward() });
    return hit && hit->collider->GetObject() == enemy->GetObject();
}

} // namespace

namespace Marksman {

Ref<Enemy> FindTarget()
{
    Ref<Enemy> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Enemy> enemy : Scenes::FindComponents<Enemy>()) {
        if (!enemy->IsActive() || !enemy->IsAlive()) {
            continue;
        }
        const Vec3 screen = Camera::Main()->WorldToScreenPoint(ChestOf(enemy));
        // An enemy behind the camera has no useful screen position. The large distance puts it
        // after those in view, yet it can still be chosen when nobody else is left.
        const float distance = screen.z > 0 ? glm::length(Vec2(screen) - Sights()) : 1e6f;
        if (distance < best) {
            best = distance;
            nearest = enemy;
        }
    }
    return nearest;
}

bool AimAt(Finger& finger, Ref<Enemy> enemy)
{
    // The enemy is checked in each round, as rapid fire may bring it down during the aiming.
    for (int attempt = 0; attempt < 120 && enemy && enemy->IsAlive(); ++attempt) {
        const Vec3 screen = Camera::Main()->WorldToScreenPoint(ChestOf(enemy));
        // For an enemy behind, the drag goes left by half the screen's width before the gain, and
        // the view turns until the enemy comes into sight.
        const Vec2 towards = screen.z > 0 ? Vec2(screen) - Sights() : Vec2(-Sights().x, 0);
        if (glm::length(towards) < ON_TARGET && IsInSights(enemy)) {
            return true;
        }
        // At 400 pixels off, this drags 140. The steps after it let the view catch up, or the next
        // measurement would be stale and the aim would overshoot.
        finger.DragBy(towards * GAIN, 2);
        Step(4);
    }
    return false;
}

bool ShootDown(Ref<Enemy> enemy, bool holdsOn)
{
    Finger finger;
    finger.Press(Sights() * Vec2(1, 0.9f));
    // With rapid fire the shots go on while the sights stay on the enemy.
    while (AimAt(finger, enemy) && holdsOn) {
        Step();
    }
    // Lifted even when the aiming failed, so the next shot starts with a fresh press.
    finger.Release();
    // The shot may take a moment to land, and an enemy that is already gone counts as down.
    return StepUntil([enemy] { return !enemy || !enemy->IsAlive(); }, 2);
}

bool WinStage(bool holdsOn, float seconds)
{
    // The level moves on once the stage is won.
    const int level = Vexmoor::CurrentLevel();
    const auto isWon = [level] { return Vexmoor::CurrentLevel() != level; };
    const float deadline = Time::Real() + seconds;
    return StepUntil(
               [&] {
                   // `ShootDown` runs frames of its own within this condition, so the time is
                   // checked here as well.
                   if (Time::Real() > deadline) {
                       // This only ends the loop; the check of `isWon` behind it still gives the
                       // answer.
                       return true;
                   }
                   if (IsAdOnScreen(platform::AdKind::INTERSTITIAL)) {
                       return CloseInterstitial() && isWon();
                   }
                   if (const Ref<Enemy> enemy = FindTarget()) {
                       ShootDown(enemy, holdsOn);
                   }
                   return isWon();
               },
               seconds)
        && isWon();
}

} // namespace Marksman
