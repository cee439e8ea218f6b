/*
 * Packs one cosmetic unlock, with the player's current level and stage, into numbered parameters.
 */
#include "analytics/schemas/ShopCosmeticAnalytics.h"

#include "analytics/schemas/StageStatus.h"

ShopCosmeticAnalytics::ShopCosmeticAnalytics(const std::string& customisationId,
    const std::string& customisationType, int cost, int remainingBalance, bool isRvPurchase,
    bool isRandomUnlock)
    : AnalyticsObjectBase("shop_cosmetic")
{
    const auto status = VXAnalytics::StageStatus::Now();
    // Each type counts its own indexes from 0. The positions are the only labels given here, so
    // reordering them would change what each slot means.
    AddStringParam(0, customisationType);
    AddStringParam(1, customisationId);
    AddBoolParam(0, isRvPurchase);
    AddBoolParam(1, isRandomUnlock);
    AddIntParam(0, cost);
    AddIntParam(1, remainingBalance);
    AddIntParam(2, status.currentLevel);
    AddIntParam(3, status.currentStage);
}
