#pragma once

#include "core/behaviour/BaseBehaviour.h"

class CameraOrbit;
class POVCamInputController;
class VirtualCamera;

/// Brings the shelves' look camera beside it to rest on an item: once the finger is off and the
/// glide has all but died away, the view turns on until the nearest item of the selling shelves is
/// in the middle. So the view never stops between two items with none of them in focus.
class ShelfSnap : public BaseBehaviour {
public:
    void Start() override;
    void LateUpdate() override;
    void CheckContent() const override;

private:
    /// Of the current selling minigame's items, the turn that centres the nearest; none without
    /// one.
    std::optional<float> FindTurnToNearest() const;

    /// Degrees a second, below which the glide is left to the settling.
    float m_settleSpeed = 30;
    /// Seconds in which the settling covers about two thirds of its way.
    float m_settleTime = 0.12f;

    Ref<VirtualCamera> m_virtualCamera;
    Ref<CameraOrbit> m_orbit;
    Ref<POVCamInputController> m_input;

    COMPONENT(ShelfSnap, BaseBehaviour, m_settleSpeed, m_settleTime);
};
