/*
 * Steps the engine until a condition holds, sleeping only while the local platform is busy, and
 * installs that platform over the test's data folder.
 */
#include "support/PlatformTest.h"

#include <chrono>
#include <thread>

bool StepUntilAnswered(const std::function<bool()>& condition, int frames)
{
    for (; !condition(); --frames) {
        if (frames == 0) {
            return false;
        }
        // With the default 3600 frames, a platform that stays busy gets at least 3600 x 20 ms = 72
        // s.
        if (platform::LocalPlatform::Get().IsBusy()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        Step();
    }
    return true;
}

void PlatformTest::Reinstall(platform::ServiceSettings services)
{
    platform::LocalPlatform::Install(
        { .dataFolder = m_data.Path(), .services = std::move(services) });
}
