/*
 * Tests camera switches, fades and the turning shelf view by opening the small game and stepping
 * it by hand. Requests go to two shared managers, and the callbacks they take write into one list,
 * so the order in which steps ran can be compared with the order in which they were asked for. A
 * fade or blend needs steps to play out, so the tests let time pass before judging its end.
 */
#include "core/popups/PopUpBase.h"
#include "engine/camera/CameraBrain.h"
#include "engine/ui/CanvasGroup.h"
#include "levels/cameras/POVCamInputController.h"
#include "levels/cameras/TransitionManager.h"
#include "presentation/popups/PopUpFadeTransition.h"
#include "support/Finger.h"
#include "support/Screenshot.h"
#include "support/SmallGameTest.h"

using CameraType = CameraManager::CameraType;
using testing::ElementsAre;

namespace {

class Cameras : public SmallGameTest {
protected:
    void SetUp() override { OpenGame(); }

    static auto Rig() { return CameraManager::Instance(); }
    static auto Transitions() { return TransitionManager::Instance(); }
    // Asks the brain which camera gives the picture, which differs from the manager's
    // ActiveCamera() while a forced camera is on. A camera that was not registered comes back as
    // NONE.
    static CameraType Live() { return Rig()->GetCameraType(Rig()->ActiveBrain()->GetLiveCamera()); }

    // The callback keeps a pointer to the fixture, so it must not run after the test has ended.
    Callback Note(std::string step)
    {
        return [this, step] { m_steps.push_back(step); };
    }

