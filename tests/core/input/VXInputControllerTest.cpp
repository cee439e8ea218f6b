/*
 * Checks when a held finger is hidden from the game: during an advert and while a listed pop-up is
 * open. A boot scene names the one pop-up type that blocks, the finger stays pressed throughout,
 * and GetMouseButton() is asked again after each change.
 */
#include "ads/events/AdEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/popups/PopUpBase.h"
#include "support/Finger.h"
#include "support/GameTest.h"

using namespace VXCore;

namespace {

using InputGate = GameTest;

TEST_F(InputGate, AHeldFingerIsHiddenByAdsAndByListedPopUpsOnly)
{
    // Written before Boot(), which loads it. The list holds "PopUpBase" alone and is matched by
    // exact type, so a pop-up of a derived class lets the finger through.
    WriteBootScene(R"([{ "name": "Bootstrap",
        "components": {
            "Bootstrap": { "coreUIInterface": ".", "inputInterface": "." },
            "CoreInputInterface": { "popUpsToStopInput": ["PopUpBase"] },
            "CoreUIInterface": { "gameplayCanvas": "Hud" } },
        "children": [{ "name": "Hud", "components": { "Canvas": {} } }] }])");
    WriteAsset("Prefabs/Listed.json", R"({ "components": { "PopUpBase": {} } })");
    Boot();
    const Ref<CoreAccess> core = Zuvadiri::Core();
    Finger finger;
    finger.Press(Vec2(100));
    EXPECT_TRUE(core->GetMouseButton(0));
    EXPECT_FALSE(core->GetMouseButtonDown(0)) << "the press lasts only to its frame's end";
    EXPECT_FALSE(core->GetMouseButton(1));
    EXPECT_EQ(m_log.TakeErrors("Finger Index is not valid: 1"), 1);

    PopUpBase::ShowPopup("Prefabs/Popups/PopUpInfo");
    EXPECT_TRUE(core->GetMouseButton(0)) << "a derived class does not block";
    const Ref<PopUpBase> listed = PopUpBase::ShowPopup("Prefabs/Listed");
    EXPECT_FALSE(core->GetMouseButton(0));
    listed->Close();
    // The finger is looked for one step after the closing, and likewise after the advert below.
    Step();
    EXPECT_TRUE(core->GetMouseButton(0));

    VXAds::AdEvents::AdStartedShow.Send();
    EXPECT_FALSE(core->GetMouseButton(0));
    VXAds::AdEvents::AdShown.Send("shop");
    Step();
    EXPECT_TRUE(core->GetMouseButton(0));
    finger.Release();
    EXPECT_FALSE(core->GetMouseButton(0));
}

} // namespace
