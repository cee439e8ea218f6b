/*
 * Checks the layout of canvases and a few small widgets on scenes written as JSON. The layout
 * tests compare screen rectangles with and without a banner and convert screen points to canvas
 * units. The widget tests count requests and pauses, set layers and tap through an invisible area.
 * Most need a bare engine, while the banner test starts the whole game because it needs the ads
 * service.
 */
#include "engine/ui/Canvas.h"
#include "core/facade/AdsAccess.h"
#include "core/scenes/TransformExtensions.h"
#include "core/ui/CanvasPositioningExtensions.h"
#include "core/ui/LoadingSpinnerWidget.h"
#include "core/ui/NonDrawingGraphic.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/SafeArea.h"
#include "support/Finger.h"
#include "support/GameTest.h"

#include <fmt/core.h>

using namespace VXCore;

namespace {

using CoreCanvases = EngineTest;
using CoreCanvasesInGame = GameTest;

TEST_F(CoreCanvasesInGame, FitTheSafeAreaAndMakeRoomForTheBanner)
{
    StartGame();
    // The expected values include the banner's height, so the test has to wait until it is known.
    ASSERT_TRUE(StepUntil([] { return Zuvadiri::Ads()->GetBannersHeight() > 0; }));
    const float raised = 50 + Zuvadiri::Ads()->GetBannersHeight();
    // The four numbers are the left, bottom, right and top edges in pixels. A canvas that makes
    // room without doing so dynamically is raised even while the banner is off; the dynamic one
    // goes from 50 to the raised edge when the banner comes.
    const struct {
        std::string_view fields;
        Vec4 bannerOff;
        float bottomWithBanner;
    } cases[] {
        { R"("useTopSafeArea": true)", { 10, 50, 540, 900 }, 50 },
        { R"("useTopSafeArea": false)", { 10, 50, 540, 960 }, 50 },
        { R"("adjustBottomToBanners": true)", { 10, raised, 540, 900 }, raised },
        { R"("adjustBottomToBanners": true, "adjustToBannersDynamically": true)",
            { 10, 50, 540, 900 }, raised },
        { R"("adjustBottomToBanners": true, "useBottomSafeArea": false)", { 0, 0, 530, 900 }, 0 },
    };
    // On a screen of 540 by 960 these leave 10 at the left, 50 at the bottom and 60 at the top, so
    // the top edge falls from 960 to 900.
    SafeArea::SetInsets({ 10, 50, 0, 60 });
    for (const auto& row : cases) {
        SCOPED_TRACE(row.fields);
        // Switched off before the canvas is loaded, because the previous row left the banner on.
        Zuvadiri::Ads()->SetBannerAdsEnabled(false);
        // Doubled braces come out as single ones in the JSON, and the lone pair takes the fields
        // of the row.
        const Ref<SceneObject> hud = LoadObjects(fmt::format(R"([{{ "name": "Hud", "components":
            {{ "Canvas": {{}}, "VexmoorCanvas": {{ "canvas": ".", {} }} }} }}])",
                                                     row.fields))
                                         ->Find("Hud");
        const Rect area = RectTransform::Of(hud)->GetScreenRect();
        EXPECT_THAT(Vec4(area.min, area.max), IsNear(row.bannerOff, 0.01f));

        Zuvadiri::Ads()->SetBannerAdsEnabled(true);
        // A dynamic canvas gets a frame to notice the banner before it is measured.
        Step();
        EXPECT_NEAR(RectTransform::Of(hud)->GetScreenRect().min.y, row.bottomWithBanner, 0.01f);
    }
}

TEST_F(CoreCanvases, PositionsCountFromTheCentre)
{
    using CanvasPositioningExtensions::ScreenToCanvasPosition;
    LoadObjects(R"([{ "name": "Hud", "components": { "Canvas": {} } }])");
    // The middle of the screen is the origin. The corner lies 270 by 480 pixels away, which at two
    // canvas units to the pixel gives -540 and -960.
    EXPECT_THAT(ScreenToCanvasPosition(Get<Canvas>("Hud"), { 270, 480 }), IsNear(Vec3(0), 0.01f));
    EXPECT_THAT(
        ScreenToCanvasPosition(Get<Canvas>("Hud"), Vec2(0)), IsNear(Vec3(-540, -960, 0), 0.01f));
}

using CoreWidgets = EngineTest;

