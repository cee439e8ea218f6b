/*
 * Tests the life of pop-ups: showing, counting, closing by code, button or back press, and the
 * analytics record sent on closing. The PopUps fixture boots a tiny scene and counts close
 * callbacks in m_closings, while CorePopUps starts the real game and works the shipped pop-ups by
 * touch. A pop-up stays in the active count until its outro has ended, so tests step the engine
 * between closing and counting. Refs turn false once their object is destroyed, which is how a
 * test sees that a pop-up is gone.
 */
#include "analytics/manager/DebugAnalyticsProvider.h"
#include "analytics/schemas/GameSchemas.h"
#include "core/events/CoreEvents.h"
#include "core/facade/Vexmoor.h"
#include "core/json/JsonSerializer.h"
#include "core/popups/CorePopUps.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/local/LocalPlatform.h"
#include "settings/remote/GameSettingsEvents.h"
#include "support/Finger.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

using namespace VXCore;
using platform::LocalPlatform;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// The core canvas and analytics alone, so that no other service opens a pop-up.
class PopUps : public GameTest {
protected:
    // Both asset files have to exist before Boot reads the scene. Core serves as core and gameplay
    // canvas alike. The Plain prefab has no Animator, so it gives the tests a pop-up without an
    // outro.
    PopUps()
    {
        WriteBootScene(R"([{ "name": "Bootstrap",
            "components": {
                "Bootstrap": { "coreUIInterface": ".", "analyticsProvider": "." },
                "DebugAnalyticsProvider": {},
                "CoreUIInterface": { "coreCanvas": "Core", "gameplayCanvas": "Core" } },
            "children": [{ "name": "Core", "components": { "Canvas": {} } }] }])");
        WriteAsset("Prefabs/Plain.json", R"({ "components": { "PopUpBase": {} } })");
        Boot();
    }

    // Each call passes its own callback, but all of them add to the same counter. A path that
    // cannot be loaded gives a null Ref.
    Ref<PopUpBase> Show(const std::string& path = "Prefabs/Popups/PopUpInfo")
    {
        return PopUpBase::ShowPopup(path, [this] { ++m_closings; });
    }

    int m_closings = 0;
};

TEST_F(PopUps, CountsThroughItsOutroAndClosesOnlyOnce)
{
    const Ref<PopUpBase> popUp = Show();
    StepSeconds(0.5f);
    // With game time stopped, the outro can end only if it runs on unscaled time; otherwise the
    // pop-up would hang for as long as the game is paused.
    Time::SetScale(0);
    popUp->Close();
    Step(2);
    // Neither a second Close nor a new intro may restart or cut short the running outro, or the
    // callback would come twice or never.
    popUp->Close();
    popUp->PlayAnimation(PopUpBase::ANIM_INTRO);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
    EXPECT_EQ(m_closings, 0);

    Step(30);
    EXPECT_FALSE(popUp);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_EQ(m_closings, 1);
}

TEST_F(PopUps, EndsAtOnceWhenItsOutroCannotPlay)
{
    // Three reasons for having no outro: no Animator at all, an inactive object and a disabled
    // Animator.
    const std::vector popUps { Show("Prefabs/Plain"), Show(), Show() };
    popUps[1]->GetObject()->SetActive(false);
    popUps[2]->GetComponent<Animator>()->SetEnabled(false);
    for (const Ref<PopUpBase>& popUp : popUps) {
        popUp->Close();
    }
    // Checked before any step, because without an outro the callbacks run inside Close itself.
    EXPECT_EQ(m_closings, 3);
    Step();
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
}

