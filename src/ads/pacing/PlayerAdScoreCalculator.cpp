/*
 * Rates a moment for an interstitial as a sum of weighted ratios, each between the settings'
 * metrics and the player's history. Two of the ratios measure how much recent time went to ads,
 * through a Window over the event timeline; the third compares the loaded ad's revenue with the
 * player's average. CalculatePlayerAdScore picks the function for each metric, then weights,
 * rounds and adds the results. Nothing is kept between calls.
 */
#include "ads/pacing/PlayerAdScoreCalculator.h"

#include "ads/shared/AdsContext.h"
#include "engine/base/Maths.h"
#include "engine/base/Strings.h"

using Maths::SaturatingAdd;
using Maths::SaturatingSubtract;
using VXCore::TimeEventType;

namespace VXAds::PlayerAdScoreCalculator {
namespace {

// Used only to log milliseconds as whole seconds.
constexpr int64_t SECOND = 1000;

/// How much of the last `length` milliseconds went to events of that type.
int64_t GetEventTotalDuration(const PlayerAdHistory& history, TimeEventType type, int64_t length)
{
    // Saturates, so that a huge length from the settings cannot overflow.
    const int64_t start = SaturatingSubtract(history.now, length);
    int64_t total = 0;
    // Walks back from the newest event and stops at the first that finished before the window,
    // which relies on the timeline being in order of finish.
    for (auto event = history.timeline.rbegin();
        event != history.timeline.rend() && event->finishTime >= start; ++event) {
        // An event that starts after now would add a negative time. Others are cut to the window:
        // with now at 100 s and a length of 60 s, one from 30 s to 50 s counts for 10 s.
        if (event->type == type && event->startTime <= history.now) {
            total += std::min(event->finishTime, history.now) - std::max(event->startTime, start);
        }
    }
    return total;
}

/// A stretch of recent play, which reaches further back by the time spent in the background.
struct Window {
    // Members are initialised in the order declared here, and each needs the one before it, so
    // this order must stay. With 60 s of play of which 20 s were a pause, the length is 80 s;
    // pauses in the added 20 s are not looked for.
    int64_t pause;
    int64_t length;
    int64_t ads;

    Window(const PlayerAdHistory& history, int64_t playLength, TimeEventType adType)
        : pause(GetEventTotalDuration(history, TimeEventType::PAUSE, playLength))
        , length(SaturatingAdd(playLength, pause))
        , ads(GetEventTotalDuration(history, adType, length))
    {
    }
};

// The whole must not be 0; callers return early when it is.
double Share(int64_t part, int64_t whole)
{
    return static_cast<double>(part) / static_cast<double>(whole);
}

double GetAdPlayRatio(const PlayerAdHistory& history, int64_t length, int64_t maxCompensation)
{
    const Window window(history, length, TimeEventType::INTERSTITIAL);
    // A young session is treated as if it had opened with ads, which holds the first one back.
    const int64_t session = history.sessionDuration;
    // With a length of 300 s, a maximum of 120 s and no ads, a session of 60 s gets 120 s of
    // compensation over an interval of 180 s, a ratio of 0.33. At 180 s the ratio is 0.6, and from
    // 300 s on it is 1.
    const int64_t compensation = session < length ? std::min(length - session, maxCompensation) : 0;
    const int64_t interval = std::min(length, SaturatingAdd(maxCompensation, session));
    if (interval == 0) {
        LogAds("CalculatePlayerAdScore - window length: 0s, APR: 0");
        return 0;
    }
    const int64_t total = SaturatingAdd(window.ads, compensation);
    LogAds("CalculatePlayerAdScore - APR: interval: {0}s, pause: {1}s,  window: {2}s, ints: {3}s, "
           "ad time compensation: {4}s,totalAdsDuration: {5}s, totalAdsDuration/windowLength: {6}",
        interval / SECOND, window.pause / SECOND, window.length / SECOND, window.ads / SECOND,
        compensation / SECOND, total / SECOND, Share(total, interval));
    // Ads are summed over the window, which can be longer than the interval, so the share may pass
    // 1 and is held at a ratio of 0.
    return std::max(1 - Share(total, interval), 0.0);
}

double GetRewardedAdPlayRatio(const PlayerAdHistory& history, int64_t length)
{
    const Window window(history, length, TimeEventType::REWARD);
    // No compensation here: a young session is measured against its own length, so 30 s of
    // rewarded ads in a 60 s session give 0.5.
    const int64_t interval = std::min(length, history.sessionDuration);
    if (interval == 0) {
        LogAds("CalculatePlayerAdScore - window length: 0s, RAPR: 0");
        return 0;
    }
    LogAds("CalculatePlayerAdScore - RAPR: interval: {0}s, pause: {1}s,  window: {2}s, rvs: {3}s",
        interval / SECOND, window.pause / SECOND, window.length / SECOND, window.ads / SECOND);
    return std::max(1 - Share(window.ads, interval), 0.0);
}

double GetLoadedAdRelativeValue(const PlayerAdHistory& history, double bid, float relativeWeight)
{
    const float average = Maths::Divide(
        history.interstitialsRevenue, static_cast<float>(history.interstitialsWatched));
    // Without an average there is nothing to divide by, and the ad gets the full ratio.
    if (average == 0) {
        return 1;
    }
    LogAds("CalculatePlayerAdScore - LARV: total int impressions watched: {0}, total int "
           "impressions revenue: {1}, ad bid: {2}, average ad revenue: {3},  relative weight: {4}",
        history.interstitialsWatched, history.interstitialsRevenue, bid, average, relativeWeight);
    // An average of 0.01, a bid of 0.004 and a relative weight of 2 give 0.8; a bid of 0.005 or
    // more gives the cap of 1.
    return std::min(bid / average * relativeWeight, 1.0);
}

} // namespace

std::optional<double> CalculatePlayerAdScore(const VXGameSettings::AdsPlayerAdScore& settings,
    double loadedAdRevenue, const PlayerAdHistory& history)
{
    // Weights are divided by their sum, so the settings need not make them add up to 1.
    float weightsSum = 0;
    for (const auto& coefficient : settings.coefficients) {
        weightsSum += coefficient.weight;
    }

    double total = 0;
    for (const auto& coefficient : settings.coefficients) {
        const auto metric = ParseEnum<AdScoreMetric>(Strings::ToUpper(coefficient.metric));
        // One unknown metric voids the whole score. An empty list never gets here and scores 0,
        // which is a score and not a missing one.
        if (!metric || weightsSum == 0) {
            return std::nullopt;
        }
        double ratio = 0;
        switch (*metric) {
        case AdScoreMetric::APR:
            ratio =
                GetAdPlayRatio(history, coefficient.timeInterval, settings.maxAdTimeCompensationMs);
            break;
        case AdScoreMetric::RAPR:
            ratio = GetRewardedAdPlayRatio(history, coefficient.timeInterval);
            break;
        case AdScoreMetric::LARV:
            ratio = GetLoadedAdRelativeValue(history, loadedAdRevenue, coefficient.relativeWeight);
            break;
        }
        // Each part is rounded to two decimals before the sum, so three equal weights with full
        // ratios give 0.33 each and 0.99 in all.
        const double score = std::round(ratio * (coefficient.weight / weightsSum) * 100) / 100;
        LogAds("CalculatePlayerAdScore - Metric: {0}, ratio: {1}, score: {2}", coefficient.metric,
            ratio, score);
        total += score;
    }
    return total;
}

} // namespace VXAds::PlayerAdScoreCalculator
