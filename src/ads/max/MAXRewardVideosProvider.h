#pragma once

#include "ads/max/FullScreenAdLifeCycle.h"
#include "engine/scene/Routine.h"

namespace VXAds {

/// The rewarded videos of the MAX adapter. Some networks report the reward only after the video has
/// closed, so one that closes unrewarded counts as skipped only after a short wait.
class MAXRewardVideosProvider final : public FullScreenAdLifeCycle {
public:
    /// In real seconds: the pop-up that asked for the video may have stopped game time.
    static constexpr float AD_REWARD_MAX_WAIT_TIME = 0.5f;

    MAXRewardVideosProvider();

    void ShowAd(const std::string& placement) override;

private:
    void ReportDisplayed(Unit unit) override;
    void ReportDisplayFailure(const AdError& error) override;
    void OnHidden(Unit unit, const AdInfo& info) override;
    void OnReceivedReward(Unit unit, const platform::AdReward& reward, const AdInfo& info);

    void RewardWatchedAd();
    void SkipAd();
    void EndShowing();
    void ClearAdFlags();

    bool m_isAdRewarded = false;
    /// Runs only while the video is closed and not yet rewarded.
    RoutineHandle m_skipWait;
};

} // namespace VXAds