TEST_F(PopUps, OneThatWasNeverShownLeavesTheCountAlone)
{
    Show();
    // The prefab holds a PopUpBase but no PopUpInfo, so null is returned, yet the instance has
    // been created and is still in the scene.
    EXPECT_FALSE(PopUpBase::ShowPopup<PopUpInfo>("Prefabs/Plain"));
    // Destroying an instance that was never counted must not lower the count, which stays at 1 for
    // the first pop-up.
    Scenes::FindObject("#Plain(Clone)")->DestroyImmediately();
    EXPECT_FALSE(Show("Prefabs/Nothing"));
    EXPECT_EQ(m_log.TakeErrors("Prefabs/Nothing"), 1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
}

TEST_F(PopUps, BackClosesOnlyALonePopUpThatAllowsIt)
{
    const Ref<PopUpBase> plain = Show("Prefabs/Plain");
    const Ref<PopUpBase> other = Show("Prefabs/Plain");
    // Two pop-ups are open, so the back press closes neither.
    CoreEvents::SendSystemBackPressedEvent();
    EXPECT_EQ(m_closings, 0);

    other->GetObject()->DestroyImmediately();
    CoreEvents::SendSystemBackPressedEvent();
    EXPECT_TRUE(plain->IsClosing());

    // Lets the closed pop-up go first. Were it still counted, the next back press could be refused
    // for there being two, and the test would prove nothing about the insistent one.
    Step();
    const Ref<PopUpBase> insistent = Show("Prefabs/Popups/PopUpForceConnection");
    CoreEvents::SendSystemBackPressedEvent();
    EXPECT_FALSE(insistent->IsClosing());
}

TEST_F(PopUps, ClosingSendsItsRecordOnceAndKeepsAnEarlierCloseType)
{
    // A reference to the provider's own list, so its size and last entry follow each new event.
    const auto& events = Get<VXAnalytics::DebugAnalyticsProvider>("Bootstrap")->GetEvents();
    for (const std::string closeType : { "Close", "Agree" }) {
        const Ref<PopUpBase> popUp = Show();
        popUp->CreateSchema();
        // Close is what the button records by default; a type set beforehand, such as Agree, has
        // to survive the press.
        if (closeType != "Close") {
            popUp->GetSchema()->SetCloseType(closeType);
        }
        const size_t before = events.size();
        popUp->OnClosedPopUpPressed();
        // The second press must add no record, hence before + 1 below.
        popUp->OnClosedPopUpPressed();

        ASSERT_EQ(events.size(), before + 1);
        const std::string record = *JsonSerializer::JsonEncode(events.back());
        EXPECT_THAT(record, HasSubstr("\"PopUpInfo\""));
        EXPECT_THAT(record, HasSubstr('"' + closeType + '"'));
    }
}

/// The shipped pop-ups in the real game.
class CorePopUps : public GameTest {
protected:
    CorePopUps() { StartGame(); }

    // Waits half a second for the intro before taking the picture, then checks that no text
    // overflows its box.
    static void Look(std::string_view name)
    {
        StepSeconds(0.5f);
        SaveScreenshot(name);
        EXPECT_THAT(ListOverflowingTexts(), IsEmpty());
    }
};

TEST_F(CorePopUps, InfoShowsItsOwnTextOrTheGivenOneUntilItsButtonIsTapped)
{
    // An empty text stands for none given, and the pop-up then shows its localised body.
    for (const std::string given : { "", "Back soon" }) {
        bool isClosed = false;
        Vexmoor::ShowPopUpInfo([&] { isClosed = true; }, given);
        Look(given.empty() ? "popup-info" : "popup-info-given");
        EXPECT_EQ(Get<Text>("#PopUpInfo(Clone)/Panel/Body")->GetText(),
            given.empty() ? Vexmoor::GetLocalisedText("PopupNoConnection.NoConnection") : given);
        Finger().Tap("#PopUpInfo(Clone)/Panel/Button");
        EXPECT_TRUE(StepUntil([&] { return isClosed; }, 1));
    }
}

TEST_F(CorePopUps, ForceConnectionStaysUntilTheConnectionReturns)
{
    LocalPlatform::Get().Network().SetReachable(false);
    const Ref<PopUpBase> popUp = PopUpBase::ShowPopup("Prefabs/Popups/PopUpForceConnection");
    Look("popup-force-connection");
    StepSeconds(3);
    ASSERT_TRUE(popUp);
    LocalPlatform::Get().Network().SetReachable(true);
    // The Ref turns false when the pop-up is destroyed, which has to happen within 1.4 seconds of
    // the network's return.
    EXPECT_TRUE(StepUntil([&] { return !popUp; }, 1.4f));
}

TEST_F(CorePopUps, ForceUpgradeLeadsToTheStoreAndStays)
{
    VXGameSettings::GameSettingsEvents::ForceUpgradeRequired.Send();
    Look("popup-force-upgrade");
    const auto popUp = Scenes::FindComponent<PopupForceUpgrade>();
    EXPECT_TRUE(popUp->GetObject()->IsWithin(Zuvadiri::Core()->GetCoreCanvas()->GetObject()));
    // The game waits behind it.
    const float stoodAt = Time::Now();
    // Frames go on, but the game clock must not move.
    StepSeconds(1);
    EXPECT_EQ(Time::Now(), stoodAt);

    // The tap has to work while game time stands still. The address it opens is read back from the
    // platform's outbox.
    Finger().Tap(popUp->GetObject()->Find("Panel/Button"));
    const std::vector<Json> opened = LocalPlatform::Get().GetOutbox().Read("addresses", "open");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_THAT(opened[0]["address"].AsText(), HasSubstr("/android"));
    EXPECT_FALSE(popUp->IsClosing());
}

} // namespace
