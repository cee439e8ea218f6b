#pragma once

#include "core/behaviour/BaseBehaviour.h"

class AnimatorHelper;

/// One of the photographers who wait for a VIP. Each begins after a moment of its own, so that
/// they do not snap in step.
class PhotographerController : public BaseBehaviour {
public:
    void Awake() override;
    void Start() override;

    void PlayPhotographerIdle(Callback callback = {});
    void PlayPhotographerOut(Callback callback = {});

private:
    Routine Hesitate();

    Ref<AnimatorHelper> m_animatorHelper;

    COMPONENT(PhotographerController, BaseBehaviour);
};
