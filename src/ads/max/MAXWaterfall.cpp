/*
 * Builds the list of ad units for one format from the settings and tracks the index of the one
 * whose loaded ad pays most. UpdateWaterfallData() rebuilds the list and picks again. When a
 * record changes in between, through a load or ClearWaterfallIndex(), the index stays as it was
 * until UpdateBestWaterfallIndex() is called.
 */
#include "ads/max/MAXWaterfall.h"

#include "ads/shared/AdsContext.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/lists/ListExtensions.h"
#include "settings/adapters/GameSettings.h"

using namespace VXCore;
using namespace VXGameSettings;

namespace VXAds {
namespace {

// The member pointer picks one format's list out of the platform's settings, so the same code
// serves all the rows.
struct FormatRow {
    std::vector<AdsMAXPlatformAdUnit> AdsMAXWaterfallPlatform::* units;
    std::string_view nextIndex;
};

/// By `AdFormat`.
constexpr FormatRow FORMATS[] {
    { &AdsMAXWaterfallPlatform::interstitial, "MAX - Interstitial next waterfall index: " },
    { &AdsMAXWaterfallPlatform::reward, "MAX - Reward ad next waterfall index: " },
    { &AdsMAXWaterfallPlatform::banner, "MAX - Banner next waterfall index: " },
};

// The enum value is the row number, so the rows must keep the enum's order, and a new format used
// here needs a row of its own.
const FormatRow& RowOf(AdFormat format)
{
    return FORMATS[static_cast<int>(format)];
}

// SIZE_MAX stands for no limit. With multiple waterfalls off and the double system on,
// interstitials keep 2 units and the other formats 1.
size_t CountUnitsToKeep(AdFormat format, const GameSettings& settings)
{
    if (settings.adsMediatorMAX.waterfallData.enableMultipleWaterfalls) {
        return SIZE_MAX;
    }
    // The second of two interstitials has no time to load.
    const bool showsTwo =
        format == AdFormat::INTERSTITIAL && settings.ads.Interstitials().enableDoubleIntSystem;
    return showsTwo ? 2 : 1;
}

} // namespace

std::vector<MaxWaterfallStatusData> MAXAdProviderUtils::GetUpdatedWaterfallData(
    const std::vector<AdsMAXPlatformAdUnit>& waterfallSettings, size_t waterfallCount,
    bool enableShuffle, const std::vector<MaxWaterfallStatusData>& currentWaterfall)
{
    std::vector<MaxWaterfallStatusData> kept;
    // Only kept units count towards the limit. With a limit of 2 and the list A (disabled), B, C,
    // D, the result is B with original index 1 and C with 2.
    for (int i = 0; i < std::ssize(waterfallSettings) && kept.size() < waterfallCount; ++i) {
        const AdsMAXPlatformAdUnit& unit = waterfallSettings[i];
        if (unit.enabled && !unit.adUnit.empty()) {
            const auto known =
                std::ranges::find(currentWaterfall, unit.adUnit, &MaxWaterfallStatusData::adUnitId);
            kept.push_back({ unit.adUnit, i,
                known == currentWaterfall.end() ? NewImpressionRecord() : known->impressionData });
        }
    }
    // Shuffling after the cut changes the order of the kept units but not which ones are kept. The
    // order still matters, as it decides between units of equal revenue.
    if (enableShuffle) {
        ListExtensions::Shuffle(kept);
    }
    return kept;
}

int MAXAdProviderUtils::GetBestWaterfallIndex(
    const std::vector<MaxWaterfallStatusData>& waterfallData)
{
    int best = -1;
    std::optional<double> bestRevenue;
    for (int i = 0; i < std::ssize(waterfallData); ++i) {
        // An absent revenue compares below every present one.
        if (const auto revenue = waterfallData[i].impressionData->GetRevenue();
            revenue > bestRevenue) {
            best = i;
            bestRevenue = revenue;
        }
    }
    return best;
}

void MAXWaterfall::UpdateWaterfallData()
{
    // Without settings the present list is kept.
    if (const auto settings = Zuvadiri::GameSettings()->GetCoreSettings()) {
        const AdsMAXWaterfallData& data = settings->adsMediatorMAX.waterfallData;
        m_waterfallData = MAXAdProviderUtils::GetUpdatedWaterfallData(
            data.Android().*RowOf(m_format).units, CountUnitsToKeep(m_format, *settings),
            data.enableWaterfallsShuffle, m_waterfallData);
    }
    // Units may have moved or gone, so the old index could name another unit or lie past the end
    // of the list.
    UpdateBestWaterfallIndex();
}

void MAXWaterfall::UpdateBestWaterfallIndex()
{
    const int best = MAXAdProviderUtils::GetBestWaterfallIndex(m_waterfallData);
    // Stores the new index and logs it only when it differs from the old one.
    if (std::exchange(m_bestWaterfallIndex, best) != best) {
        LogAds("{0}{1}", RowOf(m_format).nextIndex, best);
    }
}

void MAXWaterfall::ClearWaterfallIndex(std::string_view adUnitId)
{
    if (const int index = IndexOf(adUnitId); index >= 0) {
        // The entry gets a new record instead of having the old one emptied, because the ad on
        // screen may still share the old one.
        m_waterfallData[index].impressionData = NewImpressionRecord();
    }
}

int MAXWaterfall::IndexOf(std::string_view adUnitId) const
{
    const auto found =
        std::ranges::find(m_waterfallData, adUnitId, &MaxWaterfallStatusData::adUnitId);
    return found == m_waterfallData.end() ? -1 : static_cast<int>(found - m_waterfallData.begin());
}

const MaxWaterfallStatusData* MAXWaterfall::GetBest() const
{
    return m_bestWaterfallIndex < 0 ? nullptr : &m_waterfallData[m_bestWaterfallIndex];
}

// The empty record is made anew on each call and does not belong to a unit, so anything written to
// it does not reach the list.
ImpressionRecord MAXWaterfall::PendingImpressionData() const
{
    return GetBest() ? GetBest()->impressionData : NewImpressionRecord();
}

// The entries are copied, but their records are still shared with the live list.
std::vector<MaxWaterfallStatusData> MAXWaterfall::GetWaterfallStatus() const
{
    return m_waterfallData;
}

} // namespace VXAds
