/*
 * Puts the MAX service behind the common provider interface, with one optional member for each
 * format. Init prepares and starts the service, and its Started callback fills the members for the
 * formats dealt to this provider. Requests then go to the member of their format, and an empty
 * member means there is nothing to do or to report. Impression and waterfall data are read from
 * the records that those members keep, and competitor data is written to the record of the
 * format's present ad.
 */
#include "ads/max/AdsProviderMAX.h"

#include "ads/shared/AdsContext.h"
#include "analytics/consent/StoredConsent.h"
#include "platform/phone/DeviceFacts.h"
#include "platform/services/AttributionService.h"
#include "platform/services/ServiceSettings.h"

#include <fmt/core.h>

using VXCore::Hashtable;

namespace VXAds {
namespace {

constexpr float BANNER_HEIGHT_DP = 65;
constexpr float LONG_SCREEN_DEVICES_HEIGHT_DP = 110;
constexpr float STANDARD_SCREEN_DPI = 160;

// Without a stored answer the service is told nothing, which keeps a player who has not answered
// apart from one who refused. Both log consented as false, and only the answered value tells them
// apart.
void PassStoredConsent()
{
    const std::optional<bool> answer = VXGDPR::FindStoredConsent();
    LogAds("MAX - Set Consent, answered: {0}, consented: {1}", answer.has_value(),
        answer.value_or(false));
    if (answer) {
        platform::Get().Ads().SetHasUserConsent(*answer);
    }
}

// Takes any of the three optional format members. An empty one gives an empty list, so its format
// still has an entry in the status data, with nothing in it.
std::vector<MaxWaterfallStatusData> StatusOf(const auto& provider)
{
    return provider ? provider->GetWaterfall().GetWaterfallStatus()
                    : std::vector<MaxWaterfallStatusData>();
}

} // namespace

void AdsProviderMAX::Init(Ref<SceneObject>)
{
    // The exchange returns the old value: false on the first call, which goes on, and true on a
    // repeat, which leaves before it can subscribe to Started a second time.
    if (std::exchange(m_isInitialised, true)) {
        return;
    }
    LogAds("AdsProviderMax Init");
    platform::AdMediation& service = platform::Get().Ads();
    // Subscribed ahead of Initialise, so a start that is announced during that call is not missed.
    service.Started.Subscribe(this, &AdsProviderMAX::OnStarted);
    if (const std::string userId = platform::Get().Attribution().GetUserId(); !userId.empty()) {
        LogAds("AdsProviderMAX - setting user Id: {0}", userId);
        service.SetUserId(userId);
    }
    // The consent form has had its turn before any provider exists to hear of the answer.
    PassStoredConsent();
    // The key, like the user id and the consent above, is handed over before Initialise, so the
    // service has them all when it starts.
    service.SetSdkKey(platform::Get().Services().adMediationKey);
    service.Initialise();
}

void AdsProviderMAX::OnStarted(const platform::MediationConfiguration&)
{
    // A second announcement would emplace the members again, which destroys the providers in use
    // together with their records.
    if (std::exchange(m_initCompleted, true)) {
        return;
    }
    const platform::AdMediation& service = platform::Get().Ads();
    std::string networks = "Available networks: ";
    for (const platform::MediatedNetwork& network : service.GetNetworks()) {
        networks += FormatText("\n{0}: Adapter {1}, SDK: {2}", network.name, network.adapterVersion,
            network.sdkVersion);
    }
    LogAds("MAX mediator was initialised, version: {0}, {1}", service.GetVersion(), networks);

    // Emplacing constructs the provider on the spot, and a constructor may turn to the service at
    // once, as the banners one does to create its banners. So none is built before the service has
    // started.
    if (IsProvidingInterstitials()) {
        m_interstitialsProvider.emplace();
    }
    if (IsProvidingRewardVideo()) {
        m_rewardVideosProvider.emplace();
    }
    if (IsProvidingBanner()) {
        m_bannersProvider.emplace();
    }
}

void AdsProviderMAX::OnApplicationPause(bool paused)
{
    if (m_interstitialsProvider) {
        m_interstitialsProvider->OnApplicationPause(paused);
    }
    if (m_rewardVideosProvider) {
        m_rewardVideosProvider->OnApplicationPause(paused);
    }
}

void AdsProviderMAX::SetConsent(bool)
{
    PassStoredConsent();
}

bool AdsProviderMAX::IsInterstitialReady() const
{
    const bool ready = m_interstitialsProvider && m_interstitialsProvider->IsAdReady();
    LogAds("MAX - IsInterstitialReady() initialised: {0}, ready: {1}", m_initCompleted, ready);
    return ready;
}

void AdsProviderMAX::ShowInterstitial(Text location, const Callback& showCalled)
{
    LogAds("MAX - ShowInterstitial() location: {0}", location);
    // With no ad ready the request ends without showCalled, so a caller learns from the callback
    // that a show was really asked for. Here it comes after the show.
    if (IsInterstitialReady()) {
        m_interstitialsProvider->ShowAd(location);
        CallIfSet(showCalled);
    }
}

void AdsProviderMAX::ClearInterstitial()
{
    if (m_interstitialsProvider) {
        m_interstitialsProvider->ClearCurrentAd();
    }
}

bool AdsProviderMAX::IsRewardedVideoAvailable(Text) const
{
    const bool ready = m_rewardVideosProvider && m_rewardVideosProvider->IsAdReady();
    LogAds("MAX - IsRewardedVideoReady() initialised: {0}, ready: {1}", m_initCompleted, ready);
    return ready;
}

void AdsProviderMAX::ShowRewardedVideo(Text location, const Callback& showCalled)
{
    LogAds("MAX - ShowRewardedVideo() location: {0}", location);
    if (IsRewardedVideoAvailable(location)) {
        // The callback runs before the show, the other way round from interstitials, so its work
        // is done before any event that the show sets off.
        CallIfSet(showCalled);
        m_rewardVideosProvider->ShowAd(location);
    }
}

void AdsProviderMAX::LoadBanner()
{
    if (m_bannersProvider) {
        m_bannersProvider->ShowAds();
    }
}

void AdsProviderMAX::DestroyBanner()
{
    if (m_bannersProvider) {
        m_bannersProvider->StopAds();
    }
}

void AdsProviderMAX::SetBannersVisible(bool visible)
{
    if (m_bannersProvider) {
        m_bannersProvider->SetBannersVisible(visible);
    }
}

void AdsProviderMAX::SetBannerPosition(BannerPosition position)
{
    if (m_bannersProvider) {
        m_bannersProvider->SetBannerPosition(position);
    }
}

// Turns density-independent points into pixels and rounds up to a multiple of ten. At 400 dpi a
// phone gives 400 / 160 * 65 = 162.5, a tenth of that is 16.25, which rounds up to 17, so the
// result is 170. A tablet at the same density gives 275 and so 280. It needs no banner to be
// loaded.
float AdsProviderMAX::GetBannerHeight() const
{
    const platform::DeviceFacts& device = platform::Get().Device();
    const float points =
        device.Describe().isTablet ? LONG_SCREEN_DEVICES_HEIGHT_DP : BANNER_HEIGHT_DP;
    return std::ceil(device.GetDpi() / STANDARD_SCREEN_DPI * points * 0.1f) * 10;
}

ImpressionRecord AdsProviderMAX::PendingIntImpressionData() const
{
    // Null means that the format has no provider here, and whoever asks must test for it before
    // use, as Describe and AttachCompetitors do.
    return m_interstitialsProvider ? m_interstitialsProvider->GetWaterfall().PendingImpressionData()
                                   : nullptr;
}

ImpressionRecord AdsProviderMAX::PendingRVImpressionData() const
{
    return m_rewardVideosProvider ? m_rewardVideosProvider->GetWaterfall().PendingImpressionData()
                                  : nullptr;
}

ImpressionRecord AdsProviderMAX::CurrentBannerImpressionData() const
{
    return m_bannersProvider ? m_bannersProvider->CurrentImpressionData() : nullptr;
}

namespace {

// A null record becomes an empty result. With a record the result is whatever its own conversion
// gives, which is optional too.
AdsProviderBase::ImpressionData Describe(const ImpressionRecord& record, AdFormat format)
{
    return record ? record->ToCoreImpressionData(format) : std::nullopt;
}

// With no record the data is dropped, not kept for a later ad, so it has to be set while the ad it
// belongs to is the pending or current one.
void AttachCompetitors(const ImpressionRecord& record, const CoreCompetitorImpressionData& data)
{
    if (record) {
        record->SetCompetitorImpressionData(data);
    }
}

} // namespace

AdsProviderBase::ImpressionData AdsProviderMAX::GetCoreInterstitialImpressionData() const
{
    return Describe(PendingIntImpressionData(), AdFormat::INTERSTITIAL);
}

AdsProviderBase::ImpressionData AdsProviderMAX::GetCoreRewardImpressionData() const
{
    return Describe(PendingRVImpressionData(), AdFormat::REWARD);
}

AdsProviderBase::ImpressionData AdsProviderMAX::GetCoreBannerImpressionData() const
{
    return Describe(CurrentBannerImpressionData(), AdFormat::BANNER);
}

void AdsProviderMAX::SetCompetitorDataInterstitial(const CoreCompetitorImpressionData& data)
{
    AttachCompetitors(PendingIntImpressionData(), data);
}

void AdsProviderMAX::SetCompetitorDataRewarded(const CoreCompetitorImpressionData& data)
{
    AttachCompetitors(PendingRVImpressionData(), data);
}

void AdsProviderMAX::SetCompetitorDataBanner(const CoreCompetitorImpressionData& data)
{
    AttachCompetitors(CurrentBannerImpressionData(), data);
}

// Speaks for interstitials alone, whatever the other formats have loaded; -1 when that provider
// does not exist.
int AdsProviderMAX::GetWaterfallIndex() const
{
    return m_interstitialsProvider ? m_interstitialsProvider->GetWaterfall().BestWaterfallIndex()
                                   : -1;
}

Hashtable AdsProviderMAX::GetWaterfallStatusData() const
{
    return {
        { "banner", WaterFallStatusFromListToHashTable(StatusOf(m_bannersProvider)) },
        { "interstitial", WaterFallStatusFromListToHashTable(StatusOf(m_interstitialsProvider)) },
        { "reward", WaterFallStatusFromListToHashTable(StatusOf(m_rewardVideosProvider)) },
    };
}

Hashtable AdsProviderMAX::GetWaterfallTable(const MaxWaterfallStatusData& unit)
{
    const MAXImpressionDataWrapper& record = *unit.impressionData;
    Hashtable table {
        { "AD unit ID", unit.adUnitId },
        { "Is Loaded", record.IsLoaded() },
        { "Waterfall settings index", unit.originalIndex },
    };
    // The network fields need the ad's info, so a unit whose record has none gets a table of three
    // entries instead of six.
    if (const auto& info = record.GetImpressionData()) {
        table["AD Network"] = info->networkName;
        table["AD Revenue"] = info->revenue;
        table["AD unique ID"] = record.GetAdUniqueID();
    }
    return table;
}

Hashtable AdsProviderMAX::WaterFallStatusFromListToHashTable(
    const std::vector<MaxWaterfallStatusData>& list)
{
    Hashtable table;
    int number = 0;
    for (const MaxWaterfallStatusData& unit : list) {
        // The running number starts at 1 and follows the list, while the index is the unit's place
        // in the settings. A first unit with original index 3 gets the key "1. waterfall - index:
        // 3". The number also keeps keys apart if two units share an index, where the later table
        // would otherwise replace the earlier.
        table[fmt::format("{}. waterfall - index: {}", ++number, unit.originalIndex)] =
            GetWaterfallTable(unit);
    }
    return table;
}

} // namespace VXAds
