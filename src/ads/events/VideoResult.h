#pragma once

#include <functional>

namespace VXAds {

/// How a request for a rewarded video ended. Only `Finished` earns the reward.
enum class VideoResult { Failed, FailedNoInternet, Skipped, Finished };

using VideoCallback = std::function<void(VideoResult result)>;

} // namespace VXAds
