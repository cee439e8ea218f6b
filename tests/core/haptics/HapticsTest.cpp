/*
 * Checks which pulses the haptics give, for how long, and what holds them back. Results are read
 * in two ways: from the log line of each trigger, which names its strength, and from the pulse
 * count of the local platform. That count runs on during a test, so most checks compare it with a
 * value taken before.
 */
#include "core/facade/HapticsAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/logging/Debugger.h"
#include "engine/base/Strings.h"
#include "platform/local/LocalPlatform.h"
#include "support/Finger.h"
#include "support/GameTest.h"

using namespace VXCore;
using platform::LocalPlatform;

namespace {

int Pulses()
{
    return LocalPlatform::Get().Haptics().GetPulseCount();
}

using Haptics = GameTest;

TEST_F(Haptics, BurstsRampOnlyBetweenTheThreeStrengths)
{
    using enum HapticType;
    using enum HapticIntensityDir;
    // The strengths are spread over the amount: four pulses from HEAVY downwards pass MEDIUM
    // twice. A type outside the three strengths, such as SUCCESS, is just repeated.
    const struct {
        int amount;
        HapticType start;
        HapticIntensityDir direction;
        std::string_view felt;
    } cases[] {
        { 3, LIGHT, Ascending, " LIGHT MEDIUM HEAVY" },
        { 4, HEAVY, Descending, " HEAVY MEDIUM MEDIUM LIGHT" },
        { 2, SUCCESS, Descending, " SUCCESS SUCCESS" },
        { 1, LIGHT, Ascending, " LIGHT" },
    };
    StartGame();
    std::string felt;
    const Tracked listener;
    Debugger::LineReported.Subscribe(&listener, [&](const std::string& line) {
        if (Strings::Contains(line, "Trigger() type:")) {
            // Takes the last word of the line together with the space before it, which is why the
            // expected texts begin with a space.
            felt += line.substr(line.rfind(' '));
        }
    });
    for (const auto& row : cases) {
        felt.clear();
        bool isDone = false;
        Zuvadiri::Haptics()->TriggerBurst({ .amount = row.amount,
            .type = row.start,
            .intensityDir = row.direction,
            .onComplete = [&] { isDone = true; } });
        // The burst runs over several frames and its callback writes to a local of this round, so
        // the round must wait for it.
        ASSERT_TRUE(StepUntil([&] { return isDone; }));
        EXPECT_EQ(felt, row.felt);
    }
}

TEST_F(Haptics, OneBuzzingRunsAtATimeAndEndsByItsOwnTimerAlone)
{
    StartGame();
    const Ref<HapticsAccess> haptics = Zuvadiri::Haptics();
    haptics->TriggerForDuration(HapticType::LIGHT, 0.2f);
    haptics->TriggerForDuration(HapticType::LIGHT);
    EXPECT_EQ(m_log.TakeErrors("Haptics already running"), 1);
    // Stops the first buzzing before its 0.2 s are over. Were its timer still running, it would
    // cut the next one short, and that would give far fewer than the 16 pulses expected for a full
    // second.
    haptics->StopAllHaptics();

    const int before = Pulses();
    bool isDone = false;
    haptics->TriggerForDuration(HapticType::MEDIUM, 1, 0, 0, false, [&] { isDone = true; });
    StepSeconds(2);
    EXPECT_TRUE(isDone);
    EXPECT_NEAR(Pulses() - before, 16, 1);
}

TEST_F(Haptics, PressingAControlGivesAPulseUnlessItsTagForbids)
{
    StartGame();
    LoadObjects(R"([{ "name": "Pad",
        "components": { "Canvas": { "sortingLayer": "System" } }, "children": [
        { "name": "Ground", "template": "Prefabs/UI/Backdrop" },
        { "name": "Felt", "template": "Prefabs/UI/Button" },
        { "name": "Still", "tag": "DontTriggerHaptic", "template": "Prefabs/UI/Button",
          "with": { "anchor": "TOP" } }] }])");
    const int before = Pulses();
    Finger().Tap("Pad/Felt");
    EXPECT_EQ(Pulses(), before + 1);
    // This tap lands away from both buttons, and the next one on the button whose tag forbids a
    // pulse, so the count stays where the first tap left it.
    Finger().Tap(Vec2(5));
    Finger().Tap("Pad/Still");
    EXPECT_EQ(Pulses(), before + 1);
}

TEST_F(Haptics, NothingVibratesOnASmallDeviceOrOnceSwitchedOff)
{
    const auto run = [this](int megabytes, int expectedPulses, bool switchesOff) {
        RunOnce([&] {
            Launch();
            // Set between the launch and the start, so that the game starts on a device of this
            // size.
            LocalPlatform::Get().Device().description.memoryMegabytes = megabytes;
            StartGame();
            Vexmoor::TriggerHaptics(HapticType::HEAVY);
            EXPECT_EQ(Pulses(), expectedPulses);
            Zuvadiri::Haptics()->SetEnabled(!switchesOff);
        });
    };
    // 1024 megabytes is the least that vibrates. The second run gives its pulse first and then
    // switches haptics off. The third has the same memory and stays still, because the switch was
    // saved.
    run(1023, 0, false);
    run(1024, 1, true);
    run(1024, 0, false);
}

} // namespace
