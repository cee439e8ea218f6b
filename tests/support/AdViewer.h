#pragma once

#include "platform/local/ads/LocalAds.h"

// A player in front of the placeholder ads, in a `GameTest`. Each action waits for its ad to come
// up, deals with it by touch, and runs on until the game has been given the result. It answers
// false when no such ad came up within ten seconds.

[[nodiscard]] bool WatchVideo();
[[nodiscard]] bool SkipVideo();
[[nodiscard]] bool CloseInterstitial();

/// Whether an ad of that kind is on the screen now. An interstitial waits for ever to be closed.
bool IsAdOnScreen(platform::AdKind kind);
/// Runs on until the ad systems have started and a video is loaded.
[[nodiscard]] bool WaitForAds();
/// For scripting how the ads behave.
platform::LocalAds& PlaceholderAds();
