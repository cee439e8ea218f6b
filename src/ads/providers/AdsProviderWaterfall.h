#pragma once

#include "ads/providers/AdsProviderBase.h"

namespace VXAds {

/// The providers that may serve one format, and the auction between them: the one whose loaded ad
/// pays most wins, and of equals the one added first.
class AdsProviderWaterfall {
public:
    explicit AdsProviderWaterfall(AdFormat format) : m_format(format) { }

    /// Unless it is missing, or one of that name is there.
    void AddProviderToTheWaterfall(Ref<AdsProviderBase> provider);
    bool IsProviderInTheWaterfall(std::string_view name) const;
    const ProviderList& GetListOfProviders() const { return m_listOfProviders; }

    /// Holds the auction and tells the winner what the others bid. A lone provider always wins; of
    /// several, none does while none has an ad.
    Ref<AdsProviderBase> GetWinningProviderToUse() const;
    /// Each provider's loaded ad under its name; empty when there is none.
    std::string GetAllCompetitorsJson() const;

private:
    struct Bid {
        Ref<AdsProviderBase> provider;
        std::optional<double> revenue;

        std::string GetName() const { return provider ? provider->GetProviderName() : ""; }
        std::string GetRevenueText() const;
    };

    Bid FindBestBid(Ref<AdsProviderBase> excluded) const;
    void SetCompetitorData(Ref<AdsProviderBase> winner, const Bid& runnerUp) const;

    AdFormat m_format;
    ProviderList m_listOfProviders;
};

} // namespace VXAds
