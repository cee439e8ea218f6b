#pragma once

#include "core/behaviour/BaseBehaviour.h"

/// Tells whether a place can be walked to from its object.
class NavMeshHelper : public BaseBehaviour {
public:
    bool IsPathValid(Vec3 target) const;

    COMPONENT(NavMeshHelper, BaseBehaviour);
};
