#pragma once

#include "analytics/schemas/AnalyticsObjectBase.h"

/// A cosmetic was unlocked. Its type is the id of its category.
class ShopCosmeticAnalytics : public AnalyticsObjectBase {
public:
    ShopCosmeticAnalytics(const std::string& customisationId, const std::string& customisationType,
        int cost, int remainingBalance, bool isRvPurchase, bool isRandomUnlock);
};
