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

class AdsProviderInterstitialWaterfall final : public AdsProviderWaterfallBase {
    void SetCompetitorData(
        const CoreCompetitorImpressionData& data, AdsProviderBase& provider) const override
    {
        provider.SetCompetitorDataInterstitial(data);
    }
    std::optional<CoreMediatorImpressionData> GetCoreImpressionData(
        const AdsProviderBase& provider) const override
    {
        return provider.GetCoreInterstitialImpressionData();
    }
    std::string_view GetWaterfallTypeNameForDebugLogs() const override { return "Interstitial"; }
};

class AdsProviderRewardedWaterfall final : public AdsProviderWaterfallBase {
    void SetCompetitorData(
        const CoreCompetitorImpressionData& data, AdsProviderBase& provider) const override
    {
        provider.SetCompetitorDataRewarded(data);
    }
    std::optional<CoreMediatorImpressionData> GetCoreImpressionData(
        const AdsProviderBase& provider) const override
    {
        return provider.GetCoreRewardImpressionData();
    }
    std::string_view GetWaterfallTypeNameForDebugLogs() const override { return "Reward"; }
};

class AdsProviderBannersWaterfall final : public AdsProviderWaterfallBase {
    void SetCompetitorData(
        const CoreCompetitorImpressionData& data, AdsProviderBase& provider) const override
    {
        provider.SetCompetitorDataBanner(data);
    }
    std::optional<CoreMediatorImpressionData> GetCoreImpressionData(
        const AdsProviderBase& provider) const override
    {
        return provider.GetCoreBannerImpressionData();
    }
    std::string_view GetWaterfallTypeNameForDebugLogs() const override { return "Banner"; }
};

class AdsProviderNativeWaterfall final : public AdsProviderWaterfallBase {
    void SetCompetitorData(
        const CoreCompetitorImpressionData& data, AdsProviderBase& provider) const override
    {
        provider.SetCompetitorDataNative(data);
    }
    std::optional<CoreMediatorImpressionData> GetCoreImpressionData(
        const AdsProviderBase& provider) const override
    {
        return provider.GetCoreNativeImpressionData();
    }
    std::string_view GetWaterfallTypeNameForDebugLogs() const override { return "Native"; }
};

} // namespace VXAds
