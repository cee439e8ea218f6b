#pragma once

#include "core/behaviour/BaseBehaviour.h"

/// Keeps its object's forward axis pointed at the main camera. A world canvas reads rightly with
/// `inverse` set.
class FaceCamera : public BaseBehaviour {
public:
    void Start() override;
    void LateUpdate() override;

private:
    /// A 0 keeps the object from turning towards that axis.
    Vec3 m_dirMultiplier { 1 };
    bool m_inverse = false;
    Ref<SceneObject> m_cameraTransform;

    COMPONENT(FaceCamera, BaseBehaviour, m_dirMultiplier, m_inverse);
};
