#include "core/facade/Vexmoor.h"

// What the ad calls do in a program that is linked without the ad system. Its own definitions
// take the place of these.

[[gnu::weak]] void Vexmoor::ShowRewardAd(
    std::string_view /*location*/, Callback /*success*/, Callback fail)
{
    CallIfSet(fail);
}

[[gnu::weak]] void Vexmoor::ShowInterstitialAd(std::string_view /*location*/, Callback finished)
{
    CallIfSet(finished);
}

[[gnu::weak]] void Vexmoor::EnableBannerAds(bool /*enabled*/) { }
