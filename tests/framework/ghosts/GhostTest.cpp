/*
 * Records runs through the ghost manager, moves the saved files to where playback looks for them,
 * and replays one on a small racer that notes what it is told. Recording and reading use different
 * places, so Ship has to come between RecordRun and BuildFileNamesForLevel. The second test feeds
 * in ids and files that must be refused, and counts the logged errors.
 */
#include "engine/base/Files.h"
#include "engine/scene/Registration.h"
#include "framework/ghosts/GhostManager.h"
#include "framework/ghosts/GhostPlayer.h"
#include "platform/phone/DeviceFacts.h"
#include "support/PlatformTest.h"

using namespace VXGameplay;

namespace {

struct Racer : Component, IGhostPlayer {
    void SetRecordData(Vec3 position, Quat, Metadata) override
    {
        GetObject()->SetPosition(position);
    }
    void TriggerEvent(int event, Metadata metadata) override
    {
        // Reads the first metadata entry without a check, so each replayed event must carry at
        // least one.
        events.emplace_back(event, metadata[0].integerValue);
    }
    void Finish() override { hasFinished = true; }
    bool IsMoving() const override { return true; }
    float RubberBandingValue() const override { return 1; }

    std::vector<std::pair<int, int>> events;
    bool hasFinished = false;

    COMPONENT(Racer, Component);
};

class Ghosts : public PlatformTest {
protected:
    /// A run along X at one unit a second.
    void RecordRun(const std::string& level, int frames)
    {
        // Both events and the metadata are given before the first frame is recorded. On replay
        // each event comes with the value 7, and 2 comes before 31 although it was recorded after
        // it.
        m_manager->StartRecording({}, {});
        m_manager->RecordEvent(31);
        m_manager->RecordEvent(2);
        m_manager->AddMetadata(1, 7);
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            m_manager->Record({ static_cast<float>(frame) / 60, 0, 0 }, {});
        }
        m_manager->FinishRecording(level);
    }

    // Copies a recording from the data folder into the game's assets under the same name. A
    // missing recording fails here, at value(), and not later in playback.
    void Ship(const std::string& name)
    {
        const std::string file = "GhostData/" + name + ".bytes";
        WriteAsset(file,
            Files::Read(platform::Get().Device().Describe().dataFolder / "Resources" / file)
                .value());
    }

    Ref<GhostManager> m_manager = GhostManager::Instance();
};

TEST_F(Ghosts, RunsAreSavedSideBySideAndReplayedWithTheirEvents)
{
    // At 60 frames a second these runs last four seconds and two. They are saved for the same
    // level as g0 and g1, the second beside the first.
    RecordRun("1", 240);
    RecordRun("1", 120);
    Ship("Track_l1_g0");
    Ship("Track_l1_g1");
    ASSERT_EQ(m_manager->BuildFileNamesForLevel("1", GhostManager::CompareType::TIME), 2);

    LoadObjects(
        R"([{ "name": "Ghost", "components": { "Racer": {}, "GhostPlayer": { "lerpTime": 0 } } }])");
    const auto racer = Get<Racer>("Ghost");
    const auto player = Get<GhostPlayer>("Ghost");
    player->RegisterAIController(racer);
    player->StartPlayback(m_manager->GetAndRemoveGhostData());
    // A negative speed must not move playback, backwards or forwards. The ten steps leave no trace
    // in the position checked below: half a second at double speed is one second of the run, so x
    // = 1.
    player->SetSpeedModifier(-1);
    Step(10);
    player->SetSpeedModifier(2);
    StepSeconds(0.5f);
    EXPECT_NEAR(racer->GetObject()->GetPosition().x, 1, 0.06f);
    EXPECT_THAT(racer->events, testing::ElementsAre(std::pair(2, 7), std::pair(31, 7)));
    // Now 1.1 seconds at double speed have played, which is 2.2 seconds of the run. Only the
    // two-second run can be over by then, so this also shows that the shorter one was handed out.
    StepSeconds(0.6f);
    EXPECT_TRUE(racer->hasFinished);
}

TEST_F(Ghosts, BadIdsAndDamagedFilesAreRefused)
{
    RecordRun("../1", 2);
    EXPECT_EQ(m_log.TakeErrors("cannot be part of a file's name"), 1);
    // A file where the recordings' folder should be.
    ASSERT_TRUE(Files::Write(platform::Get().Device().Describe().dataFolder / "Resources", "x"));
    RecordRun("1", 2);
    EXPECT_EQ(m_log.TakeErrors("Cannot create file."), 1);

    WriteAsset("GhostData/Track_l1_g0.bytes", R"({ "m_frameRate": 0, "m_frames": [{}] })");
    WriteAsset("GhostData/Track_l1_g1.bytes", R"({ "m_frameRate": 30, "m_frames": [{}] })");
    WriteAsset("GhostData/Track_l1_g2.bytes", R"({ "m_frameRate": 30, "m_fra)");
    // A frame rate of 0 and a file that breaks off midway are both refused, which leaves g1 as the
    // only usable recording.
    EXPECT_EQ(m_manager->BuildFileNamesForLevel("1"), 1);
    EXPECT_FALSE(m_manager->GetGhostData(-1));
    EXPECT_EQ(m_log.TakeErrors("Cannot open file.") + m_log.TakeErrors("out of range"), 3);
}

} // namespace
