#pragma once

#include "core/behaviour/BaseBehaviour.h"

/// Starts the murmur of the shop each time the shop is switched on. Leaving for a level stops it.
class ShopAmbience : public BaseBehaviour {
public:
    void OnEnable() override;

    COMPONENT(ShopAmbience, BaseBehaviour);
};
