#include "engine/ui/Canvas.h"
#include "ads/events/AdEvents.h"
#include "core/facade/AdsAccess.h"
#include "core/scenes/TransformExtensions.h"
#include "core/ui/CanvasPositioningExtensions.h"
#include "core/ui/LoadingSpinnerWidget.h"
#include "engine/ui/SafeArea.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

using namespace VXCore;

namespace {

struct Banner : Tracked, IBannerAds {
    bool isOn = false;

    void EnableBannerAds(bool enabled) override
    {
        isOn = enabled;
        VXAds::AdEvents::OnBannersStatusChangedEvent.Send();
    }
    bool GetBannerAdsEnabled() const override { return isOn; }
    float GetBannersHeight() const override { return 75; }
};

using CoreCanvases = EngineTest;

TEST_F(CoreCanvases, FitTheSafeAreaAndMakeRoomForTheBanner)
{
    const struct {
        std::string_view fields;
        Vec4 bannerOff;
        float bottomWithBanner;
    } cases[] {
        { R"("useTopSafeArea": true)", { 10, 50, 540, 900 }, 50 },
        { R"("useTopSafeArea": false)", { 10, 50, 540, 960 }, 50 },
        { R"("adjustBottomToBanners": true)", { 10, 125, 540, 900 }, 125 },
        { R"("adjustBottomToBanners": true, "adjustToBannersDynamically": true)",
            { 10, 50, 540, 900 }, 125 },
        { R"("adjustBottomToBanners": true, "useBottomSafeArea": false)", { 0, 0, 530, 900 }, 0 },
    };
    Banner banner;
    Zuvadiri::InitialiseAdsZuvadiri(&banner);
    SafeArea::SetInsets({ 10, 50, 0, 60 });
    for (const auto& row : cases) {
        SCOPED_TRACE(row.fields);
        banner.EnableBannerAds(false);
        const Ref<SceneObject> hud = LoadObjects(fmt::format(R"([{{ "name": "Hud", "components":
            {{ "Canvas": {{}}, "VexmoorCanvas": {{ "canvas": ".", {} }} }} }}])",
                                                     row.fields))
                                         ->Find("Hud");
        const Rect area = RectTransform::Of(hud)->GetScreenRect();
        EXPECT_THAT(Vec4(area.min, area.max), IsNear(row.bannerOff, 0.01f));

        banner.EnableBannerAds(true);
        Step();
        EXPECT_NEAR(RectTransform::Of(hud)->GetScreenRect().min.y, row.bottomWithBanner, 0.01f);
    }
}

TEST_F(CoreCanvases, PositionsCountFromTheCentre)
{
    using CanvasPositioningExtensions::ScreenToCanvasPosition;
    LoadObjects(R"([{ "name": "Hud", "components": { "Canvas": {} } }])");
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
    spinner->AddRequest();
    EXPECT_TRUE(spinner->GetObject()->IsActive()) << "waking must not hide it again";
    spinner->AddRequest();
    spinner->RemoveRequest();
    EXPECT_TRUE(Scenes::FindObject("Shade")->IsActive());
    spinner->RemoveRequest();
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
    Scenes::FindObject("A")->DestroyImmediately();
    EXPECT_EQ(Time::Scale(), 0);
    Scenes::FindObject("B")->DestroyImmediately();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CoreWidgets, ALayerReachesInactiveChildrenOnlyWhenAsked)
{
    LoadObjects(R"([{ "name": "Top", "children": [
        { "name": "On", "children": [{ "name": "Deep" }] }, { "name": "Off", "active": false }] }])");
    const Ref<SceneObject> top = Scenes::FindObject("Top");
    TransformExtensions::SetLayer(top, "Item", false, true);
    EXPECT_EQ(top->Find("On/Deep")->GetLayer().GetName(), "Item");
    EXPECT_EQ(top->Find("Off")->GetLayer().GetName(), "Default");
    TransformExtensions::SetLayer(top, "Item", true, true);
    EXPECT_EQ(top->Find("Off")->GetLayer().GetName(), "Item");
}

} // namespace
