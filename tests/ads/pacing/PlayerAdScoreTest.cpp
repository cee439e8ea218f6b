/*
 * Runs the ad score calculator over a table of coefficients, histories and loaded revenues. A row
 * gives the score it expects, or none where the calculator has to refuse. One shared history with
 * ads and a pause serves most rows, so its times decide several results at once.
 */
#include "ads/pacing/PlayerAdScoreCalculator.h"
#include "support/EngineTest.h"

using namespace VXAds;
using VXCore::TimeEventType;

namespace {

using PlayerAdScore = EngineTest;

TEST_F(PlayerAdScore, FollowsTheTimeInAdsAndTheValueOfTheLoadedOne)
{
    constexpr int64_t NOW = 10'000'000;
    constexpr int64_t WINDOW = 600'000;
    // The pause stretches the window back over half of the first interstitial.
    const VXCore::TimeEvent timeline[] {
        { NOW - 760'000, NOW - 640'000, TimeEventType::INTERSTITIAL },
        { NOW - 500'000, NOW - 400'000, TimeEventType::PAUSE },
        { NOW - 300'000, NOW - 150'000, TimeEventType::REWARD },
    };
    const PlayerAdHistory seasoned { NOW, 900'000, timeline, 4, 2 };
    const auto metric = [](std::string name, float weight = 1) {
        return VXGameSettings::AdsScoreCoeficient { std::move(name), weight, 1, WINDOW };
    };
    // For the shared history, APR gives 1 - 60/600 = 0.9 and RAPR 1 - 150/600 = 0.75, and metric
    // names match in either case. Weights average the parts and the result keeps two decimals: (3
    // x 0.75 + 1 x 1) / 4 = 0.8125 becomes 0.81. No coefficients at all score 0, while a total
    // weight of zero or an unknown metric gives no score.
    const struct {
        std::vector<VXGameSettings::AdsScoreCoeficient> coefficients;
        PlayerAdHistory history;
        double loadedRevenue;
        std::optional<double> score;
    } cases[] {
        { { metric("APR") }, { NOW, 0 }, 0, 0 },
        { { metric("APR") }, { NOW, 90'000 }, 0, 0.5 },
        { { metric("APR") }, seasoned, 0, 0.9 },
        { { metric("rapr") }, seasoned, 0, 0.75 },
        { { metric("RAPR") }, { NOW, 0 }, 0, 0 },
        { { metric("LARV") }, seasoned, 0.0625, 0.13 },
        { { metric("LARV") }, seasoned, 1, 1 },
        { { metric("LARV") }, { NOW, 0, {}, 3, 0 }, 0, 1 },
        { { metric("RAPR", 3), metric("LARV") }, seasoned, 1, 0.81 },
        { {}, seasoned, 0, 0 },
        { { metric("APR", 0) }, seasoned, 0, std::nullopt },
        { { metric("unknown") }, seasoned, 0, std::nullopt },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        const auto score = PlayerAdScoreCalculator::CalculatePlayerAdScore(
            { .coefficients = row.coefficients }, row.loadedRevenue, row.history);
        // No expected score is negative, so -1 can stand for a missing one and a refusal cannot
        // pass for a score of 0.
        EXPECT_NEAR(score.value_or(-1), row.score.value_or(-1), 1e-9);
    }
}

} // namespace
