#pragma once

#include "core/behaviour/BaseBehaviour.h"

class SkinnedMeshRenderer;

/// An author's tool that moves the skinned mesh beside it onto another figure's skeleton, bone for
/// bone by name.
class ClothingFix : public BaseBehaviour {
public:
    Ref<SkinnedMeshRenderer> targetSkin;

    void Fix();

    COMPONENT(ClothingFix, BaseBehaviour, targetSkin);
    METHODS(Fix);
};
