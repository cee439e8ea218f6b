#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "support/Screenshot.h"
#include "support/StageTest.h"
#include "world/events/GameplayEvents.h"

#include <fmt/core.h>

namespace {

class UIPlacement : public StageTest {
protected:
    void TearDown() override { SafeArea::SetInsets({}); }

    static Rect ScreenRectOf(std::string_view path)
    {
        return RectTransform::Of(Scenes::FindObject(path))->GetScreenRect();
    }
};

// A phone on its side with a notch on the left: the tip jar, which stands at the left edge, keeps
// clear of it, and on an upright phone it stands where it always did.
TEST_F(UIPlacement, TheTipJarKeepsToTheSafeAreaOfAPhoneOnItsSide)
{
    constexpr float NOTCH = 80;
    for (const Vec2i& size : { Vec2i(1280, 720), Vec2i(540, 960) }) {
        SafeArea::SetInsets({ NOTCH, 0, 0, 0 });
        m_options.size = size;
        RunOnce([&] {
            OpenStage(2, 1);
            for (int tip = 0; tip < 3; ++tip) {
                GameplayEvents::SendCustomerLeftTip();
            }
            StepSeconds(3);
            const Ref<SceneObject> place = Scenes::FindObject("#TipJar")->GetParent()->GetParent();
            const Rect safe = RectTransform::Of(place->GetParent())->GetScreenRect();
            const Rect glass = ScreenRectOf("#TipJar/Glass");
            if (size.x > size.y) {
                EXPECT_NEAR(safe.min.x, NOTCH, 0.5f);
                EXPECT_GE(glass.min.x, NOTCH);
                SaveScreenshot("tip-jar-safe-area");
            } else {
                EXPECT_EQ(safe.min.x, 0);
                EXPECT_LT(glass.min.x, NOTCH);
            }
            EXPECT_EQ(safe.max, Vec2(size));
        });
    }
}

} // namespace
