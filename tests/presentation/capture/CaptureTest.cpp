/*
 * Drives the capture scene by touch and checks what moves in it: booth animator, timeline, video
 * and the global time scale. A press starts or resumes them gradually, a release brings them to a
 * halt, and the timeline's end shows the completion screen, after which a release has no effect. A
 * separate test feeds a touch recorder and reads its grid of counts directly and as base64.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/input/Input.h"
#include "engine/ui/VideoPlayer.h"
#include "presentation/capture/CPITools.h"
#include "presentation/capture/TouchCounterRecorder.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

namespace {

constexpr Vec2 MIDDLE { 270, 480 };

class Capture : public EngineTest {
protected:
    void SetUp() override
    {
        // The scene has to be open before the player can be looked up in it.
        OpenScene("ToolCapture");
        m_player = Get<CPIAnimationPlayer>("Capture");
    }

    static float BoothSpeed() { return Get<Animator>("Stage/Booth")->GetSpeed(); }
    static bool IsShown(std::string_view path)
    {
        return Scenes::FindObject(path)->IsActiveInHierarchy();
    }

    Ref<CPIAnimationPlayer> m_player;
};

TEST_F(Capture, HoldingPlaysTheSceneAndLettingGoBringsItToAStop)
{
    EXPECT_EQ(BoothSpeed(), 0);
    EXPECT_FALSE(Get<VideoPlayer>("Hud/Screen")->IsPlaying());
    EXPECT_FALSE(IsShown("Hud/Complete"));

    // Letting go before the first touch stops what moves, and leaves the time scale alone.
    m_player->Stop(0.4f);
    StepSeconds(0.5f);
    // A scale of 0 here would freeze the scene before it was ever played.
    EXPECT_EQ(Time::Scale(), 1);
    SaveScreenshot("tools-capture-waiting");

    Input::Press(MIDDLE);
    Step(3);
    EXPECT_TRUE(Get<TimelinePlayer>("Stage/Timeline")->IsPlaying());
    EXPECT_TRUE(Get<VideoPlayer>("Hud/Screen")->IsPlaying());
    // Three frames in, the speed is still climbing, so it must lie strictly between 0 and 1; half
    // a second later it has arrived at exactly 1.
    EXPECT_GT(BoothSpeed(), 0);
    EXPECT_LT(BoothSpeed(), 1);
    StepSeconds(0.5f);
    EXPECT_EQ(BoothSpeed(), 1);
    SaveScreenshot("tools-capture-playing");

    Input::Release(MIDDLE);
    StepSeconds(0.5f);
    EXPECT_EQ(BoothSpeed(), 0);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Get<VideoPlayer>("Hud/Screen")->IsPlaying());
    // Time read once everything has halted; a full second of further steps must not move it.
    const float held = Get<TimelinePlayer>("Stage/Timeline")->GetTime();
    StepSeconds(1);
    EXPECT_EQ(Get<TimelinePlayer>("Stage/Timeline")->GetTime(), held) << "the timeline waits";

    Input::Press(MIDDLE);
    Step(3);
    // The first stop took the scale to 0, so this second press has to ease it back up as well.
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_LT(Time::Scale(), 1);
    StepSeconds(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Capture, TheTimelineCompletesTheCaptureAndTouchesThenChangeNothing)
{
    Input::Press(MIDDLE);
    // The finger stays down throughout, since letting go would halt the timeline before its end.
    ASSERT_TRUE(StepUntil([] { return IsShown("Hud/Complete"); }, 7));
    EXPECT_FALSE(IsShown("Hud/Hint"));
    Input::Release(MIDDLE);
    StepSeconds(0.5f);
    EXPECT_EQ(BoothSpeed(), 1);
    SaveScreenshot("tools-capture-complete");

    Get<CPILevelCompleteScreen>("Hud/Complete")->PressedContinue();
    Step(2);
    EXPECT_FALSE(IsShown("Hud/Complete"));
    EXPECT_EQ(Get<Animator>("Stage/Booth")->GetSpeed(), 0);
}

using HeatMap = EngineTest;

TEST_F(HeatMap, PressesAreCountedByCellAndExportedAsBase64)
{
    // With 50 cells, five across and ten down, a cell is 100 by 100 on this screen. A press at x
    // 250 on the top row falls in column 2, hence index 2.
    m_engine.SetScreenSize({ 500, 1000 });
    const auto recorder = SceneObject::Create("Heat")->AddComponent<TouchCounterRecorder>();
    recorder->StartHeatMap(false);
    Input::Press({ 250, 999 });
    Step();
    Input::Release({ 250, 999 });
    Step();
    EXPECT_EQ(recorder->GetGrid()[2], 1) << "the top edge is row 0";
    // Neither of these may count: the first is one row too low, the second has no usable x. Cell 2
    // stays the one cell above zero, leaving 49.
    recorder->RecordMousePress(10, 0);
    recorder->RecordMousePress(std::nanf(""), 500);
    EXPECT_EQ(std::ranges::count(recorder->GetGrid(), 0), 49) << "the bottom edge is off the grid";

    // UpdateCounter takes y from the top, so (499, 999) is column 4 of row 9: 9 * 5 + 4 = 49. The
    // count reaches 255, the most a byte holds, and the next press takes it to 0.
    for (int press = 0; press < 255; ++press) {
        recorder->UpdateCounter(499, 999);
    }
    EXPECT_EQ(recorder->GetGrid()[49], 255);
    recorder->UpdateCounter(499, 999);
    EXPECT_EQ(recorder->GetGrid()[49], 0) << "a cell wraps";
    // Fifty bytes make 17 groups of three, the last one padded, at four characters each: 68. The
    // first three cells hold 0, 0, 1, which encode as "AAAB".
    EXPECT_EQ(recorder->GetBase64().size(), 68U);
    EXPECT_EQ(recorder->GetBase64().substr(0, 4), "AAAB");

    recorder->ResetHeatMap();
    EXPECT_EQ(std::ranges::count(recorder->GetGrid(), 0), 50);
}

} // namespace
