/*
 * Follows the services through start, pause and quit, and checks what survives a restart. Test
 * components write what happens to them into one shared trail, which is compared with the expected
 * order after each phase. The other tests load the boot scene a second time and run the game three
 * times over the same saved data.
 */
#include "core/startup/Bootstrap.h"

#include "core/events/CoreEvents.h"
#include "core/facade/Vexmoor.h"
#include "core/seams/ServerInterface.h"
#include "core/security/VendorID.h"
#include "engine/scene/Registration.h"
#include "support/GameTest.h"

namespace VXCore {
namespace {

using testing::ElementsAre;

// Shared by the components and the listeners, and not emptied by the fixture, so the test clears
// it between phases to compare one phase at a time.
std::vector<std::string> s_trail;

class TrailServer : public ServerInterface, public IServer {
public:
    // One object plays both the scene component and the server it hands out.
    Ref<IServer> GetServer() override { return this; }
    bool WaitForSettings() const override { return false; }
    // The object's name doubles as the player ID, which shows in the trail and through the facade
    // which server has answered.
    std::string GetPlayerID() const override { return GetObject()->GetName(); }

    void Initialise(Ref<ServerInterface>, Ref<DeviceSettingsManager>) override { Note("starts"); }
    void DoOnApplicationPause(bool isPaused) override { Note(isPaused ? "pauses" : "resumes"); }
    void DoOnApplicationQuit() override { Note("quits"); }

private:
    void Note(const std::string& what) const { s_trail.push_back(GetPlayerID() + ' ' + what); }

    COMPONENT(TrailServer, ServerInterface);
};

class TrailWaker : public BaseBehaviour {
    void Awake() override { s_trail.push_back(GetObject()->GetName() + " wakes"); }

    COMPONENT(TrailWaker, BaseBehaviour);
};

using StartUp = GameTest;

TEST_F(StartUp, ServicesStartPauseAndQuitInOrder)
{
    // The order in the scene is set against the configuration on purpose. "Late" stands before
    // "Early" but must wake after it, and B is the main server although A comes first in the list.
    ExtendBootScene(R"([
        { "name": "A", "components": { "TrailServer": {} } },
        { "name": "B", "components": { "TrailServer": { "isMainServer": true } } },
        { "name": "Late", "active": false, "components": { "TrailWaker": {} } },
        { "name": "Early", "active": false, "components": { "TrailWaker": {} } }])",
        R"({ "serverInterfaces": ["A", "B"], "sceneExecutionOrder": ["Early", "Late"] })");
    Boot();
    EXPECT_THAT(s_trail, ElementsAre("A starts", "B starts"));
    EXPECT_EQ(Zuvadiri::Core()->GetPlayerID(), "B");
    s_trail.clear();
    StartGame();
    EXPECT_THAT(s_trail, ElementsAre("Early wakes", "Late wakes"));
    s_trail.clear();

    Tracked listener;
    // The generic parameter pack lets the same helper listen to events with different arguments.
    const auto note = [](const char* what) { return [what](auto...) { s_trail.push_back(what); }; };
    CoreEvents::highPriorityOnApplicationPause.Subscribe(&listener, note("high"));
    CoreEvents::lowPriorityOnApplicationPause.Subscribe(&listener, note("low"));
    CoreEvents::highPriorityOnApplicationQuit.Subscribe(&listener, note("high quit"));
    CoreEvents::lowPriorityOnApplicationQuit.Subscribe(&listener, note("low quit"));
    // Quitting goes through a pause first, so both rounds land in the trail. In each, the
    // high-priority listeners come before the servers and the low-priority ones after them.
    Quit();
    EXPECT_THAT(s_trail,
        ElementsAre(
            "high", "A pauses", "B pauses", "low", "high quit", "A quits", "B quits", "low quit"));
}

TEST_F(StartUp, TheFirstSceneLoadedAgainChangesNothing)
{
    StartGame();
    const Ref<Bootstrap> first = Bootstrap::Instance();
    Scenes::Load("Boot", LoadMode::ADDITIVE);
    Step(2);
    // Inactive objects are searched as well, so a second Bootstrap that was merely switched off
    // would still be found.
    EXPECT_THAT(Scenes::FindComponents<Bootstrap>(Inactive::INCLUDE), ElementsAre(first));
    EXPECT_EQ(Vexmoor::GetInt("stats_boot_count", 0), 1);
}

TEST_F(StartUp, WhatAPauseOrTheQuitSavedIsThereAfterARestart)
{
    constexpr bool ENDS_IN_CRASH = true;
    RunOnce([this] {
        Boot();
        Vexmoor::SetInt("tip_jar_money", 1);
        Vexmoor::SetString("last_vip", VendorID::Get());
    });
    RunOnce(
        [this] {
            Boot();
            // The first run left 1 behind, so the increment gives 2, the value that the coming
            // pause has to save.
            EXPECT_EQ(Vexmoor::IncrementAndSetInt("tip_jar_money"), 2);
            // The listener throws before the later stages of the pause are reached, and the saving
            // must happen all the same.
            CoreEvents::highPriorityOnApplicationPause.Subscribe(
                [](bool) { throw std::runtime_error("a listener's mishap"); });
            LeaveAndReturn();
            // Two errors, because the event is sent once on leaving and once on returning.
            EXPECT_EQ(m_log.TakeErrors("a listener's mishap"), 2);
            // Set after the last pause in a run that ends in a crash, so this 3 is lost and the
            // third run reads 2 again.
            Vexmoor::SetInt("tip_jar_money", 3);
        },
        ENDS_IN_CRASH);
    RunOnce([this] {
        Boot();
        EXPECT_EQ(Vexmoor::GetInt("tip_jar_money", 0), 2);
        EXPECT_THAT(Vexmoor::GetString("vendor_id", ""), testing::MatchesRegex("[0-9A-F]{32}"));
        EXPECT_EQ(VendorID::Get(), Vexmoor::GetString("last_vip", ""));
    });
}

} // namespace
} // namespace VXCore
