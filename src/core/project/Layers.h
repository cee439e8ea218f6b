/*
 * Looks layers up by name, so each string here must match a layer name in the project file
 * exactly.
 */
#pragma once

#include "engine/scene/Layer.h"

/// The layers of assets/Engine/Project.json, for code that needs one by name. A mask is
/// `LayerMask::Of(Layers::Ground())`.
struct Layers {
    // A compile-time number for places where a call to `Default()` cannot stand, such as a
    // template argument.
    static constexpr int DEFAULT_INDEX = 0;

    // As functions, these look the name up when called, not during static initialisation.
    static Layer Default() { return Layer::Named("Default"); }
    static Layer UI() { return Layer::Named("UI"); }
    static Layer Overlay() { return Layer::Named("Overlay"); }
    static Layer Ground() { return Layer::Named("Ground"); }
    static Layer Player() { return Layer::Named("Player"); }
    static Layer Character() { return Layer::Named("Character"); }
    static Layer Station() { return Layer::Named("Station"); }
    static Layer Item() { return Layer::Named("Item"); }
    static Layer Enemy() { return Layer::Named("Enemy"); }
    static Layer Ragdoll() { return Layer::Named("Ragdoll"); }
    static Layer PlayerBullet() { return Layer::Named("PlayerBullet"); }
    static Layer EnemyBullet() { return Layer::Named("EnemyBullet"); }
};
