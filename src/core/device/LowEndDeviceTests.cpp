/*
 * Measures download speed, frame rate and free space during normal play, once the remote settings
 * ask for it. The base class refreshes its switch at every settings update, and the tests look at
 * it when their moment comes: a pause of the app for bandwidth and memory, the start and end of a
 * stage for the frame rate. Results stay in members for the getters and are also logged.
 */
#include "core/device/LowEndDeviceTests.h"

#include "core/behaviour/CoroutineHelper.h"
#include "core/device/MemoryInfoUtils.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/logging/Debugger.h"
#include "engine/base/TextFormat.h"
#include "framework/events/GameCoreEvents.h"
#include "platform/phone/HttpClient.h"
#include "platform/services/ServiceSettings.h"
#include "settings/adapters/GameSettings.h"
#include "settings/remote/GameSettingsEvents.h"

namespace VXCore {

namespace {

/// On the services' own host.
constexpr std::string_view DOWNLOAD_URL =
    "zarkul-resources/creative-performance-check/test-file-125KB";
// In bytes: 125 * 1024.
constexpr float FILE_SIZE = 128000;
// In seconds. Keeps the division from meeting zero, and so limits the result to 128,000,000 bytes
// a second.
constexpr float SHORTEST_DOWNLOAD_TIME = 0.001f;
/// The bytes of a megabyte.
constexpr int64_t BYTES_SIZE = 1048576;

template <class... Arguments>
void Report(std::string_view format, const Arguments&... arguments)
{
    Debugger::Log("[LowEndDeviceTests] " + FormatText(format, arguments...), SharedSystems::CORE);
}

} // namespace

LowEndDeviceTest::LowEndDeviceTest()
{
    // The settings are not read here, so the switch stays off until the next update even if they
    // have already arrived.
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
        this, &LowEndDeviceTest::HandleGameSettingsUpdated);
}

bool LowEndDeviceTest::IsAskedForBySettings()
{
    const Ref<GameSettingsAccess> access = Zuvadiri::GameSettings();
    const auto settings = access ? access->GetCoreSettings() : nullptr;
    return settings && settings->xPromo.enableLowEndDeviceSupportTest;
}

void BandwidthTest::DoOnApplicationPause(bool paused)
{
    // The exchange must come last: a resume, or a pause while the test is off, would otherwise use
    // up the permission. Taking it here also keeps a second pause from starting another download
    // and overwriting `m_startTime` while one is under way.
    if (paused && IsEnabled() && std::exchange(m_mayDownload, false)) {
        m_startTime = Time::PreciseReal();
        platform::Get().Http().Send(
            { .url = platform::Get().Services().GetServerUrl(DOWNLOAD_URL) },
            Bind(this, &BandwidthTest::OnDownloaded));
    }
}

void BandwidthTest::OnDownloaded(const platform::HttpResponse& response)
{
    if (response.result != platform::HttpResult::SUCCESS) {
        Report("Error during file download:  {0}", response.error);
        // Leaves `m_mayDownload` false, which is what ends the test after a failure. The last good
        // speed is kept.
        return;
    }
    const auto seconds = static_cast<float>(Time::PreciseReal() - m_startTime);
    // A download of 2 seconds gives 64000 bytes a second.
    m_downloadSpeed = FILE_SIZE / std::max(seconds, SHORTEST_DOWNLOAD_TIME);
    Report("Download Time : {0}, Download Speed: {1} bytes per second", seconds, m_downloadSpeed);
    m_mayDownload = true;
}

FramerateTest::FramerateTest() : m_screenRefreshRate(platform::Get().Device().GetRefreshRate())
{
    using VXGameCore::GameCoreEvents;
    GameCoreEvents::GameStageStarted.Subscribe(this, &FramerateTest::HandleStageStarted);
    GameCoreEvents::GameStageCompleted.Subscribe(this, &FramerateTest::HandleStageEnded);
    GameCoreEvents::GameStageFailed.Subscribe(this, &FramerateTest::HandleStageEnded);
}

void FramerateTest::HandleStageStarted()
{
    // A stage that was quit sends no end.
    m_sampler.Stop();
    if (IsEnabled()) {
        m_fpsSum = 0;
        m_frameCount = 0;
        m_sampler = CoroutineHelper::Run(SampleFrames());
    }
}

void FramerateTest::HandleStageEnded()
{
    m_sampler.Stop();
    if (!IsEnabled()) {
        return;
    }
    // A stage without a counted frame keeps the average of the one before.
    if (m_frameCount > 0) {
        // This is the mean of the rates of single frames, not frames divided by time. Frames of 10
        // ms and 30 ms give (100 + 33.3) / 2, about 66.7, which a 60 Hz screen limits to 60.
        m_averageFPS = Maths::Clamp(m_fpsSum / m_frameCount, 0, m_screenRefreshRate);
    }
    Report("Frame count : {0}, FPS Sum : {1}, Average FPS : {2} ms", m_frameCount, m_fpsSum,
        m_averageFPS);
}

Routine FramerateTest::SampleFrames()
{
    while (true) {
        co_await EndOfFrame();
        // A frame with no elapsed time would add infinity to the sum, so it is left out of both
        // sum and count.
        if (Time::UnscaledDelta() > 0) {
            m_fpsSum += 1 / Time::UnscaledDelta();
            ++m_frameCount;
        }
    }
}

void MemoryInfoTest::DoOnApplicationPause(bool pause)
{
    if (!pause || !IsEnabled()) {
        return;
    }
    m_availableDiskSpaceInMB = Maths::Saturate<int>(MemoryInfoUtils::GetAvailableDiskSpace());
    // `BYTES_SIZE` is 64 bits wide, which makes the product so too: 10000 MB is 10,485,760,000
    // bytes, too many for a 32-bit int.
    Report("Available Disk Space(in bytes) : {0} bytes, Available Disk Space (in MB): {1} MB",
        m_availableDiskSpaceInMB * BYTES_SIZE, m_availableDiskSpaceInMB);
    m_availableRAMSpaceInMB = Maths::Saturate<int>(MemoryInfoUtils::GetAvailableRAMSpace());
    Report("Available RAM Space (in MB): {0} MB", m_availableRAMSpaceInMB);
}

} // namespace VXCore
