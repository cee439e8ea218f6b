#pragma once

#include "core/facade/CoreAccess.h"
#include "core/haptics/HapticType.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Routine.h"

#include <span>

namespace VXAds {
enum class VideoResult;
}

namespace VXFirebase {
class ZindleGameSettings;
}

namespace VXCore {
class AudioChannel;
struct AudioClipReference;
} // namespace VXCore

/// The game's shortcuts to the services, with handy defaults. It holds no state. A call to an area
/// that start-up has not filled yet is logged and gives the default.
class Vexmoor {
public:
    /// The game's tuning: see settings/tuning/ZindleGameSettings.h. Cheap enough for every frame.
    /// Null only before start-up, or without its asset.
    static const VXFirebase::ZindleGameSettings* GetGameSettings();

    // Saved values. Their keys are declared in core/save/CoreBuckets.cpp and
    // core/project/ProjectSaveDataInterface.cpp.

    static void Save();

    static int GetInt(std::string_view bucketKey, int defaultValue, std::string_view subKey = {});
    static int64_t GetLong(
        std::string_view bucketKey, int64_t defaultValue, std::string_view subKey = {});
    static bool GetBool(
        std::string_view bucketKey, bool defaultValue, std::string_view subKey = {});
    static float GetFloat(
        std::string_view bucketKey, float defaultValue, std::string_view subKey = {});
    static std::string GetString(
        std::string_view bucketKey, std::string_view defaultValue, std::string_view subKey = {});

    static void SetInt(std::string_view bucketKey, int value, std::string_view subKey = {});
    static void SetLong(std::string_view bucketKey, int64_t value, std::string_view subKey = {});
    static void SetBool(std::string_view bucketKey, bool value, std::string_view subKey = {});
    static void SetFloat(std::string_view bucketKey, float value, std::string_view subKey = {});
    static void SetString(
        std::string_view bucketKey, std::string_view value, std::string_view subKey = {});

    /// Answers the sum.
    static int IncrementAndSetInt(std::string_view bucketKey, int defaultValue = 0,
        std::string_view subKey = {}, int increment = 1);

    template <class T>
    static std::vector<T> GetList(std::string_view bucketKey, std::string_view subKey = {})
    {
        return Core().GetList<T>(bucketKey, subKey);
    }

    template <class T>
    static void SetList(
        std::string_view bucketKey, const std::vector<T>& list, std::string_view subKey = {})
    {
        Core().SetList(bucketKey, list, subKey);
    }

    template <class K, class V>
    static std::map<K, V> GetDictionary(std::string_view bucketKey, std::string_view subKey = {})
    {
        return Core().GetDictionary<K, V>(bucketKey, subKey);
    }

    template <class K, class V>
    static void SetDictionary(
        std::string_view bucketKey, const std::map<K, V>& map, std::string_view subKey = {})
    {
        Core().SetDictionary(bucketKey, map, subKey);
    }

    // Ads. The placements are in ads/game/AdLocations.h. A callback may come inside the call, or
    // long after it: bind it to its owner, or capture values where a reward must be paid.

    /// Calls `success` when the video was watched, and else `fail`, having told the player why
    /// unless it was skipped. A request that a newer one replaces calls neither.
    static void ShowRewardAd(std::string_view location, Callback success, Callback fail = {});
    /// Opens the pop-up that says why there was no video, if there was none.
    static void ExplainFailedVideo(VXAds::VideoResult result);
    /// Calls `finished` once, whether or not the pacing lets an ad be shown.
    static void ShowInterstitialAd(std::string_view location, Callback finished = {});
    static void EnableBannerAds(bool enabled);
    /// Counts one more offer of a rewarded video, for analytics.
    static void IncreaseRewardAdOfferedCount();

    // Progress. A negative stage number stands for the current one. The bank is
    // `Zuvadiri::GameCore()->Bank().BaseBank()` (core/facade/GameCoreAccess.h).

    static void StartStage(int stageNumber = -1);
    static void FailStage(int score = -1, int stageNumber = -1);
    static void CompleteStage(int levelSize = 1, int score = -1, int stageNumber = -1);
    static int CurrentLevel();
    static int CurrentStage();

    // Texts and pop-ups.

    static std::string GetLocalisedText(std::string_view key);
    /// Fills "{0}", "{1}" and so on. A text that they do not fit is logged and given unfilled.
    static std::string GetLocalisedText(
        std::string_view key, const std::vector<FormatArgument>& formatting);
    /// With an empty text the pop-up says that there is no connection.
    static void ShowPopUpInfo(Callback closedCallback, std::string_view overrideBodyText = {});

    // Vibration.

    static void TriggerHaptics(HapticType type);
    static void TriggerHapticsBurst(int hapticBurstAmount = 15,
        float timeBetweenHapticsBurst = 0.1f, HapticType hapticType = HapticType::MEDIUM,
        bool useRealTime = false, Callback onComplete = {});

    // The network.

    /// False when the settings demand a connection and there is none. A pop-up then says so, and
    /// `closeCallback` is called when it closes.
    static bool CheckCanPlay(Callback closeCallback = {});
    static bool IsInAirplaneMode();

    // Statistics.

    static void RecordNewPlay();
    /// The rating prompt decides for itself whether it is the moment.
    static void ShowRateUs();

    // Sound. The clips are in `Zuvadiri::Audio()->AudioSoundList()` (core/facade/AudioAccess.h).
    // Channel 1 is the music's and 2 the effects'; a delay is in samples at 44,100 Hz.

    static void PlaySFX(const VXCore::AudioClipReference& clip, uint64_t delay = 0,
        bool force = true, bool looping = false, Callback callback = {}, int channel = 2,
        float pitch = 1);
    static void PlayMusic(const VXCore::AudioClipReference& clip, uint64_t delay = 0,
        bool force = true, bool looping = false, Callback callback = {}, int channel = 1,
        float pitch = 1);
    static void StopSFX(int channel = 2);
    static Ref<VXCore::AudioChannel> GetChannel(int channel);
    static void PlayOneShotSFX(
        const VXCore::AudioClipReference& clip, float volume = 1, int channel = 2, float pitch = 1);
    static void PlayRandomOneShotSFX(std::span<const VXCore::AudioClipReference> clips,
        float volume = 1, int channel = 2, float pitch = 1);
    /// Draws the volume and the pitch too.
    static void PlayRandomOneShotSFX(std::span<const VXCore::AudioClipReference> clips,
        float volumeMin, float volumeMax, int channel = 2, float pitchMin = 0.5f,
        float pitchMax = 1);
    static void SetChannelVolume(int channel, float volume);
    static void SetChannelVolumeInTime(int channel, float volume, float time);

    /// Even over another pop-up. True when one was shown.
    static bool TryToShowSpecialOfferAtLocation(const std::string& location);

    // Timing, in game time. These outlast scene loads: bind the action to its owner.

    static RoutineHandle Invoke(Callback action, float delay);
    /// With no repetitions above 0 it goes on until it is stopped.
    static RoutineHandle InvokeRepeating(
        Callback action, float delay, float repeatRate, int repetitions = -1);

private:
    static VXCore::CoreAccess& Core();
};
