#pragma once

#include "core/behaviour/BaseBehaviour.h"

class Camera;

/// Photographs one figure, and nothing round it, into the target texture of the camera beside it.
class PortraitCamera : public BaseBehaviour {
public:
    /// The one that started last.
    static Ref<PortraitCamera> Current() { return s_current; }

    void Start() override;
    /// Leaves the figure on the default layer, wherever it was before.
    void TakePortraitPhoto();

private:
    static inline Ref<PortraitCamera> s_current;

    Layer m_portraitLayer;
    Ref<SceneObject> m_target;
    Ref<Camera> m_camera;

    COMPONENT(PortraitCamera, BaseBehaviour, m_portraitLayer, m_target);
};
