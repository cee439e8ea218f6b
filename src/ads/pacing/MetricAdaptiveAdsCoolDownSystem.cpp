/*
 * Decides on an interstitial by setting the player's ad score against a threshold. Paid-impression
 * events feed two running totals, which ReadHistory later joins with the session statistics for
 * the calculator. A check goes through the location's own entry, then the visit count, the score
 * and the threshold, and stops at the first that refuses. The visit count picks the threshold, so
 * it has to advance before the threshold is looked up.
 */
#include "ads/pacing/MetricAdaptiveAdsCoolDownSystem.h"

#include "ads/events/AdEvents.h"
#include "ads/pacing/PlayerAdScoreCalculator.h"
#include "ads/shared/AdsContext.h"
#include "analytics/schemas/AdSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/stats/UseStatsManager.h"
#include "core/time/TimeUtils.h"

using namespace VXCore;

namespace VXAds {
namespace {

// The event handler writes under these two keys and ReadHistory reads them back, so both sides
// must use the same ones.
constexpr std::string_view WATCHED_KEY = "total_int_impressions_watched";
constexpr std::string_view REVENUE_KEY = "total_int_impressions_revenue";

PlayerAdHistory ReadHistory()
{
    const Ref<UseStatsManager> stats = Zuvadiri::Core()->GetUseStats();
    return {
        .now = TimeUtils::GetEpochTimeMills(),
        .sessionDuration = stats->GetTotalSessionDuration(),
        .timeline = stats->GetEventsTimeline(),
        .interstitialsWatched = Vexmoor::GetInt(WATCHED_KEY, 0),
        .interstitialsRevenue = Vexmoor::GetFloat(REVENUE_KEY, 0),
    };
}

} // namespace

MetricAdaptiveAdsCoolDownSystem::MetricAdaptiveAdsCoolDownSystem()
{
    AdEvents::OnMediatorRevenuePaidEvent.Subscribe(
        this, &MetricAdaptiveAdsCoolDownSystem::SetIntImpressionsDataToBucket);
}

void MetricAdaptiveAdsCoolDownSystem::SetIntImpressionsDataToBucket(
    const CoreMediatorImpressionData& impression)
{
    // An impression without revenue still raises the count, which lowers the average: 0.02 and
    // then none give 0.01 each.
    if (impression.adFormat == AdFormat::INTERSTITIAL) {
        Vexmoor::IncrementAndSetInt(WATCHED_KEY);
        Vexmoor::SetFloat(REVENUE_KEY,
            Vexmoor::GetFloat(REVENUE_KEY, 0) + static_cast<float>(impression.revenue.value_or(0)));
    }
}

PacingAnswer MetricAdaptiveAdsCoolDownSystem::CheckIntLocationAndCoolDown(
    const InterstitialOpportunity& opportunity)
{
    // Held for the whole call, since the location found in it is used down to the threshold
    // lookup.
    const auto ads = GetAdsSettings();
    const Location* location = GetInterstitialLocation(ads.get(), opportunity.location);
    if (location) {
        LogAds("CheckIntLocationAndCoolDown - Location found: {0}, can show : {1}",
            location->location, location->canShow);
    }
    PacingAnswer answer = CheckLocation(location);
    // Past this point both the settings and the location are known to be non-null, as a null in
    // either was refused above. Opportunities that skip the cool-down leave here too, so they do
    // not advance the visit count.
    if (!answer.IsAllowed() || opportunity.skipCooldown) {
        return answer;
    }

    // The argument of this log call is what advances the count. FindThreshold subtracts 1 from it,
    // so it must be at least 1 by then.
    LogAds("CheckIntLocationAndCoolDown - interstitial locations reached : {0}",
        ++m_numIntLocationsReached);
    const std::optional<double> score = PlayerAdScoreCalculator::CalculatePlayerAdScore(
        ads->playerAdScore, opportunity.loadedAdRevenue, ReadHistory());
    const std::optional<float> threshold = FindThreshold(
        *location, opportunity.isProviderNoFill, ads->playerAdScore.noFillThresholdScaleFactor);
    // Leaves before the analytics event, which needs both numbers. The popup flag from the
    // location's entry stays in the answer, here and in the refusal below.
    if (!score || !threshold) {
        answer.rejectionCause = "PLAYER_AD_SCORE_SETTINGS_MISSING";
        return answer;
    }

    if (!IsPlayerAdScoreAboveThreshold(
            *score, *threshold, opportunity.isProviderNoFill, opportunity.location)) {
        answer.rejectionCause = "PAS_VALUE_IS_SMALLER";
    }
    return answer;
}

bool MetricAdaptiveAdsCoolDownSystem::IsPlayerAdScoreAboveThreshold(
    double score, float threshold, bool isNoFill, const std::string& location) const
{
    LogAds("CheckIntLocationAndCoolDown - is provider no fill ? : {0}, player ad score : {1}, "
           "threshold : {2}, ",
        isNoFill, score, threshold);
    Zuvadiri::Analytics()->AddEvent(
        VXAnalytics::AdInterstitialOpportunitySchema(location, score, threshold));
    // At the threshold's precision, so that a score of 0.8 reaches a threshold of 0.8. Only a score
    // known to be below refuses.
    return !(static_cast<float>(score) < threshold);
}

std::optional<float> MetricAdaptiveAdsCoolDownSystem::FindThreshold(
    const Location& location, bool isNoFill, float noFillScale) const
{
    // Visits past the end of the list keep its last value: with 0.5, 0.6 and 0.7, the first visit
    // gets 0.5 and the third and later ones 0.7. The list must not be empty, or the index would
    // wrap around; both uses check that first.
    const auto current = [this](const std::vector<float>& thresholds) {
        return thresholds[std::min(m_numIntLocationsReached, thresholds.size()) - 1];
    };
    // A location's own no-fill list is used as it stands; the scale applies only when the general
    // list stands in for it.
    if (isNoFill && !location.noFillImpressionsThreshold.empty()) {
        return current(location.noFillImpressionsThreshold);
    }
    if (location.impressionsThreshold.empty()) {
        return std::nullopt;
    }
    return current(location.impressionsThreshold) * (isNoFill ? noFillScale : 1);
}

} // namespace VXAds
