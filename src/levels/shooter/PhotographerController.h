#pragma once

#include "core/behaviour/BaseBehaviour.h"

class AnimatorHelper;

/// One of the photographers who come with a VIP. Each starts a little late, by chance, so that they
/// do not move in step.
class PhotographerController : public BaseBehaviour {
public:
    void Awake() override;
    void Start() override;
    void CheckContent() const override;

    void PlayPhotographerIdle(Callback callback = {});
    void PlayPhotographerOut(Callback callback = {});

private:
    Routine FallOutOfStep();

    Ref<AnimatorHelper> m_animatorHelper;

    COMPONENT(PhotographerController, BaseBehaviour);
};
