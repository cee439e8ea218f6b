#pragma once

#include "core/stats/SessionClock.h"
#include "settings/adapters/AdsAdapter.h"

#include <optional>
#include <span>

namespace VXAds {

/// The shares of recent time that did not go to interstitials and to rewarded videos, and what the
/// loaded interstitial pays against the player's average.
enum class AdScoreMetric { APR, RAPR, LARV };

/// What the score is worked out from. Times are in milliseconds.
struct PlayerAdHistory {
    /// Since 1970.
    int64_t now = 0;
    int64_t sessionDuration = 0;
    /// Oldest first.
    std::span<const VXCore::TimeEvent> timeline {};
    int interstitialsWatched = 0;
    float interstitialsRevenue = 0;
};

namespace PlayerAdScoreCalculator {

/// The weighted mean of the settings' metrics: the higher, the better a moment this is for an
/// interstitial. None when a metric is unknown, or there are some and their weights sum to 0.
std::optional<double> CalculatePlayerAdScore(const VXGameSettings::AdsPlayerAdScore& settings,
    double loadedAdRevenue, const PlayerAdHistory& history);

} // namespace PlayerAdScoreCalculator

} // namespace VXAds
