#pragma once

#include "ads/providers/AdsProviderWaterfall.h"

namespace VXAnalytics {
class AdSchema;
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
    virtual void SetAdsEnabled(bool enabled) { m_adsEnabled = enabled; }

protected:
    enum class AdInteraction { SHOWN, CLICKED, REWARDED, SKIPPED, CLOSED, FAILED };

    static constexpr std::string_view NO_FILL = "NO_FILL";

    explicit AdSystemBase(AdFormat format);

    virtual void OnInitialised() = 0;

    std::string GetMediatorName() const;
    void SendOrlithAdEvent(AdInteraction interaction, int waterfallIndex = 0) const;
    void SendNoFillEvent(std::string_view systemCause, std::string_view mediatorCause) const;
    /// Tells the game as well as analytics why a request got no ad.
    void SetRejectionCause(std::string_view systemCause, std::string_view mediatorCause) const;

    bool m_initialised = false;
    bool m_adsEnabled = true;
    Ref<AdsInterface> m_delegate;
    AdsProviderWaterfall m_providersWaterfall;
    Ref<AdsProviderBase> m_currentProviderInUse;
    std::string m_currentAdLocation;

private:
    std::unique_ptr<VXAnalytics::AdSchema> GetNewAdSchema() const;
    void SetAdUniqueIDToSchema(VXAnalytics::AdSchema& schema) const;

    AdFormat m_format;
};

} // namespace VXAds
