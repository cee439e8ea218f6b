/*
 * Logs the event before sending it, so the line precedes any from its listeners.
 */
#include "economy/market/MarketEvents.h"

#include "core/logging/Debugger.h"

namespace VXZindle {

void MarketEvents::SendInventoryItemsFetchedEvent()
{
    Debugger::Log("Event InventoryItemsFetched sent", SharedSystems::MARKET);
    InventoryItemsFetched.Send();
}

} // namespace VXZindle