TEST_F(CoreWidgets, TheSpinnerShowsWhileAnyRequestIsPending)
{
    LoadObjects(R"([{ "name": "Shade" }, { "name": "Spinner", "active": false,
        "components": { "LoadingSpinnerWidget": { "turnOnObjects": ["/Shade"] } } }])");
    const auto spinner = Get<LoadingSpinnerWidget>("Spinner");
    // The spinner starts inactive, so this first request also wakes it, in the middle of the call.
    spinner->AddRequest();
    EXPECT_TRUE(spinner->GetObject()->IsActive()) << "waking must not hide it again";
    spinner->AddRequest();
    spinner->RemoveRequest();
    EXPECT_TRUE(Scenes::FindObject("Shade")->IsActive());
    spinner->RemoveRequest();
    // One removal too many must not take the count below zero. If it did, the two requests and one
    // removal that follow would end at 0 and hide the spinner.
    spinner->RemoveRequest();
    EXPECT_FALSE(Scenes::FindObject("Shade")->IsActive());
    spinner->AddRequest();
    spinner->AddRequest();
    spinner->RemoveRequest();
    EXPECT_TRUE(spinner->GetObject()->IsActive());
}

TEST_F(CoreWidgets, TimeRunsAgainWhenTheLastPauseIsGone)
{
    LoadObjects(R"([{ "name": "A", "components": { "PauseTimeScale": {} } },
        { "name": "B", "components": { "PauseTimeScale": {} } }])");
    // B still holds the pause, so destroying A alone must not let time run.
    Scenes::FindObject("A")->DestroyImmediately();
    EXPECT_TRUE(Time::IsPaused());
    Scenes::FindObject("B")->DestroyImmediately();
    EXPECT_FALSE(Time::IsPaused());
}

TEST_F(CoreWidgets, ALayerReachesInactiveChildrenOnlyWhenAsked)
{
    LoadObjects(R"([{ "name": "Top", "children": [
        { "name": "On", "children": [{ "name": "Deep" }] }, { "name": "Off", "active": false }] }])");
    const Ref<SceneObject> top = Scenes::FindObject("Top");
    // The third argument decides whether inactive children are included. "Deep" shows that the
    // layer goes down more than one level.
    TransformExtensions::SetLayer(top, "Item", false, true);
    EXPECT_EQ(top->Find("On/Deep")->GetLayer().GetName(), "Item");
    EXPECT_EQ(top->Find("Off")->GetLayer().GetName(), "Default");
    TransformExtensions::SetLayer(top, "Item", true, true);
    EXPECT_EQ(top->Find("Off")->GetLayer().GetName(), "Item");
}

TEST_F(CoreCanvases, AnAreaThatDrawsNothingStillCatchesPresses)
{
    // The screen has half the design size, so its middle is (270, 480).
    LoadObjects(R"([{ "name": "Hud", "components": { "Canvas": {},
        "Image": { "colour": "#000000" } }, "children": [
            { "name": "Buy", "template": "Prefabs/UI/Button" },
            { "name": "Catcher", "components": { "RectTransform": { "anchor": "STRETCH" },
                "NonDrawingGraphic": { "colour": "#F2665C" } } } ] }])");
    int clicks = 0;
    const Ref<Button> buy = Get<Button>("#Buy");
    buy->OnClick().Subscribe(buy.Get(), [&clicks] { ++clicks; });
    // Compares exactly, so a blended shade of the colour would not count.
    const auto isCoral = [](Pixel pixel) {
        return pixel == Pixel::From(*Colour::FromHex("#F2665C"));
    };

    const Picture covered = Graphics::Capture();
    // The catcher covers the canvas in coral, so a single coral pixel would mean that it had been
    // drawn.
    EXPECT_EQ(std::ranges::count_if(covered.pixels, isCoral), 0);
    // The catcher comes after the button among the children and so lies on top, where it takes the
    // tap.
    Finger().Tap("#Buy");
    EXPECT_EQ(clicks, 0);

    Get<NonDrawingGraphic>("#Catcher")->SetRaycastTarget(false);
    // Giving up the presses changes no pixel; the tap now passes through to the button.
    EXPECT_EQ(Graphics::Capture().pixels, covered.pixels);
    Finger().Tap("#Buy");
    EXPECT_EQ(clicks, 1);
}

} // namespace
