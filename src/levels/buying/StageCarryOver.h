#pragma once

#include "core/behaviour/BaseBehaviour.h"

/// Keeps objects in sight while one stage's scene gives way to the next. It holds them under the
/// game manager until the next stage starts, then hands them to that stage's scene and goes.
class StageCarryOver : public BaseBehaviour {
public:
    static void Carry(std::initializer_list<Ref<SceneObject>> objects);

    void Awake() override;

private:
    void HandOver();

    COMPONENT(StageCarryOver, BaseBehaviour);
};
