/*
 * Checks how the fog value follows from distance, and how sprites, labels and canvas groups fade
 * by it. The value is 1 or more where the view is clear and falls as the fog thickens; the formula
 * is tested alone first, then through a scene. Fades are refreshed when the main camera draws with
 * fog on, so a picture has to be taken before an alpha is read.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "presentation/rendering/FogEffects.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

namespace {

TEST(FogValue, FollowsTheModeAndIsNotClamped)
{
    constexpr auto LINEAR = FogMode::LINEAR;
    constexpr auto EXP = FogMode::EXPONENTIAL;
    constexpr auto EXP2 = FogMode::EXPONENTIAL_SQUARED;
    // Each row is distance, mode, density and expected value, for a fog from 10 to 30. Linear is
    // (30 - distance) / 20, so 5 gives 1.25. The two exponential modes agree at 20, where 0.05 *
    // 20 = 1, and only 40 tells the square apart: 2 squared gives exp(-4). A mode outside the
    // three gives 0.
    const std::tuple<float, FogMode, float, float> cases[] {
        { 20, LINEAR, 0, 0.5f },
        { 5, LINEAR, 0, 1.25f },
        { 40, LINEAR, 0, -0.5f },
        { 20, EXP, 0.05f, std::exp(-1.0f) },
        { 20, EXP2, 0.05f, std::exp(-1.0f) },
        { 40, EXP2, 0.05f, std::exp(-4.0f) },
        { 20, static_cast<FogMode>(0), 0.05f, 0 },
        { 20, static_cast<FogMode>(4), 0.05f, 0 },
    };
    for (const auto& [distance, mode, density, expected] : cases) {
        EXPECT_NEAR(FogUtils::CalculateFogValue(distance, mode, density, 10, 30), expected, 1e-5f)
            << distance << " in mode " << static_cast<int>(mode);
    }
    // Start and end are equal here, which would make the linear formula divide by zero.
    EXPECT_EQ(FogUtils::CalculateFogValue(20, LINEAR, 0, 10, 10), 0) << "a fog of no depth";
}

class Fog : public EngineTest {
protected:
    void SetUp() override { OpenScene("ToolFog"); }

    static float AlphaAt(std::string_view stall)
    {
        return Get<CanvasGroup>(std::string(stall) + "/Panel")->GetAlpha();
    }
};

TEST_F(Fog, WhatTheFogCannotReachFadesWithDepthBeforeTheMainCameraDraws)
{
    SaveScreenshot("tools-fog");
    const Ref<Camera> eye = Camera::Main();
    const float depth =
        eye->WorldToViewportPoint(Scenes::FindObject("Middle/Icon")->GetPosition()).z;
    // The scene's linear fog runs from 11 to 38 in depth along the view, so a depth of 24.5 would
    // leave an alpha of 0.5.
    EXPECT_NEAR(Get<SpriteRenderer>("Middle/Icon")->GetColour().a, (38 - depth) / 27, 1e-4f);
    EXPECT_NEAR(Get<Text>("Middle/Panel/Label")->GetColour().a,
        FogUtils::CalculateFogValueForCurrentSettings(
            *eye, Scenes::FindObject("Middle/Panel/Label")->GetPosition()),
        1e-5f);
    EXPECT_GT(Get<Text>("Near/Sign")->GetColour().a, Get<Text>("Far/Sign")->GetColour().a);
    EXPECT_EQ(AlphaAt("Near"), 1) << "a canvas group holds its alpha within 0 to 1";
    EXPECT_EQ(AlphaAt("Farthest"), 0);

    // Another camera's picture, or one without fog, leaves the fades as they were.
    const auto other = SceneObject::Create("Other");
    other->SetPosition({ 0, 2, 20 });
    other->AddComponent<Camera>();
    eye->SetEnabled(false);
    Graphics::Capture();
    EXPECT_LT(AlphaAt("Middle"), 1);
    eye->SetEnabled(true);
    other->SetActive(false);
    // With the fog off the stall comes nearer, so a fade that still ran would change this alpha.
    const float middle = AlphaAt("Middle");
    Scenes::FindObject("Sun")->GetComponent<Lighting>()->fog = false;
    Scenes::FindObject("Middle")->SetPosition({ 1.3f, 0, 1 });
    Graphics::Capture();
    EXPECT_EQ(AlphaAt("Middle"), middle);
}

TEST_F(Fog, AFadeOfAThingWithoutAColourDoesNothing)
{
    const Ref<MPFogEffect> fade = Scenes::FindObject("Near/Icon")->AddComponent<MPFogEffect>();
    // As answers a pointer to the field, so the assignment has to go through it to change the
    // component itself.
    fade->GetFields().Find("target")->As<Ref<Component>>()->operator=(
        Scenes::FindObject("Near/Panel")->GetComponent<CanvasGroup>());
    EXPECT_NO_THROW(Graphics::Capture());
}

} // namespace
