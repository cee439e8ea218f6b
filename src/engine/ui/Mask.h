#pragma once

#include "engine/ui/RectTransform.h"

/// Cuts everything from its object down to its upright rectangle, for the eye
/// and for the finger.
class Mask : public Component {
public:
    void Awake() override { RectTransform::Of(GetObject()); }

    COMPONENT(Mask, Component);
};
