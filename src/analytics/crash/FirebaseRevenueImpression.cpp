/*
 * Listens for paid impressions and turns each into one analytics event, filling gaps with defaults
 * so that an incomplete impression is still reported.
 */
#include "analytics/crash/FirebaseRevenueImpression.h"

#include "ads/events/AdEvents.h"
#include "core/logging/Debugger.h"
#include "engine/base/TextFormat.h"
#include "platform/services/AnalyticsService.h"

namespace VXFirebase {

using platform::AnalyticsService;

// Runs the unsubscribe even if the subscription was never made, as happens when the dependency
// check fails.
FirebaseRevenueImpression::~FirebaseRevenueImpression()
{
    VXAds::AdEvents::OnMediatorRevenuePaidEvent.Unsubscribe(
        this, &FirebaseRevenueImpression::OnRevenuePaid);
}

// FirebaseManager calls this only after a successful check, so impressions paid before then are
// not reported.
void FirebaseRevenueImpression::InitFirebaseRevenueImpression()
{
    VXAds::AdEvents::OnMediatorRevenuePaidEvent.Subscribe(
        this, &FirebaseRevenueImpression::OnRevenuePaid);
}

void FirebaseRevenueImpression::OnRevenuePaid(const VXAds::CoreMediatorImpressionData& impression)
{
    // Missing revenue is sent as 0, and a missing format below as empty text.
    const double revenue = impression.revenue.value_or(0);
    Debugger::Log("Logging Firebase ad impression: " + ToText(revenue), SharedSystems::FIREBASE);
    platform::Get().Analytics().LogEvent("ad_impression",
        Json::Object({
            { std::string(AnalyticsService::AD_PLATFORM), impression.mediatorName },
            { std::string(AnalyticsService::AD_SOURCE), impression.adNetworkName },
            { std::string(AnalyticsService::AD_UNIT_NAME), impression.adUnitIdentifier },
            { std::string(AnalyticsService::AD_FORMAT), impression.adFormatStandard.value_or("") },
            { std::string(AnalyticsService::VALUE), revenue },
            { std::string(AnalyticsService::CURRENCY), "USD" },
        }));
}

} // namespace VXFirebase
