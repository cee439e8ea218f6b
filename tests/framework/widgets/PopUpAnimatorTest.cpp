/*
 * Plays a popup's intro and outro on a scene object loaded from JSON, and reads the scale and
 * alpha between timed steps.
 */
#include "framework/widgets/PopUpAnimator.h"

#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace {

using PopUpAnimation = EngineTest;

TEST_F(PopUpAnimation, OvershootsInIgnoresAnEarlyOutroAndShrinksOut)
{
    LoadObjects(R"([{ "name": "PopUp", "components": { "CanvasGroup": {},
        "PopUpAnimator": { "scaleObject": ".", "fadeObject": ".", "introOnStart": true } } }])");
    const auto animator = Get<VXGameCore::PopUpAnimator>("PopUp");
    const auto group = Get<CanvasGroup>("PopUp");
    int outros = 0;
    // Asked for while the intro is still running, this outro is dropped with its callback: outros
    // stays 0 even after the intro ends.
    animator->PlayOutro([&] { ++outros; });
    EXPECT_LT(group->GetAlpha(), 0.2f);
    StepSeconds(0.15f);
    // The intro grows past full size before it settles.
    EXPECT_GT(group->GetObject()->GetLocalScale().x, 1);
    StepSeconds(0.3f);
    EXPECT_EQ(group->GetAlpha(), 1);
    EXPECT_EQ(outros, 0);

    animator->PlayOutro([&] { ++outros; });
    StepSeconds(0.3f);
    EXPECT_EQ(group->GetAlpha(), 0);
    EXPECT_EQ(group->GetObject()->GetLocalScale(), Vec3(0));
    EXPECT_EQ(outros, 1);
}

} // namespace