    std::vector<std::string> m_steps;
};

TEST_F(Cameras, OverlappingTransitionsKeepTheirOwnSteps)
{
    Transitions()->StartFadeTransition(CameraType::BUYING_MINIGAME, Note("a mid"), Note("a end"));
    StepSeconds(0.2f);
    Transitions()->StartFadeTransition(CameraType::NONE, Note("b mid"), Note("b end"));
    // Asked for last, yet both of its steps run before the curtain of "a" has closed.
    Transitions()->HandleCameraTransition(CameraType::START_SCREEN, Note("c mid"), Note("c end"));
    StepSeconds(1.5f);

    EXPECT_THAT(m_steps, ElementsAre("c mid", "c end", "a mid", "b mid", "a end", "b end"));
    // NONE chooses no camera, so "b" leaves the choice of "a" standing, which had itself replaced
    // that of "c".
    EXPECT_EQ(Rig()->ActiveCamera(), Rig()->GetCamera(CameraType::BUYING_MINIGAME));
    EXPECT_EQ(Rig()->ActiveCamera()->GetPriority(), CameraManager::PRIORITY_DISABLED);
    EXPECT_FALSE(VXCore::PopUpBase::IsTherePopupActive());
}

TEST_F(Cameras, AHeldFadeCoversEvenANewScreenUntilItIsEnded)
{
    Transitions()->StartFadeTransition(
        CameraType::NONE,
        [] { GameScreenManager::ReplaceAllScreens(GameScreenManager::ScreenID::START_SCREEN); },
        Note("end"), false);
    // The false above holds the curtain until EndFadeTransition(), so even 3 seconds bring no end
    // step.
    StepSeconds(3);
    EXPECT_THAT(m_steps, ElementsAre());
    const Vec2i button = Finger::PositionOf(Scenes::FindObject("#Start"));
    EXPECT_THAT(Graphics::Capture().At(button.x, button.y), IsColour("#1B2038"));

    Transitions()->EndFadeTransition();
    // A repeated call must not run the end step twice.
    Transitions()->EndFadeTransition();
    FinishTransition();
    EXPECT_THAT(m_steps, ElementsAre("end"));
    EXPECT_TRUE(Finger::CanReach(Scenes::FindObject("#Start")));
}

TEST_F(Cameras, TheCurtainHidesTheScreenOnlyWhileClosedAndStaysSoForAFewFramesAfterItsStep)
{
    Transitions()->StartFadeTransition(CameraType::NONE, Note("mid"), Note("end"));
    const Ref<PopUpFadeTransition> curtain = Scenes::FindComponent<PopUpFadeTransition>();
    ASSERT_TRUE(curtain);
    const Ref<Canvas> canvas = curtain->GetComponent<Canvas>();
    const Ref<CanvasGroup> group = curtain->GetComponent<CanvasGroup>();
    int coveredAfterStep = 0;
    for (int frame = 0; frame < 600 && m_steps.size() < 2; ++frame) {
        if (canvas->GetCover()) {
            // Under a curtain that lets anything through, a blank screen would show.
            EXPECT_EQ(group->GetAlpha(), 1);
            // Adds 0 until "mid" has run and 1 for a covered frame after it. The loop stops at the
            // second step, so the sum is the number of covered frames between the two.
            coveredAfterStep += static_cast<int>(m_steps.size());
        }
        Step();
    }
    EXPECT_THAT(m_steps, ElementsAre("mid", "end"));
    EXPECT_EQ(coveredAfterStep, PopUpFadeTransition::FRAMES_BEFORE_LIFTING.size() + 1);
}

TEST_F(Cameras, AFailingStepDoesNotLeaveTheScreenCovered)
{
    // The exception has to be caught and logged once, and the pop-up still has to go away, or the
    // player would be left behind it.
    Transitions()->StartFadeTransition(CameraType::NONE, [] { throw std::runtime_error("oops"); });
    FinishTransition();
    EXPECT_EQ(m_log.TakeErrors("oops"), 1);
    EXPECT_FALSE(VXCore::PopUpBase::IsTherePopupActive());
}

TEST_F(Cameras, AForcedCameraIsShownForItsTimeBetweenTwoBlends)
{
    const auto add = [](const char* name) {
        return SceneObject::Create(name)->AddComponent<VirtualCamera>();
    };
    const Ref<VirtualCamera> follower = add("Follower");
    Rig()->RegisterNewCamera(follower, CameraType::ARCADE_IDLE_PLAYER_FOLLOW);
    EXPECT_EQ(Rig()->EnableCamera(CameraType::ARCADE_IDLE_PLAYER_FOLLOW), 0);

    const float start = Time::Now();
    std::vector<int> seconds;
    const Callback noteTime = [&] { seconds.push_back(Maths::RoundToInt(Time::Now() - start)); };
    // The camera blends in for 1 second, is held for 2000 ms and blends out for 1 more, so the
    // callbacks come at 1 and at 1 + 2 + 1 = 4 seconds. The check at 2.9 seconds falls just before
    // the hold ends.
    Rig()->ForceUseCameraForX(add("Sight"), 2000, noteTime, noteTime);
    StepSeconds(2.9f);
    EXPECT_EQ(Live(), CameraType::NONE);
    EXPECT_EQ(Rig()->ActiveCamera(), follower);
    StepSeconds(1.5f);
    EXPECT_EQ(Live(), CameraType::ARCADE_IDLE_PLAYER_FOLLOW);
    EXPECT_THAT(seconds, ElementsAre(1, 4));
}

TEST_F(Cameras, TheShelvesTurnOnlyWhileShownAndGlideToAStop)
{
    const auto orbit = Rig()->GetCamera(CameraType::SELLING_SHELVES)->GetComponent<CameraOrbit>();
    const auto drag = [] {
        Finger finger;
        finger.Press(Vec2(300, 400));
        finger.DragBy({ -60, 0 }, 10);
        finger.Release();
    };
    drag();
    EXPECT_EQ(orbit->GetYaw(), 0);

    Rig()->EnableCamera(CameraType::SELLING_SHELVES);
    drag();
    const float released = orbit->GetYaw();
    EXPECT_GT(released, 0);
    StepSeconds(3);
    const float rested = orbit->GetYaw();
    EXPECT_GT(rested, released);
    StepSeconds(1);
    EXPECT_NEAR(orbit->GetYaw(), rested, 0.1f);

    // With the clock stopped no time passes between the moves of the finger, so a speed taken as
    // distance over time would divide by zero and spoil the yaw for good.
    Time::SetScale(0);
    Step();
    drag();
    EXPECT_TRUE(std::isfinite(orbit->GetYaw()));
}

} // namespace
