/*
 * Drives the settings server directly through its start events, to show that an upgrade demanded
 * by the remote values is held back until the splash screen has completed.
 */
#include "settings/remote/FirebaseServerManager.h"

#include "analytics/crash/FirebaseEvents.h"
#include "core/events/CoreEvents.h"
#include "settings/remote/GameSettingsEvents.h"
#include "support/PlatformTest.h"

using namespace VXFirebase;

namespace {

using ServerAlone = PlatformTest;

TEST_F(ServerAlone, AnUpgradeWaitsForTheEndOfTheSplash)
{
    int upgrades = 0;
    Tracked listener;
    VXGameSettings::GameSettingsEvents::ForceUpgradeRequired.Subscribe(
        &listener, [&] { ++upgrades; });
    // One above 1.2.7.3712, which asks for no upgrade in RemoteSettingsTest.
    Local().RemoteConfig().scriptedValues = R"({ "minVersion": "1.2.7.3713" })";
    LoadObjects(R"([{ "name": "Server", "components": { "FirebaseServerManager": {} } }])");

    const auto server = Get<FirebaseServerManager>("Server");
    server->Initialise(server, nullptr);
    FirebaseEvents::OnFirebaseInitialisedEvent.Send(true);
    ASSERT_TRUE(StepUntil([&] { return server->HasConnected(); }));
    EXPECT_EQ(upgrades, 0);

    VXCore::CoreEvents::SendOnSplashScreenCompleted(true);
    EXPECT_EQ(upgrades, 1);
}

} // namespace
