#pragma once

#include "ads/events/ImpressionData.h"
#include "platform/services/AdMediation.h"

namespace VXAds {

/// The record of one ad of an ad unit, from the start of its load until it has been shown. Times
/// are epoch milliseconds.
class MAXImpressionDataWrapper {
public:
    enum class Report { LOADED, PAID, ERROR };

    /// "interstitial", "reward" or "banner" for the service's name of a format.
    static OptionalText GetAdFormatStandard(std::string_view format);

    void StartLoad();
    /// Gives the record a new unique id.
    void AdLoaded(const platform::AdInfo& info);
    void AdPaid(const platform::AdInfo& info) { m_impressionData = info; }
    /// Time in the background does not count as loading.
    void OnApplicationPause(bool paused);
    void SetAdLocation(std::string location) { m_adImpressionLocation = std::move(location); }
    void SetCompetitorImpressionData(const CoreCompetitorImpressionData& data)
    {
        m_competitorImpressionData = data;
    }

    bool IsLoading() const { return m_loading; }
    bool IsLoaded() const { return m_impressionData.has_value(); }
    const std::optional<platform::AdInfo>& GetImpressionData() const { return m_impressionData; }
    const std::string& GetAdUniqueID() const { return m_adUniqueId; }
    std::optional<double> GetRevenue() const;
    std::optional<int64_t> GetLoadDuration() const;
    std::string GetJsonRepresentation() const;
    /// The auction that the ad won; without one, an auction of this ad alone.
    CoreCompetitorImpressionData GetCompetitorImpressionData() const;
    /// The auction that this ad won, or an error object when that is too long to send.
    std::string ReturnAllCompetitorsAuctionResultJson() const;
    /// None unless loaded.
    std::optional<CoreMediatorImpressionData> ToCoreImpressionData(AdFormat format) const;

    /// Sends "ad_impression_unified". A paid impression is uploaded at once.
    void SendCustomImpressionData(Report report) const;

private:
    std::optional<platform::AdInfo> m_impressionData;
    CoreCompetitorImpressionData m_competitorImpressionData;
    std::string m_adImpressionLocation;
    std::string m_adUniqueId;
    bool m_loading = false;
    int64_t m_loadStartTime = 0;
    int64_t m_loadedTime = 0;
    int64_t m_lastPauseTime = 0;
};

} // namespace VXAds
