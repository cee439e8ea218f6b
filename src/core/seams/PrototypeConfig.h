#pragma once

#include "core/behaviour/BaseBehaviour.h"

#include <string>

namespace VXCore {

/// The identifiers of a project that does not take them from remote settings.
class PrototypeConfig : public BaseBehaviour {
public:
    std::string vexmoorAppID;
    std::string itunesAppID;
    std::string appsFlyerDevKeyAndroid;
    std::string appsFlyerDevKeyIos;

    COMPONENT(PrototypeConfig, BaseBehaviour, vexmoorAppID, itunesAppID, appsFlyerDevKeyAndroid,
        appsFlyerDevKeyIos);
};

} // namespace VXCore
