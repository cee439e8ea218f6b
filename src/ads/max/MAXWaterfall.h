#pragma once

#include "ads/max/MAXImpressionDataWrapper.h"
#include "core/json/JsonValue.h"
#include "settings/adapters/MediationAdapters.h"

#include <memory>
#include <vector>

namespace VXAds {

/// Shared, since the ad on screen keeps its record when its unit moves on or leaves the settings.
using ImpressionRecord = std::shared_ptr<MAXImpressionDataWrapper>;

inline ImpressionRecord NewImpressionRecord()
{
    return std::make_shared<MAXImpressionDataWrapper>();
}

struct MaxWaterfallStatusData {
    std::string adUnitId;
    /// Its place in the settings' list.
    int originalIndex = 0;
    ImpressionRecord impressionData;
};

/// How the ad units of a format are chosen from the settings, and which of them wins.
struct MAXAdProviderUtils {
    /// The enabled units of the settings, up to `waterfallCount` of them; a unit that stays keeps
    /// its record.
    static std::vector<MaxWaterfallStatusData> GetUpdatedWaterfallData(
        const std::vector<VXGameSettings::AdsMAXPlatformAdUnit>& waterfallSettings,
        size_t waterfallCount, bool enableShuffle,
        const std::vector<MaxWaterfallStatusData>& currentWaterfall);
    /// The unit whose loaded ad pays most; -1 while none is loaded.
    static int GetBestWaterfallIndex(const std::vector<MaxWaterfallStatusData>& waterfallData);
};

/// The ad units of one format, taken from the settings. They all load side by side, and the best is
/// the one whose loaded ad pays most.
class MAXWaterfall {
public:
    explicit MAXWaterfall(AdFormat format) : m_format(format) { }

    /// Reads the settings again. A unit that stays keeps its record.
    void UpdateWaterfallData();
    void UpdateBestWaterfallIndex();
    /// Gives that unit, if it is listed, an empty record.
    void ClearWaterfallIndex(std::string_view adUnitId);

    const std::vector<MaxWaterfallStatusData>& GetUnits() const { return m_waterfallData; }
    /// -1 for a unit that is not listed.
    int IndexOf(std::string_view adUnitId) const;
    /// -1 while none is loaded.
    int BestWaterfallIndex() const { return m_bestWaterfallIndex; }
    /// Null while none is loaded. The pointer holds until the settings are read again.
    const MaxWaterfallStatusData* GetBest() const;
    /// The best unit's record, or an empty one.
    ImpressionRecord PendingImpressionData() const;
    /// A copy of the units, for crash reports.
    std::vector<MaxWaterfallStatusData> GetWaterfallStatus() const;

private:
    AdFormat m_format;
    std::vector<MaxWaterfallStatusData> m_waterfallData;
    int m_bestWaterfallIndex = -1;
};

} // namespace VXAds
