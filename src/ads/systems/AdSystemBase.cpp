/*
 * Holds what the ad systems of the different formats do alike. Initialise stores the game's
 * interface, lets the subclass fill its waterfall through AddToWaterfall, and only then calls
 * OnInitialised. The reports to analytics are built from the current provider and location, so a
 * subclass has to set both before it sends one. Without a provider the mediator's name is empty
 * and no ad id is set.
 */
#include "ads/systems/AdSystemBase.h"

#include "ads/events/AdEvents.h"
#include "ads/shared/AdsContext.h"
#include "analytics/schemas/AdSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/security/Encryption.h"
#include "core/security/Guid.h"
#include "core/time/TimeUtils.h"

using namespace VXAnalytics;
using namespace VXCore;

namespace VXAds {
namespace {

struct FormatRow {
    AdFormat format;
    std::string_view systemName;
    const char* adUnitType;
};

constexpr FormatRow FORMATS[] {
    { AdFormat::INTERSTITIAL, "Interstitials", "interstitial" },
    { AdFormat::REWARD, "Reward Videos", "reward" },
    { AdFormat::BANNER, "Banners", "banner" },
    { AdFormat::NATIVE, "Native", "native" },
};

/// By `AdInteraction`.
constexpr void (AdSchema::* INTERACTION_SETTERS[])() {
    &AdSchema::SetInteractionShown,
    &AdSchema::SetInteractionClicked,
    &AdSchema::SetInteractionRewarded,
    &AdSchema::SetInteractionSkipped,
    &AdSchema::SetInteractionClosed,
    &AdSchema::SetInteractionFailed,
};

const FormatRow& RowOf(AdFormat format)
{
    // Expects a format that has a row in FORMATS, as the result of the search is dereferenced as
    // it stands.
    return *std::ranges::find(FORMATS, format, &FormatRow::format);
}

} // namespace

AdSystemBase::AdSystemBase(AdFormat format) : m_format(format) { }

std::string AdSystemBase::GenerateUniqueAdId(std::string_view adId)
{
    // Unique by the id that it is made with, which draws nothing from the game's chance.
    return Encryption::CalculateMD5Hash(
        FormatText("{0}{1}{2}", adId, TimeUtils::GetEpochTimeMills(), Guid::NewGuid()));
}

std::string_view AdSystemBase::SystemName() const
{
    return RowOf(m_format).systemName;
}

std::vector<std::string> AdSystemBase::GetProvidersWaterfall() const
{
    const auto ads = GetAdsSettings();
    // The names are copied, because the list belongs to the settings snapshot, which this function
    // lets go of on return.
    return ads ? GetWaterfallFromAdsPlacementProvider(ads->placementProviderWaterfall)
               : std::vector<std::string>();
}

void AdSystemBase::Initialise(const ProviderList& providers, Ref<AdsInterface> adsInterface)
{
    m_delegate = adsInterface;
    InitialiseProviders(providers);
    // Set before OnInitialised, whose steps may depend on it: the banners' LoadBanner returns at
    // once while it is false.
    m_initialised = true;
    OnInitialised();
}

const ProviderList& AdSystemBase::GetWaterfallProviders() const
{
    // Static, so that a reference to an empty list can be returned when there is no waterfall yet.
    static const ProviderList NONE;
    return m_providersWaterfall ? m_providersWaterfall->GetListOfProviders() : NONE;
}

Ref<AdsProviderBase> AdSystemBase::GetWinningProviderToUse() const
{
    return m_providersWaterfall ? m_providersWaterfall->GetWinningProviderToUse() : nullptr;
}

void AdSystemBase::OnAdStarted() const
{
    AdEvents::SendAdStartedShowEvent();
}

std::string AdSystemBase::GetMediatorName() const
{
    return m_currentProviderInUse ? m_currentProviderInUse->GetProviderName() : "";
}

std::unique_ptr<AdSchema> AdSystemBase::GetNewAdSchema() const
{
    switch (m_format) {
    case AdFormat::INTERSTITIAL:
        return std::make_unique<AdInterstitialSchema>(GetMediatorName(), m_currentAdLocation);
    case AdFormat::REWARD:
        return std::make_unique<AdRewardSchema>(GetMediatorName(), m_currentAdLocation);
    case AdFormat::BANNER:
    case AdFormat::MREC:
        return std::make_unique<AdBannerSchema>(GetMediatorName());
    case AdFormat::NATIVE:
        // Leaves the switch for the return below it, so that every path yields a schema. Only the
        // interstitial and reward schemas carry the location.
        break;
    }
    return std::make_unique<AdNativeSchema>(GetMediatorName());
}

// Only interstitials and rewards get the id of the loaded ad. For other formats, or with no ad
// loaded, the schema is left as it is.
void AdSystemBase::SetAdUniqueIDToSchema(AdSchema& schema) const
{
    if (!m_currentProviderInUse) {
        return;
    }
    std::optional<CoreMediatorImpressionData> ad;
    if (m_format == AdFormat::INTERSTITIAL) {
        ad = m_currentProviderInUse->GetCoreInterstitialImpressionData();
    } else if (m_format == AdFormat::REWARD) {
        ad = m_currentProviderInUse->GetCoreRewardImpressionData();
    }
    if (ad) {
        schema.SetAdUniqueID(ad->adUnitIdentifier);
    }
}

void AdSystemBase::SendOrlithAdEvent(AdInteraction interaction, int waterfallIndex) const
{
    const std::unique_ptr<AdSchema> schema = GetNewAdSchema();
    SetAdUniqueIDToSchema(*schema);
    schema->SetImpressionsCount(Vexmoor::GetInt("impressions_count", 0));
    // The interaction's value is the index, so the table and the enum must keep the same order:
    // CLOSED is 4 and picks the fifth entry, SetInteractionClosed.
    std::invoke(INTERACTION_SETTERS[static_cast<int>(interaction)], *schema);
    schema->SetStackCount(waterfallIndex);
    Zuvadiri::Analytics()->AddEvent(*schema);
}

void AdSystemBase::SendNoFillEvent(
    std::string_view systemCause, std::string_view mediatorCause) const
{
    Zuvadiri::Analytics()->AddEvent(AdNoFillSchema(std::string(RowOf(m_format).adUnitType),
        std::string(systemCause), std::string(mediatorCause), m_currentAdLocation));
}

void AdSystemBase::SetRejectionCause(
    std::string_view systemCause, std::string_view mediatorCause) const
{
    // The game hears the system's cause alone; the mediator's goes only to analytics.
    AdEvents::SendAdDisplayFailedRejectionCauseEvent(
        RowOf(m_format).adUnitType, std::string(systemCause));
    SendNoFillEvent(systemCause, mediatorCause);
}

} // namespace VXAds
