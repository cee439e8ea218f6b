#pragma once

#include "ads/providers/AdsProviderBase.h"

namespace VXAds {

/// The providers that may serve one format, and the auction between them: the one whose loaded ad
/// pays most wins, and of equals the one added first. A subclass says which of a provider's ads
/// takes part.
class AdsProviderWaterfallBase {
public:
    virtual ~AdsProviderWaterfallBase() = default;

    /// Unless it is missing, or one of that name is there.
    void AddProviderToTheWaterfall(Ref<AdsProviderBase> provider);
    bool IsProviderInTheWaterfall(std::string_view name) const;
    const ProviderList& GetListOfProviders() const { return m_listOfProviders; }

    /// Holds the auction and tells the winner what the others bid. A lone provider always wins; of
    /// several, none does while none has an ad.
    Ref<AdsProviderBase> GetWinningProviderToUse() const;
    Ref<AdsProviderBase> GetCurrentProviderInUse() const { return GetWinningProviderToUse(); }

    static CoreCompetitorImpressionData GetCompetitorData(std::optional<double> competitorBestBid,
        std::string competitorName, std::string allCompetitorsJson);
    /// The settings' limit on the length of the competitors' JSON.
    static int64_t GetMediatorJsonMaxCount();
    /// Each provider's loaded ad under its name; empty when there is none.
    std::string GetAllCompetitorsJson() const;

protected:
    virtual void SetCompetitorData(const CoreCompetitorImpressionData& competitorData,
        AdsProviderBase& selectedProvider) const = 0;
    /// The provider's ad of this format that would be shown now, if it has one loaded.
    virtual std::optional<CoreMediatorImpressionData> GetCoreImpressionData(
        const AdsProviderBase& provider) const = 0;
    virtual std::string_view GetWaterfallTypeNameForDebugLogs() const = 0;

private:
    struct Bid {
        Ref<AdsProviderBase> provider;
        std::optional<double> revenue;

        std::string GetName() const { return provider ? provider->GetProviderName() : ""; }
        std::string GetRevenueText() const;
    };

    Bid FindBestBid(Ref<AdsProviderBase> excluded) const;
    void TellWinner(Ref<AdsProviderBase> winner, const Bid& runnerUp) const;

    ProviderList m_listOfProviders;
};

/// The waterfall of one format: which of a provider's ads it weighs, and how it tells the winner of
/// the others' bids.
template <auto GET_IMPRESSION_DATA, auto SET_COMPETITOR_DATA, const char* TYPE_NAME>
class AdsProviderFormatWaterfall final : public AdsProviderWaterfallBase {
    void SetCompetitorData(
        const CoreCompetitorImpressionData& data, AdsProviderBase& provider) const override
    {
        (provider.*SET_COMPETITOR_DATA)(data);
    }
    std::optional<CoreMediatorImpressionData> GetCoreImpressionData(
        const AdsProviderBase& provider) const override
    {
        return (provider.*GET_IMPRESSION_DATA)();
    }
    std::string_view GetWaterfallTypeNameForDebugLogs() const override { return TYPE_NAME; }
};

namespace internal {
inline constexpr char INTERSTITIAL_WATERFALL[] = "Interstitial";
inline constexpr char REWARDED_WATERFALL[] = "Reward";
inline constexpr char BANNERS_WATERFALL[] = "Banner";
inline constexpr char NATIVE_WATERFALL[] = "Native";
} // namespace internal

using AdsProviderInterstitialWaterfall =
    AdsProviderFormatWaterfall<&AdsProviderBase::GetCoreInterstitialImpressionData,
        &AdsProviderBase::SetCompetitorDataInterstitial, internal::INTERSTITIAL_WATERFALL>;
using AdsProviderRewardedWaterfall =
    AdsProviderFormatWaterfall<&AdsProviderBase::GetCoreRewardImpressionData,
        &AdsProviderBase::SetCompetitorDataRewarded, internal::REWARDED_WATERFALL>;
using AdsProviderBannersWaterfall =
    AdsProviderFormatWaterfall<&AdsProviderBase::GetCoreBannerImpressionData,
        &AdsProviderBase::SetCompetitorDataBanner, internal::BANNERS_WATERFALL>;
using AdsProviderNativeWaterfall =
    AdsProviderFormatWaterfall<&AdsProviderBase::GetCoreNativeImpressionData,
        &AdsProviderBase::SetCompetitorDataNative, internal::NATIVE_WATERFALL>;

} // namespace VXAds
