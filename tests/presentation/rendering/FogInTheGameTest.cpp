#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/ui/Text.h"
#include "levels/shooter/Enemy.h"
#include "presentation/rendering/FogEffects.h"
#include "support/Marksman.h"
#include "support/Screenshot.h"
#include "support/ShopTest.h"
#include "support/StageTest.h"

#include <fmt/format.h>

namespace {

constexpr Vec2i SIZES[] { { 540, 960 }, { 1080, 2400 }, { 1280, 720 } };

std::string SizeName(const Vec2i& size)
{
    return fmt::format("{}x{}", size.x, size.y);
}

float FogAt(Vec3 place)
{
    return FogUtils::CalculateFogValueForCurrentSettings(*Camera::Main(), place);
}

using FogInTheShop = ShopTest;

// The fog lies far off, over the fields beyond the shop: the floor stays clear on any phone, and a
// price fades exactly as the floor under it.
TEST_F(FogInTheShop, KeepsOffTheFloorAndFadesTheFarPricesWithIt)
{
    for (const Vec2i& size : SIZES) {
        m_options.size = size;
        RunOnce([&] {
            KeepCustomersAway();
            OpenShop(0);
            StepSeconds(1);
            ASSERT_TRUE(Lighting::Current().fog) << SizeName(size);
            EXPECT_GE(FogAt(Find("Player")->GetPosition()), 1) << "no haze over the player";
            EXPECT_GE(FogAt(Find("Front/Till")->GetPosition()), 1);

            // The fades follow the main camera's drawing.
            SaveScreenshot("shop-fog-door-" + SizeName(size));
            const auto prices = Scenes::FindComponents<UIRichTextFogEffect>();
            ASSERT_FALSE(prices.empty());
            for (const Ref<UIRichTextFogEffect>& price : prices) {
                const Ref<SceneObject> label = price->GetObject();
                EXPECT_FLOAT_EQ(
                    label->GetComponent<WorldText>()->GetColour().a, FogAt(label->GetPosition()))
                    << label->GetPath() << " at " << SizeName(size);
            }

            // At the back of the shop the window reaches over the houses behind it to the fields,
            // which melt into the sky.
            Find("Player")->SetPosition({ 6, 0, 24 });
            StepSeconds(2);
            EXPECT_GE(FogAt(Find("Player")->GetPosition()), 1);
            EXPECT_LT(FogAt(Find("Player")->GetPosition() + Vec3(0, 0, 80)), 0.8f)
                << "the far fields fade at " << SizeName(size);
            SaveScreenshot("shop-fog-back-" + SizeName(size));
        });
    }
}

using FogOnTheStreet = StageTest;

// The rail shooter's street sinks into the sky at its far end, while the enemies of the stop stay
// clear.
TEST_F(FogOnTheStreet, SinksTheFarEndIntoTheSkyAndLeavesTheStopClear)
{
    for (const Vec2i& size : SIZES) {
        m_options.size = size;
        RunOnce([&] {
            OpenStage(0, 3);
            TapWhenShown("#NoThanks");
            ASSERT_TRUE(StepUntil([] { return bool(Marksman::FindTarget()); }));
            ASSERT_TRUE(Lighting::Current().fog) << SizeName(size);
            EXPECT_GT(FogAt(Marksman::FindTarget()->GetObject()->GetPosition()), 0.8f);
            EXPECT_LT(FogAt(Scenes::FindObject("Shooting/Street/Far")->GetPosition()), 0.6f);
            SaveScreenshot("street-fog-" + SizeName(size));
        });
    }
}

} // namespace
