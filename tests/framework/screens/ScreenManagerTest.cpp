/*
 * Runs a stack of screens on one canvas and watches pushes, pops and replacements through the
 * screens' objects and the alpha of their CanvasGroup. The constructor writes three small
 * templates and then gives the manager its root canvas, before any test pushes a screen. Screens
 * fade by animation over several frames, so a leaving screen is still there for a while although
 * the stack no longer holds it.
 */
#include "framework/screens/ScreenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

using VXUserInterface::ScreenManager;

namespace {

class ScreenStack : public EngineTest {
protected:
    ScreenStack()
    {
        // The list of specific transitions is a parameter: B leaves it empty like A, and Slow
        // fills it.
        WriteAsset("A.json", R"({
            "params": { "specific": [] },
            "components": {
                "CanvasGroup": {},
                "Animator": { "controller": "Animation/Interface/ScreenFade" },
                "AnimatorHelper": { "animStates": ["Intro", "Outro"] },
                "Screen": { "animator": "." },
                "ScreenTransitions": {
                    "genericTransition": { "hasIntro": true, "introAnimation": "Intro",
                                           "hasOutro": true, "outroAnimation": "Outro" },
                    "specificTransitions": "$specific"
                }
            } })");
        WriteAsset("B.json", R"({ "template": "A" })");
        WriteAsset("Slow.json", R"({ "template": "A", "with": { "specific": [{
            "screenTypeString": "Screen",
            "transition": { "hasIntro": true, "introAnimation": "Intro", "waitBeforeIntroTime": 0.5,
                            "stayAliveAfterOutroTime": 1 } }] } })");
        LoadObjects(R"([{ "name": "Canvas", "components": { "Canvas": {} } }])");
        m_screens = ScreenManager::Instance();
        m_screens->SetRootCanvas(Get<Canvas>("Canvas"));
    }

    static float AlphaOf(Ref<Component> screen)
    {
        return screen->GetComponent<CanvasGroup>()->GetAlpha();
    }

    Ref<ScreenManager> m_screens;
};

TEST_F(ScreenStack, PoppingPlaysTheOutroAndBringsBackWhatWasCovered)
{
    const auto lower = m_screens->PushScreen("A");
    // A is already on top, so pushing it again gives no screen.
    EXPECT_FALSE(m_screens->PushScreen("A"));
    const auto upper = m_screens->PushScreen("B", false, true);
    StepSeconds(0.5f);
    EXPECT_FALSE(lower->GetObject()->IsActive());

    upper->OnBackPressed();
    // The second press comes while the screen is already leaving and must not pop the one below.
    upper->OnBackPressed();
    StepSeconds(0.1f);
    EXPECT_EQ(m_screens->GetCurrentScreen(), lower);
    EXPECT_LT(AlphaOf(upper), 1);
    EXPECT_LT(AlphaOf(lower), 1);
    StepSeconds(0.3f);
    EXPECT_FALSE(upper);
    EXPECT_EQ(AlphaOf(lower), 1);

    EXPECT_FALSE(m_screens->PopScreen());
    EXPECT_FALSE(m_screens->PopScreen());
}

TEST_F(ScreenStack, ReplacingAllDestroysCoveredScreensToo)
{
    const auto covered = m_screens->PushScreen("A");
    const auto top = m_screens->PushScreen("B", false, true);
    const auto fresh = m_screens->ReplaceAllScreens("A");
    StepSeconds(0.5f);
    EXPECT_FALSE(covered);
    EXPECT_FALSE(top);
    EXPECT_THAT(m_screens->GetScreenStack(), testing::ElementsAre(fresh));
}

TEST_F(ScreenStack, AScreenCanComeInBehindTheOneThatLeaves)
{
    const auto leaving = m_screens->ReplaceScreen("A");
    const auto coming = m_screens->ReplaceScreen("B", true);
    EXPECT_LT(coming->GetObject()->GetSiblingIndex(), leaving->GetObject()->GetSiblingIndex());
    // The leaving screen's object still exists here, but only the coming one counts.
    EXPECT_EQ(m_screens->GetScreenStackCount(), 1);
}

TEST_F(ScreenStack, ASpecificTransitionWinsAndLeavingCancelsItsDelayedIntro)
{
    m_screens->PushScreen("A");
    const auto slow = m_screens->PushScreen("Slow");
    // Three frames are well inside the 0.5 s wait, so the pop comes before the intro has begun.
    Step(3);
    m_screens->PopScreen();
    // At sixty frames a second, 55 frames outlast the 0.5 s wait, so an intro that was not
    // cancelled would move alpha off 1. They end before the 1 s the screen stays alive; the 0.2 s
    // that follow make it 67 frames and pass that second.
    for (int frame = 0; frame < 55; ++frame) {
        Step();
        ASSERT_EQ(AlphaOf(slow), 1);
    }
    StepSeconds(0.2f);
    EXPECT_FALSE(slow);
}

} // namespace
