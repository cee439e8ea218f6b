#pragma once

#include "engine/base/Event.h"

#include <functional>
#include <memory>

namespace VXServer {
struct Product;
} // namespace VXServer

namespace VXZindle {

/// How a purchase ended.
enum class PurchaseResult { NONE = 0, SUCCESS = 1, CANNOT_AFFORD = 3, ERROR = 4 };

/// Called when a purchase ends; gets no product when it could not be afforded.
using PurchaseFinished =
    std::function<void(std::shared_ptr<const VXServer::Product> product, PurchaseResult result)>;

/// The events of the economy.
struct MarketEvents {
    /// After each change of a currency in the ledger, and when the currencies are loaded.
    static inline Event<> CurrencyUpdated;
    static inline Event<> InventoryFetched;
    static inline Event<> InventoryItemsFetched;

    static void SendEventCurrencyUpdate() { CurrencyUpdated.Send(); }
    static void SendInventoryFetchedEvent() { InventoryFetched.Send(); }
    /// Logs that it is sent.
    static void SendInventoryItemsFetchedEvent();
};

} // namespace VXZindle
