#pragma once

#include "platform/local/LocalPlatform.h"
#include "support/EngineTest.h"

/// Runs frames until `condition` holds, giving real sockets time of the wall clock, though little
/// game time. Answers false when that has not happened within that many frames.
[[nodiscard]] bool StepUntilAnswered(const std::function<bool()>& condition, int frames = 3600);

/// The data folder of a `PlatformTest`. It is a base class so as to outlast the engine.
struct WithDataFolder {
    TemporaryFolder m_data;
};

/// An `EngineTest` with the local platform on an empty data folder. Script it through `Local()`:
///
///     Local().Network().SetReachable(false);
///     Local().Ads().rewardedScript.load = platform::AdOutcome::FAILURE;
///     Local().RemoteConfig().scriptedValues = R"({ "abGroup": "b" })";
class PlatformTest : protected WithDataFolder, public EngineTest {
protected:
    PlatformTest() { Reinstall(); }

    static platform::LocalPlatform& Local() { return platform::LocalPlatform::Get(); }

    /// Replaces the platform by a new one on the same data folder, as a restart would.
    void Reinstall(platform::ServiceSettings services = {});
};
