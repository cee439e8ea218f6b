#pragma once

#include "framework/config/GenericConfig.h"
#include "world/stations/PurchasableStation.h"

namespace VXArcadeIdle {

/// A list of the price spots and stacks of scenes, for asking about a scene that is not open. This
/// game ships none.
class BakedData : public GenericConfig<BakedData> {
public:
    struct Object {
        std::string name;
        int instanceId = 0;

        FIELDS(name, instanceId);
    };

    struct Stack : Object {
        std::string clientId;

        DERIVED_FIELDS(Object, clientId);
    };

    struct PurchasableStation : Object {
        std::vector<Cost> costs;
        Stack stack;

        DERIVED_FIELDS(Object, costs, stack);
    };

    struct Scene {
        std::string name;
        std::vector<PurchasableStation> purchasableStations;
        std::vector<Stack> stacks;

        FIELDS(name, purchasableStations, stacks);
    };

    /// Nothing can be bought from outside its scene.
    bool CanAffordAnyPurchasableStation() const { return false; }

    std::vector<Scene> scenes;

    CONFIG(BakedData, GenericConfig<BakedData>, scenes);
};

} // namespace VXArcadeIdle
