#pragma once

#include "engine/base/Event.h"

namespace VXZindle {

/// The events of the economy.
struct MarketEvents {
    /// After each change of a currency in the ledger, and when the currencies are loaded.
    static inline Event<> CurrencyUpdated;
    static inline Event<> InventoryFetched;
    static inline Event<> InventoryItemsFetched;
};

} // namespace VXZindle
