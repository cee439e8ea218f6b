#pragma once

#include "ads/providers/AdsProviderWaterfallBase.h"

#include <memory>

namespace VXAnalytics {
class AdSchema;
}

namespace VXGameSettings {
struct AdsPlacementProviderWaterfall;
}

namespace VXAds {

class AdsInterface;

/// What the systems of all four ad formats share: the format's providers, the location and the
/// provider of the latest request, and the reports to analytics.
class AdSystemBase : public Tracked {
public:
    static std::string GenerateUniqueAdId(std::string_view adId);

    std::string_view SystemName() const;
    /// The names of the providers that the settings list for this format.
    std::vector<std::string> GetProvidersWaterfall() const;

    /// Until then the system has no ads to give. `adsInterface` may be missing.
    void Initialise(const ProviderList& providers, Ref<AdsInterface> adsInterface);
    /// Once every service has started.
    virtual void CoreInitialisationCompleted() { }
    virtual void SetAdsEnabled(bool enabled) { m_adsEnabled = enabled; }

protected:
    enum class AdInteraction { SHOWN, CLICKED, REWARDED, SKIPPED, CLOSED, FAILED };

    static constexpr std::string_view NO_FILL = "NO_FILL";

    explicit AdSystemBase(AdFormat format);

    /// Puts the providers into the format's waterfall, made if need be, and deals them the format.
    virtual void InitialiseProviders(const ProviderList& providers) = 0;
    /// The names that the settings list for the format.
    virtual const std::vector<std::string>& GetWaterfallFromAdsPlacementProvider(
        const VXGameSettings::AdsPlacementProviderWaterfall& placementProviders) const = 0;
    /// Tells each provider of the waterfall that it is to serve the format.
    virtual void DealProviderAd() = 0;
    virtual void OnInitialised() = 0;

    template <std::derived_from<AdsProviderWaterfallBase> Waterfall>
    void AddToWaterfall(const ProviderList& providers)
    {
        if (!m_providersWaterfall) {
            m_providersWaterfall = std::make_unique<Waterfall>();
        }
        for (const Ref<AdsProviderBase>& provider : providers) {
            m_providersWaterfall->AddProviderToTheWaterfall(provider);
        }
        DealProviderAd();
    }
    /// Empty before the system is initialised.
    const ProviderList& GetWaterfallProviders() const;
    /// None before the system is initialised.
    Ref<AdsProviderBase> GetWinningProviderToUse() const;
    void OnAdStarted() const;

    std::string GetMediatorName() const;
    void SendOrlithAdEvent(AdInteraction interaction, int waterfallIndex = 0) const;
    void SendNoFillEvent(std::string_view systemCause, std::string_view mediatorCause) const;
    /// Tells the game as well as analytics why a request got no ad.
    void SetRejectionCause(std::string_view systemCause, std::string_view mediatorCause) const;

    bool m_initialised = false;
    bool m_adsEnabled = true;
    Ref<AdsInterface> m_delegate;
    std::unique_ptr<AdsProviderWaterfallBase> m_providersWaterfall;
    Ref<AdsProviderBase> m_currentProviderInUse;
    std::string m_currentAdLocation;

private:
    std::unique_ptr<VXAnalytics::AdSchema> GetNewAdSchema() const;
    void SetAdUniqueIDToSchema(VXAnalytics::AdSchema& schema) const;

    AdFormat m_format;
};

} // namespace VXAds
