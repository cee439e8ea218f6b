#pragma once

#include "core/seams/MarketInterface.h"

namespace VXCore {

/// Holds the economy's market server for start-up.
class MarketManager {
public:
    void Initialise(Ref<MarketInterface> marketInterface)
    {
        m_marketServer = marketInterface->GetMarketServer();
        m_marketServer->Initialise(marketInterface);
    }

    void DoOnApplicationPause(bool paused) { m_marketServer->DoOnApplicationPause(paused); }

private:
    Ref<IMarket> m_marketServer;
};

} // namespace VXCore
