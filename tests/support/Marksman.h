#pragma once

#include "engine/base/Ref.h"

class Enemy;
class Finger;

/// A player of the rail shooter, by touch: it aims by dragging until the sights are on an enemy,
/// and fires by letting go, or with rapid fire by holding on. Each action runs its frames.
namespace Marksman {

/// Of the enemies that are up and fighting, the one nearest the sights; none between stops.
Ref<Enemy> FindTarget();
/// Drags the finger, which is down, until the sights are on the enemy; with rapid fire it fires all
/// the while. Answers whether they are.
bool AimAt(Finger& finger, Ref<Enemy> enemy);
/// Answers whether the enemy went down within a few seconds.
bool ShootDown(Ref<Enemy> enemy, bool holdsOn = false);
/// Fights stop after stop until the stage is won, closing any interstitial on the way. Answers
/// false when it is still going after `seconds`.
bool WinStage(bool holdsOn = false, float seconds = 60);

} // namespace Marksman
