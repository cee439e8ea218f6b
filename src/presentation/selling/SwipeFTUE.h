#pragma once

#include "core/behaviour/BaseBehaviour.h"

class CanvasGroup;

/// The hint to swipe along the shelves. It fades out at a touch, and comes back when the player has
/// left the screen alone for a while.
class SwipeFTUE : public BaseBehaviour {
public:
    static constexpr float FTUE_ALPHA_TRANSITION = 0.5f;
    static constexpr float REAPPEARING_DELAY = 5;

    void Start() override;
    void Update() override;
    void OnDestroy() override { m_fade.Stop(); }

    void Hide() { FadeTo(0); }
    void Show() { FadeTo(1); }

private:
    Routine ShowCO();
    void FadeTo(float alpha);

    Ref<CanvasGroup> m_canvasGroup;
    RoutineHandle m_fade;

    COMPONENT(SwipeFTUE, BaseBehaviour);
};
