#pragma once

#include "core/behaviour/BaseBehaviour.h"

/// Gives the tuned feel to the drag control and the look camera beside it.
class PovCameraSetup : public BaseBehaviour {
public:
    void Start() override { UpdateSetup(); }
    void UpdateSetup();

    COMPONENT(PovCameraSetup, BaseBehaviour);
};
