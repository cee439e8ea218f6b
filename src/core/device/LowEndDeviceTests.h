#pragma once

#include "engine/scene/Routine.h"

namespace platform {
struct HttpResponse;
}

namespace VXCore {

/// A measurement of how weak the device is, for analytics. It is off until remote settings arrive
/// that ask for it. Its result is 0 until it has run.
class LowEndDeviceTest : public Tracked {
public:
    static bool IsAskedForBySettings();

protected:
    LowEndDeviceTest();

    bool IsEnabled() const { return m_isLowEndDeviceSupportTestEnabled; }

private:
    void HandleGameSettingsUpdated()
    {
        m_isLowEndDeviceSupportTestEnabled = IsAskedForBySettings();
    }

    bool m_isLowEndDeviceSupportTestEnabled = false;
};

/// Times the download of a file of known size at each pause, until one fails.
class BandwidthTest : public LowEndDeviceTest {
public:
    void DoOnApplicationPause(bool paused);
    /// In bytes a second.
    float GetBandWidthTestDownloadSpeed() const { return m_downloadSpeed; }

private:
    void OnDownloaded(const platform::HttpResponse& response);

    bool m_mayDownload = true;
    double m_startTime = 0;
    float m_downloadSpeed = 0;
};

/// Averages the frame rate over each stage.
class FramerateTest : public LowEndDeviceTest {
public:
    FramerateTest();
    ~FramerateTest() override { m_sampler.Stop(); }

    float GetAverageFPS() const { return m_averageFPS; }

private:
    void HandleStageStarted();
    void HandleStageEnded();
    Routine SampleFrames();

    int m_screenRefreshRate;
    int m_frameCount = 0;
    float m_fpsSum = 0;
    float m_averageFPS = 0;
    RoutineHandle m_sampler;
};

/// Notes the free disk space and memory at each pause.
class MemoryInfoTest : public LowEndDeviceTest {
public:
    void DoOnApplicationPause(bool pause);
    int GetAvailableDiskSpaceInMB() const { return m_availableDiskSpaceInMB; }
    int GetAvailableRAMSpaceInMB() const { return m_availableRAMSpaceInMB; }

private:
    int m_availableDiskSpaceInMB = 0;
    int m_availableRAMSpaceInMB = 0;
};

} // namespace VXCore
