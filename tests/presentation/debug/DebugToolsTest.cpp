/*
 * Exercises the debugging aids, in two groups. Tests on the first fixture open a prepared scene
 * and check what its frame counter, memory overlay and camera override show or change. The others
 * start without that scene and build what they need: a memory file, a time stopper, a level
 * overrider, a palette. Several change global state, such as the clock, the time scale or the
 * memory figures, so they set a known value before they measure.
 */
#include "presentation/debug/DebugTools.h"
#include "core/events/CoreEvents.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "presentation/debug/EditorAids.h"
#include "presentation/debug/MemoryOverlay.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

namespace {

class DebugStand : public EngineTest {
protected:
    void SetUp() override { OpenScene("ToolDebug"); }
};

TEST_F(DebugStand, TheFrameCounterAveragesTheLastFrames)
{
    const Ref<Text> readout = Get<Text>("Counter/Readout");
    for (int frame = 0; frame < 40; ++frame) {
        // The clock is set by hand, 16 ms a frame, so the average is exact: 1000 / 16 = 62.5.
        Time::SetEpochMilliseconds(1'000'000 + frame * 16);
        Step();
    }
    EXPECT_EQ(readout->GetText(), "FPS: 62.5");
    // Time that stands still reads as nothing new, not as an endless rate.
    Time::SetEpochMilliseconds(2'000'000);
    Step();
    // The same reading twice makes a frame of 0 ms, and a plain division by it would print "inf".
    Time::SetEpochMilliseconds(2'000'000);
    Step();
    EXPECT_EQ(readout->GetText().find("inf"), std::string::npos);
}

TEST_F(DebugStand, ThePanelsShowOverTheSceneAndTheOverlayAnswersItsButtons)
{
    EXPECT_FALSE(Scenes::FindObject("Performance")) << "this build takes the panel out";
    const Picture picture = SaveScreenshot("tools-debug");
    // The overlay's buttons are dark over the light floor, and the second ends inside the screen.
    const int right = picture.size.x - 1;
    // Thirty pixels in from the right edge is button, dark; the last column is floor, light.
    EXPECT_LT(picture.At(right - 30, 60).r, 120);
    EXPECT_GT(picture.At(right, 60).r, 150) << "the second button runs off the screen";

    // Cleared first, so that a total above zero can only have been read after this point.
    meminfo::minf = {};
    // "Get MemInfo" lies at the bottom left: 35 + 50 from the bottom on a phone.
    Input::Press({ 60, 60 });
    Step();
    Input::Release({ 60, 60 });
    Step();
    EXPECT_GT(meminfo::minf.memtotal, 0);

    VXCore::CoreEvents::SystemBackPressed.Send();
    EXPECT_TRUE(m_engine.IsQuitRequested());
}

TEST_F(DebugStand, TheOverdrawViewDrawsEverythingInOneAddingMaterial)
{
    const Ref<Camera> eye = Camera::Main();
    // Kept before the overdraw mode replaces it, to check that the shaded mode gives it back.
    const Colour sky = eye->GetBackground();
    auto panel = SceneObject::Create("Panel")->AddComponent<UIPerformanceToolPanel>();
    panel->SetRenderMode(DebugRenderMode::Overdraw);
    // Adding up layers needs a black start, or the sky's colour would be counted in with them.
    EXPECT_EQ(eye->GetBackground(), Colour(0, 0, 0, 1));
    EXPECT_EQ(eye->GetReplacementMaterial(), CameraShaderOverride::LoadOverdraw());
    SaveScreenshot("tools-overdraw");
    panel->SetRenderMode(DebugRenderMode::Shaded);
    EXPECT_EQ(eye->GetBackground(), sky);
    EXPECT_FALSE(eye->GetReplacementMaterial());

    // The override also works without the panel: enabling it sets the material and disabling it
    // clears it.
    eye->GetComponent<CameraShaderOverride>()->SetEnabled(true);
    EXPECT_EQ(eye->GetReplacementMaterial(), CameraShaderOverride::LoadOverdraw());
    eye->GetComponent<CameraShaderOverride>()->SetEnabled(false);
    EXPECT_FALSE(eye->GetReplacementMaterial());
}

using DebugTools = EngineTest;

TEST_F(DebugTools, TheMemoryFileIsReadInMegabytesByTheNamesOfItsLines)
{
    // Several lines have names that contain or begin with another: SwapCached, Active(anon),
    // GPUActive. A reader that matched part of a name would pick up 9999999 or 0 for the active
    // figure.
    m_assets.Write("meminfo",
        "MemTotal:       16384000 kB\nMemFree:         2048000 kB\n"
        "MemAvailable:    8192000 kB\nCached:          1024000 kB\n"
        "SwapCached:         1024 kB\nActive:          3072000 kB\n"
        "Inactive:        4096000 kB\nActive(anon):    9999999 kB\n"
        "Inactive(anon):  9999999 kB\nSwapTotal:       2048000 kB\n"
        "SwapFree:        1024000 kB\nHugePages_Total:       0\nGPUActive:       0 kB\n");
    meminfo::getMemInfo(m_assets.Path() / "meminfo");
    const MemInfoFigures& figures = meminfo::minf;
    // The file counts in kB and the figures in units of 1024 of them: 16384000 / 1024 = 16000.
    EXPECT_EQ(figures.memtotal, 16000);
    EXPECT_EQ(figures.memfree, 2000);
    EXPECT_EQ(figures.memavailable, 8000);
    EXPECT_EQ(figures.memcache, 1000);
    EXPECT_EQ(figures.swapcached, 1);
    EXPECT_EQ(figures.active, 3000);
    EXPECT_EQ(figures.inactive, 4000);
    EXPECT_EQ(figures.swaptotal, 2000);
    EXPECT_EQ(figures.swapfree, 1000);
    meminfo::getMemInfo(m_assets.Path() / "missing");
    // A file that can't be read leaves zero, not the 16000 of the read before.
    EXPECT_EQ(meminfo::minf.memtotal, 0);
}

TEST_F(DebugTools, TimeStandsStillWhileTheStopperLives)
{
    // An unusual scale, so that its return at the end can't be mistaken for the default of 1.
    Time::SetScale(0.5f);
    const auto holder = SceneObject::Create("Stopper");
    holder->AddComponent<TimeStopper>();
    EXPECT_EQ(Time::Scale(), 0);
    // Something else sets the scale while the stopper lives; the next step must bring it back to
    // 0.
    Time::SetScale(1);
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    holder->Destroy();
    Step();
    // What returns is the scale found at the start, not the 1 that was set in between.
    EXPECT_EQ(Time::Scale(), 0.5f);

    const auto desktop = SceneObject::Create("Desktop")->AddComponent<DesktopApp>();
    Step(2);
    EXPECT_FALSE(desktop);
}

TEST_F(DebugTools, TheOverriderWaitsAcrossScenesForTheLevelOrder)
{
    WriteAsset("Scenes/Elsewhere.json", R"({ "objects": [{ "name": "Thing" }] })");
    const auto overrider = SceneObject::Create("Overrider")->AddComponent<LevelStageOverrider>();
    Scenes::Load("Elsewhere");
    Step(2);
    // Shows that the new scene is really in, so the overrider has outlived a change of scene.
    ASSERT_TRUE(Scenes::FindObject("Thing"));
    EXPECT_TRUE(overrider) << "no level order has come yet";
}

TEST_F(DebugTools, APaletteKeepsTheFirstOfEachTemplate)
{
    // The teal post is listed first and third. The third goes, and the order of the other two is
    // kept.
    TemplatePaletteConfig palette;
    palette.assetSets = { { "Posts", "Prefabs/Tools",
        { Template<>("Prefabs/Tools/TealPost"), Template<>("Prefabs/Tools/CoralPost"),
            Template<>("Prefabs/Tools/TealPost") } } };
    palette.RemoveDuplicatedAssets();
    EXPECT_THAT(palette.assetSets[0].assets,
        testing::ElementsAre(
            Template<>("Prefabs/Tools/TealPost"), Template<>("Prefabs/Tools/CoralPost")));
}

} // namespace
