#include "core/facade/Vexmoor.h"

#include "analytics/schemas/AdSchemas.h"
#include "core/behaviour/CoroutineHelper.h"
#include "core/facade/AdsAccess.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/facade/LocalisationAccess.h"
#include "core/facade/RatingAccess.h"
#include "core/facade/ZindleMarketAccess.h"
#include "core/logging/Debugger.h"
#include "core/stats/UseStatsManager.h"
#include "engine/base/Random.h"
#include "platform/phone/Reachability.h"

#include <fmt/core.h>

using VXCore::AudioClipReference;
using VXCore::CoroutineHelper;
using VXCore::Zuvadiri;

namespace {

/// The area or, having logged that it is not filled, one with no managers behind it.
template <class Access>
Access& Reach(Ref<Access> area)
{
    if (area) {
        return *area;
    }
    Debugger::Error(fmt::format("{} was used before start-up filled it", TypeName<Access>()));
    static auto* unfilled = new Access();
    return *unfilled;
}

Routine InvokeCoroutine(Callback action, float delay)
{
    co_await Seconds(delay);
    CallIfSet(action);
}

Routine InvokeRepeatingCoroutine(Callback action, float delay, float repeatRate, int repetitions)
{
    co_await Seconds(delay);
    for (int64_t calls = 0; repetitions <= 0 || calls < repetitions; ++calls) {
        CallIfSet(action);
        co_await Seconds(repeatRate);
    }
}

} // namespace

VXCore::CoreAccess& Vexmoor::Core()
{
    return Reach(Zuvadiri::Core());
}

const VXFirebase::ZindleGameSettings* Vexmoor::GetGameSettings()
{
    return Reach(Zuvadiri::ZindleGameSettings()).GetZindleGameSettings();
}

void Vexmoor::Save()
{
    Core().SaveBucketData();
}

int Vexmoor::GetInt(std::string_view bucketKey, int defaultValue, std::string_view subKey)
{
    return Core().GetInt(bucketKey, defaultValue, subKey);
}

int64_t Vexmoor::GetLong(std::string_view bucketKey, int64_t defaultValue, std::string_view subKey)
{
    return Core().GetLong(bucketKey, defaultValue, subKey);
}

bool Vexmoor::GetBool(std::string_view bucketKey, bool defaultValue, std::string_view subKey)
{
    return Core().GetBool(bucketKey, defaultValue, subKey);
}

float Vexmoor::GetFloat(std::string_view bucketKey, float defaultValue, std::string_view subKey)
{
    return Core().GetFloat(bucketKey, defaultValue, subKey);
}

std::string Vexmoor::GetString(
    std::string_view bucketKey, std::string_view defaultValue, std::string_view subKey)
{
    return Core().GetString(bucketKey, defaultValue, subKey);
}

void Vexmoor::SetInt(std::string_view bucketKey, int value, std::string_view subKey)
{
    Core().SetInt(bucketKey, value, subKey);
}

void Vexmoor::SetLong(std::string_view bucketKey, int64_t value, std::string_view subKey)
{
    Core().SetLong(bucketKey, value, subKey);
}

void Vexmoor::SetBool(std::string_view bucketKey, bool value, std::string_view subKey)
{
    Core().SetBool(bucketKey, value, subKey);
}

void Vexmoor::SetFloat(std::string_view bucketKey, float value, std::string_view subKey)
{
    Core().SetFloat(bucketKey, value, subKey);
}

void Vexmoor::SetString(std::string_view bucketKey, std::string_view value, std::string_view subKey)
{
    Core().SetString(bucketKey, value, subKey);
}

int Vexmoor::IncrementAndSetInt(
    std::string_view bucketKey, int defaultValue, std::string_view subKey, int increment)
{
    const int sum =
        Maths::Saturate<int>(int64_t { GetInt(bucketKey, defaultValue, subKey) } + increment);
    SetInt(bucketKey, sum, subKey);
    return sum;
}

void Vexmoor::ShowRewardAd(std::string_view location, Callback success, Callback fail)
{
    if (!platform::Get().Network().IsReachable()) {
        ShowPopUpInfo(std::move(fail));
        return;
    }
    Reach(Zuvadiri::Ads()).ShowRewardAd(location, [success, fail](VXAds::VideoResult result) {
        ExplainFailedVideo(result);
        CallIfSet(result == VXAds::VideoResult::Finished ? success : fail);
    });
}

void Vexmoor::ExplainFailedVideo(VXAds::VideoResult result)
{
    if (result == VXAds::VideoResult::Failed) {
        ShowPopUpInfo({}, GetLocalisedText("PopupNoConnection.NoAdToShow"));
    } else if (result == VXAds::VideoResult::FailedNoInternet) {
        ShowPopUpInfo({});
    }
}

void Vexmoor::ShowInterstitialAd(std::string_view location, Callback finished)
{
    Reach(Zuvadiri::Ads()).ShowInterstitialAd(location, std::move(finished));
}

void Vexmoor::EnableBannerAds(bool enabled)
{
    Reach(Zuvadiri::Ads()).SetBannerAdsEnabled(enabled);
}

void Vexmoor::IncreaseRewardAdOfferedCount()
{
    const Ref<VXCore::AnalyticsAccess> analytics = Zuvadiri::Analytics();
    if (!analytics) {
        Debugger::Error("AnalyticsAccess was used before start-up filled it");
        return;
    }
    const auto offers = analytics->GetOrJoinEvent<VXAnalytics::RewardAdOfferedSchema>();
    offers->SetOfferedCount(offers->OfferedCount() + 1);
}

