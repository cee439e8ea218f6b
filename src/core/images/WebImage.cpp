/*
 * Answers picture requests from live textures, then from fresh cache files, then by download. A
 * 64-bit hash of the address or path is the key to the texture map, the waiter map and the cache
 * file's name. The first waiter for a key starts a routine and later ones only join its list. That
 * routine ends the list exactly once, through `FinaliseTexture` or `Fail`, and a downloaded
 * picture is written to disk after its waiters have been told.
 */
#include "core/images/WebImage.h"

#include "core/behaviour/CoroutineHelper.h"
#include "core/logging/Debugger.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/TextFormat.h"
#include "engine/render/Texture.h"
#include "platform/phone/DeviceFacts.h"
#include "platform/phone/HttpClient.h"

#include <chrono>
#include <map>

namespace VXCore::WebImage {

namespace {

constexpr std::chrono::seconds DEFAULT_CACHE_TIMEOUT(4320);
constexpr int MAX_IO_OPERATIONS_PER_FRAME = 5;
constexpr const char* NOT_A_PICTURE = "the data is not a picture";

// Held by shared pointer, so that a cancel made inside a callback also reaches the copy of the
// list that `Tell` is walking.
struct Waiter {
    std::string cancelKey;
    SuccessCallback success;
    FailedCallback failed;
    ProgressCallback progress;
    bool isCancelled = false;
};

using Waiters = std::vector<std::shared_ptr<Waiter>>;

// Weak, so the map keeps no picture in memory: an entry expires when the last holder lets go.
std::map<int64_t, std::weak_ptr<Texture>> s_cachedImages;
/// By image key. There is an entry for as long as the fetch runs.
std::map<int64_t, Waiters> s_callbacks;
int64_t s_ioFrame = -1;
int s_ioOperationsInFrame = 0;
std::string s_prefixURL;

template <class... Arguments>
void Report(std::string_view format, const Arguments&... arguments)
{
    Debugger::Log(FormatText(format, arguments...), SharedSystems::WEB_IMAGE);
}

/// FNV-1a. Cache files are named by it, so it must be the same in every run.
uint32_t Hash(std::string_view text)
{
    uint32_t hash = 2166136261;
    for (const char character : text) {
        hash = (hash ^ static_cast<uint8_t>(character)) * 16777619;
    }
    return hash;
}

int64_t GetHashCodeInt64(std::string_view input)
{
    // Each half of the text fills 32 bits of the key: of "abcde", "ab" makes the upper ones and
    // "cde" the lower. The key may be negative, and the file name then carries the minus sign.
    const size_t half = input.size() / 2;
    return static_cast<int64_t>(
        uint64_t { Hash(input.substr(0, half)) } << 32 | Hash(input.substr(half)));
}

std::filesystem::path CacheFileOf(int64_t key)
{
    return platform::Get().Device().Describe().cacheFolder / ("CACHE" + std::to_string(key));
}

/// Cache files are stamped and aged by the game's clock, like all else.
std::filesystem::file_time_type FileTimeNow()
{
    const std::chrono::milliseconds sinceEpoch(Time::EpochMilliseconds());
    return std::chrono::file_clock::from_sys(std::chrono::system_clock::time_point(sinceEpoch));
}

bool IsFresh(const std::filesystem::path& file)
{
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    // A file that does not exist gives an error here, and so counts as not fresh.
    return !error && FileTimeNow() - written < DEFAULT_CACHE_TIMEOUT;
}

/// Takes one of this frame's turns at the disk, if one is left.
bool TryTakeDiskTurn()
{
    if (std::exchange(s_ioFrame, Time::FrameCount()) != Time::FrameCount()) {
        s_ioOperationsInFrame = 0;
    }
    // Reads and writes share the turns. The first five calls in a frame see 0 to 4 and pass; the
    // sixth sees 5 and has to ask again in a later frame.
    return s_ioOperationsInFrame++ < MAX_IO_OPERATIONS_PER_FRAME;
}

/// Answers whether the waiter is the first, who must start the fetch.
bool AddWaiter(int64_t key, Waiter waiter)
{
    const auto [entry, isFirst] = s_callbacks.try_emplace(key);
    entry->second.push_back(std::make_shared<Waiter>(std::move(waiter)));
    return isFirst;
}

/// Takes a copy of the list, since a callback may make or cancel requests.
template <class Listener, class News>
void Tell(Waiters waiters, Listener Waiter::* callback, const News& news)
{
    for (const std::shared_ptr<Waiter>& waiter : waiters) {
        if (!waiter->isCancelled) {
            Log::Guard("a web image's callback", [&] { CallIfSet(*waiter.*callback, news); });
        }
    }
}

void Fail(int64_t key, const std::string& address, const std::string& error)
{
    Report("{0}\nurl: {1}", error, address);
    // The entry leaves the map before anyone is told, so a callback that asks for the same picture
    // again starts a new fetch. The entry must exist: calling this after a successful
    // `FinaliseTexture`, or twice, would read from an empty node.
    Tell(s_callbacks.extract(key).mapped(), &Waiter::failed, error);
}

/// Answers false, and leaves the waiters waiting, when the bytes are no picture.
bool FinaliseTexture(int64_t key, const std::string& address, std::string_view bytes)
{
    std::optional<Picture> picture = Picture::Decode(bytes);
    if (!picture) {
        return false;
    }
    const AssetRef<Texture> texture = Texture::Create(std::move(*picture));
    // `LoadImageFromDisk` does not look in memory, so a live texture may already stand under this
    // key. It stays there, while these waiters get the new one. Storing comes before the callbacks
    // so that a request made in one of them finds the picture.
    if (s_cachedImages[key].expired()) {
        s_cachedImages[key] = texture;
    }
    const Waiters waiters = s_callbacks.extract(key).mapped();
    // `front()` is sound because an entry gets its first waiter as it is made.
    Report(
        "FinaliseTexture successCallback key: {0} url: {1}", waiters.front()->cancelKey, address);
    Tell(waiters, &Waiter::success, ServerImage { texture });
    return true;
}

Routine LoadImageFromDiskInternal(int64_t key, std::filesystem::path file)
{
    Report("LoadImageFromDiskInternal filePath: {0}", file.string());
    co_await Until(TryTakeDiskTurn);
    const std::optional<std::string> bytes = Files::Read(file);
    if (bytes && FinaliseTexture(key, file.string(), *bytes)) {
        co_return;
    }
    // Only the cache's own file is removed, never one that a caller named. It goes before `Fail`,
    // so that a retry from a callback finds no fresh file and downloads instead.
    if (file == CacheFileOf(key)) {
        // Left in place, it would fail every request until it is stale.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    Fail(key, file.string(), bytes ? NOT_A_PICTURE : "the file cannot be read");
}

Routine WriteToDisk(int64_t key, std::string bytes)
{
    co_await Until(TryTakeDiskTurn);
    const std::filesystem::path file = CacheFileOf(key);
    if (Files::Write(file, bytes)) {
        std::error_code ignored;
        // `IsFresh` compares with the game's clock, so the file system's own stamp has to be
        // replaced.
        std::filesystem::last_write_time(file, FileTimeNow(), ignored);
    } else {
        Report("Cannot write {0}", file.string());
    }
}

Routine GetImage(int64_t key, std::string url, float timeout)
{
    const auto transfer = platform::Get().Http().Send({ .url = url });
    float timer = 0;
    do {
        co_await NextFrame();
        timer += Time::Delta();
        // `at` finds the entry because only this routine ends it. The list is read anew each
        // frame, so those who joined since the last one hear progress too, and the last round
        // reports the finished state.
        Tell(s_callbacks.at(key), &Waiter::progress,
            ProgressResponse { transfer->GetProgress(), transfer->isDone });
    } while (!transfer->isDone && (timeout == NO_TIMEOUT || timer <= timeout));

    // Tested before the time, so a download that finishes in the very frame in which time runs out
    // still counts.
    if (!transfer->isDone) {
        Report("Image download timed out");
        transfer->Abort();
        Fail(key, url, "timeout");
    } else if (transfer->response.result != platform::HttpResult::SUCCESS) {
        Fail(key, url, transfer->response.error);
    } else {
        Report("www.isDone: {0}", url);
        if (FinaliseTexture(key, url, transfer->response.body)) {
            // Stores the bytes as they came, and only once they have proved to be a picture.
            co_await WriteToDisk(key, transfer->response.body);
        } else {
            Fail(key, url, NOT_A_PICTURE);
        }
    }
}

bool IsWebAddress(std::string_view url)
{
    const std::string lowered = Strings::ToLower(url);
    return lowered.starts_with("http://") || lowered.starts_with("https://");
}

} // namespace

void Request(std::string url, SuccessCallback successCallback, FailedCallback failedCallback,
    ProgressCallback progressCallback, std::string_view cancelKey, float requestTimeout)
{
    if (!Strings::Contains(url, "http")) {
        url.insert(0, s_prefixURL);
    }
    Report("WebImage::Request key: {0} url: {1}", cancelKey, url);
    if (cancelKey.empty()) {
        return;
    }
    if (!IsWebAddress(url)) {
        CallIfSet(failedCallback, "not an http or https address");
        return;
    }

    // Made after the prefix is added, so one relative address under two prefixes is two pictures.
    const int64_t key = GetHashCodeInt64(url);
    // This strong reference keeps the picture alive through both callbacks, even if its last other
    // holder lets go in the first.
    const AssetRef<Texture> texture = s_cachedImages[key].lock();
    Report("WebImage::Request useMemoryCache: {0}", texture != nullptr);
    if (texture) {
        CallIfSet(progressCallback, ProgressResponse { 1, true });
        Report("WebImage::Request successCallback key: {0} url: {1}", cancelKey, url);
        CallIfSet(successCallback, ServerImage { texture, true });
        return;
    }

    // The waiter must be listed before a routine starts, since the routine takes the list out of
    // the map when it ends.
    if (!AddWaiter(
            key, { std::string(cancelKey), successCallback, failedCallback, progressCallback })) {
        return;
    }
    if (IsFresh(CacheFileOf(key))) {
        CoroutineHelper::Run(LoadImageFromDiskInternal(key, CacheFileOf(key)));
    } else {
        Report("GetImage() key: {0} url: {1}", cancelKey, url);
        CoroutineHelper::Run(GetImage(key, url, requestTimeout));
    }
}

// Always reads the file, even if its picture is in memory, and waits for a disk turn like the
// cache does.
void LoadImageFromDisk(std::string_view filePath, SuccessCallback successCallback,
    FailedCallback failedCallback, std::string_view cancelKey)
{
    const std::string path = Strings::Replace(filePath, "file://", "");
    const int64_t key = GetHashCodeInt64(path);
    if (AddWaiter(key, { std::string(cancelKey), successCallback, failedCallback })) {
        CoroutineHelper::Run(LoadImageFromDiskInternal(key, path));
    }
}

void CancelRequest(std::string_view key)
{
    Report("CancelRequest key: {0}", key);
    for (const auto& [imageKey, waiters] : s_callbacks) {
        for (const std::shared_ptr<Waiter>& waiter : waiters) {
            // Only marks the waiter, so the fetch keeps its entry. With `|=`, one that was
            // cancelled under another key stays cancelled.
            waiter->isCancelled |= waiter->cancelKey == key;
        }
    }
}

void ClearCache()
{
    // Textures in use live on with their holders, but the next `Request` for one loads a second
    // copy. A fetch that is still running adds its picture again.
    s_cachedImages.clear();
}

void SetPrefixURL(std::string prefix)
{
    s_prefixURL = std::move(prefix);
}

} // namespace VXCore::WebImage
