#pragma once

#include "engine/assets/Assets.h"

#include <functional>
#include <string>

class Texture;

namespace VXCore {

struct ServerImage {
    AssetRef<Texture> texture;
    /// Whether it was in memory already.
    bool isCached = false;
};

struct ProgressResponse {
    float progress = 0;
    bool isDone = false;
};

/// Loads pictures from memory while someone holds their texture, else from a disk cache in which
/// they stay fresh for 72 minutes, else from the web. All who ask for a picture while it is being
/// fetched share the one fetch and hear how it ends. A callback may come inside the call, or after
/// its owner is gone: bind it. Main thread only.
namespace WebImage {

using SuccessCallback = std::function<void(const ServerImage&)>;
using FailedCallback = std::function<void(const std::string& error)>;
using ProgressCallback = std::function<void(const ProgressResponse&)>;

constexpr std::string_view DEFAULT_URL_CANCEL_KEY = "default_url";
constexpr std::string_view DEFAULT_DISK_CANCEL_KEY = "default_disk";
constexpr float NO_TIMEOUT = -1;

/// An address that is not http or https fails. With an empty cancel key nothing happens at all. The
/// time-out is in game time, and that of the request which starts the download holds.
void Request(std::string url, SuccessCallback successCallback, FailedCallback failedCallback = {},
    ProgressCallback progressCallback = {}, std::string_view cancelKey = DEFAULT_URL_CANCEL_KEY,
    float requestTimeout = NO_TIMEOUT);
/// The path may begin with "file://".
void LoadImageFromDisk(std::string_view filePath, SuccessCallback successCallback,
    FailedCallback failedCallback = {}, std::string_view cancelKey = DEFAULT_DISK_CANCEL_KEY);
/// The requests made under this key hear nothing more. Their pictures still reach the caches.
void CancelRequest(std::string_view key);

/// Empties the memory cache only.
void ClearCache();
/// Goes before every address that does not contain "http".
void SetPrefixURL(std::string prefix);

} // namespace WebImage

} // namespace VXCore