void Vexmoor::StartStage(int stageNumber)
{
    Reach(Zuvadiri::GameCore()).ProgressManager().StartStage(stageNumber);
}

void Vexmoor::FailStage(int score, int stageNumber)
{
    Reach(Zuvadiri::GameCore()).ProgressManager().FailStage(score, stageNumber);
}

void Vexmoor::CompleteStage(int levelSize, int score, int stageNumber)
{
    Reach(Zuvadiri::GameCore()).ProgressManager().CompleteStage(levelSize, score, stageNumber);
}

int Vexmoor::CurrentLevel()
{
    return Reach(Zuvadiri::GameCore()).ProgressManager().GetCurrentLevel();
}

int Vexmoor::CurrentStage()
{
    return Reach(Zuvadiri::GameCore()).ProgressManager().GetCurrentStage();
}

std::string Vexmoor::GetLocalisedText(std::string_view key)
{
    return Reach(Zuvadiri::Localisation()).GetLocalisedString(key);
}

std::string Vexmoor::GetLocalisedText(
    std::string_view key, const std::vector<FormatArgument>& formatting)
{
    std::string format = GetLocalisedText(key);
    try {
        return FormatTextList(format, formatting);
    } catch (const FormatError& failure) {
        Debugger::Error(fmt::format("The text {} cannot be filled: {}", key, failure.what()));
        return format;
    }
}

void Vexmoor::ShowPopUpInfo(Callback closedCallback, std::string_view overrideBodyText)
{
    Core().ShowPopUpInfo(std::move(closedCallback), overrideBodyText);
}

void Vexmoor::TriggerHaptics(HapticType type)
{
    Reach(Zuvadiri::Haptics()).Trigger(type);
}

void Vexmoor::TriggerHapticsBurst(int hapticBurstAmount, float timeBetweenHapticsBurst,
    HapticType hapticType, bool useRealTime, Callback onComplete)
{
    const VXCore::HapticBurst burst {
        .amount = hapticBurstAmount,
        .timeBetween = timeBetweenHapticsBurst,
        .type = hapticType,
        .useRealTime = useRealTime,
        .onComplete = std::move(onComplete),
    };
    Reach(Zuvadiri::Haptics()).TriggerBurst(burst);
}

bool Vexmoor::TryToShowSpecialOfferAtLocation(const std::string& location)
{
    const auto market = Zuvadiri::ZindleMarket();
    return market && market->TryToShowSpecialOfferAtLocation(location);
}

bool Vexmoor::CheckCanPlay(Callback closeCallback)
{
    return Core().CheckForConnectionToPlay(std::move(closeCallback));
}

bool Vexmoor::IsInAirplaneMode()
{
    return Core().IsAirplaneMode();
}

void Vexmoor::RecordNewPlay()
{
    if (const auto useStats = Core().GetUseStats()) {
        useStats->RecordANewPlay();
    }
}

void Vexmoor::ShowRateUs()
{
    Reach(Zuvadiri::Rating()).TryShowRatingPopUp();
}

void Vexmoor::PlaySFX(const AudioClipReference& clip, uint64_t delay, bool force, bool looping,
    Callback callback, int channel, float pitch)
{
    Reach(Zuvadiri::Audio())
        .PlaySFX(clip, delay, force, looping, std::move(callback), channel, pitch);
}

void Vexmoor::PlayMusic(const AudioClipReference& clip, uint64_t delay, bool force, bool looping,
    Callback callback, int channel, float pitch)
{
    Reach(Zuvadiri::Audio())
        .PlayMusic(clip, delay, force, looping, std::move(callback), channel, pitch);
}

void Vexmoor::StopSFX(int channel)
{
    Reach(Zuvadiri::Audio()).Stop(channel);
}

Ref<VXCore::AudioChannel> Vexmoor::GetChannel(int channel)
{
    return Reach(Zuvadiri::Audio()).GetChannel(channel);
}

void Vexmoor::PlayOneShotSFX(const AudioClipReference& clip, float volume, int channel, float pitch)
{
    Reach(Zuvadiri::Audio()).PlayOneShotSFX(clip, volume, channel, pitch);
}

void Vexmoor::PlayRandomOneShotSFX(
    std::span<const AudioClipReference> clips, float volume, int channel, float pitch)
{
    if (clips.empty()) {
        Debugger::Error("PlayRandomOneShotSFX was given no clips");
        return;
    }
    PlayOneShotSFX(clips[Random::Range(0, static_cast<int>(clips.size()))], volume, channel, pitch);
}

void Vexmoor::PlayRandomOneShotSFX(std::span<const AudioClipReference> clips, float volumeMin,
    float volumeMax, int channel, float pitchMin, float pitchMax)
{
    const float volume = Random::Range(volumeMin, volumeMax);
    PlayRandomOneShotSFX(clips, volume, channel, Random::Range(pitchMin, pitchMax));
}

void Vexmoor::SetChannelVolume(int channel, float volume)
{
    Reach(Zuvadiri::Audio()).SetChannelVolume(channel, volume);
}

void Vexmoor::SetChannelVolumeInTime(int channel, float volume, float time)
{
    Reach(Zuvadiri::Audio()).SetChannelVolumeInTime(channel, volume, time);
}

RoutineHandle Vexmoor::Invoke(Callback action, float delay)
{
    return CoroutineHelper::Run(InvokeCoroutine(std::move(action), delay));
}

RoutineHandle Vexmoor::InvokeRepeating(
    Callback action, float delay, float repeatRate, int repetitions)
{
    return CoroutineHelper::Run(
        InvokeRepeatingCoroutine(std::move(action), delay, repeatRate, repetitions));
}
