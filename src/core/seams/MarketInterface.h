#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/save/CoreBuckets.h"

namespace VXGameCore {
class BaseBank;
}

namespace VXCore {

class MarketInterface;

/// The economy, as start-up drives it.
class IMarket {
public:
    virtual ~IMarket() = default;

    /// Builds the catalogue and the ledger.
    virtual void Initialise(Ref<MarketInterface> marketInterface) = 0;
    virtual void DoOnApplicationPause(bool isPaused) = 0;
};

/// Where the project plugs its economy into the service layer.
class MarketInterface : public BaseBehaviour {
public:
    virtual Ref<IMarket> GetMarketServer() = 0;
    /// The bank of a project whose bank type is `SERVER_BANK`.
    virtual Ref<VXGameCore::BaseBank> GetServerBank() { return {}; }
    virtual BucketList GetMarketBuckets() const { return CreateMarketBuckets(); }

    COMPONENT(MarketInterface, BaseBehaviour);
};

} // namespace VXCore
