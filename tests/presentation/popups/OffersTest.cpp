/*
 * Opens the game's offer pop-ups one at a time and follows them through a skipped video, a watched
 * one, a closed pop-up or a countdown that runs out. The fixture gives them a place in the world
 * and counts what comes back: rewards through a callback, level starts through an event. The tests
 * then check that a skip pays nothing and leaves the offer open, and that a watched video pays
 * once.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/popups/PopUpRapidFire.h"
#include "presentation/popups/PopUpWorldSpace.h"
#include "support/AdViewer.h"
#include "support/Finger.h"
#include "support/Screenshot.h"
#include "support/SmallGameTest.h"
#include "world/events/GameplayEvents.h"

using testing::ElementsAre;
using VXCore::PopUpBase;

namespace {

class Offers : public SmallGameTest {
protected:
    void SetUp() override
    {
        OpenGame();
        // The offers are paid for with videos, so the tests can't begin until ads are ready.
        ASSERT_TRUE(WaitForAds());
        m_place = SceneObject::Create("Place");
        m_place->SetPosition({ 0.3f, 1, 3 });
        // Keeps the flag of each start in order, so a test can check both how many came and with
        // which value.
        GameplayEvents::StartShootingFlow.Subscribe(
            m_place.Get(), [this](bool showButton) { m_starts.push_back(showButton); });
    }

    template <class Offer>
    Ref<Offer> Open()
    {
        const auto offer = PopUpBase::ShowPopup<Offer>(Offer::PATH);
        // Offers that don't stand in the world have neither a place nor this reward callback, and
        // the calls wouldn't compile for them.
        if constexpr (std::derived_from<Offer, PopUpWorldSpace>) {
            offer->SetWorldSpaceTransform(m_place);
            offer->SetRvSuccessCallback([this] { ++m_rewards; });
        }
        // Gives the pop-up time to settle before its texts are measured for overflow.
        StepSeconds(0.5f);
        EXPECT_THAT(ListOverflowingTexts(), ElementsAre());
        return offer;
    }

    static void Tap(Ref<Component> offer, std::string_view button)
    {
        Finger().Tap(offer->GetObject()->Find(button));
    }

    Ref<SceneObject> m_place;
    int m_rewards = 0;
    std::vector<bool> m_starts;
};

TEST_F(Offers, AnOfferFollowsItsPlaceAndPaysOnceForAWatchedVideo)
{
    const auto offer = Open<PopUpMoneyCase>();
    offer->SetMoneyCaseValue(1500);
    EXPECT_EQ(offer->GetComponentInChildren<Text>()->GetText(), "+1500");
    // The offer is drawn on the screen, so its content is compared with the place's screen
    // position, to within 2.
    EXPECT_THAT(Vec2(offer->GetObject()->Find("Content")->GetPosition()),
        IsNear(Finger::PositionOf(m_place), 2.f));
    SaveScreenshot("offer-money-case");

    Tap(offer, "#Watch");
    ASSERT_TRUE(SkipVideo());
    StepSeconds(1);
    EXPECT_EQ(m_rewards, 0);

    // The second tap works only because a skipped video left the offer open.
    Tap(offer, "#Watch");
    ASSERT_TRUE(WatchVideo());
    EXPECT_TRUE(StepUntil([&] { return !offer; }));
    EXPECT_EQ(m_rewards, 1);
}

TEST_F(Offers, AWatchedVideoIsPaidEvenIfThePlayerHasWalkedOff)
{
    const auto offer = Open<PopUpFillVIPRack>();
    Tap(offer, "#Watch");
    // Closes the offer after the tap but before the video has been watched; the reward must still
    // come through.
    offer->OnClosedPopUpPressed();
    ASSERT_TRUE(WatchVideo());
    EXPECT_FALSE(offer);
    EXPECT_EQ(m_rewards, 1);
}

TEST_F(Offers, CallingACustomerStartsTheLevelUnlessOneComesFirst)
{
    const auto forestalled = Open<PopUpCallCustomer>();
    SaveScreenshot("offer-call-customer");
    // A customer who arrives unprompted makes the offer pointless: it closes and pays nothing.
    GameplayEvents::SendNewMinigameCustomerEnteredEvent();
    StepSeconds(1);
    EXPECT_FALSE(forestalled);
    EXPECT_EQ(m_rewards, 0);

    const auto offer = Open<PopUpCallCustomer>();
    Tap(offer, "#Watch");
    ASSERT_TRUE(SkipVideo());
    StepSeconds(1);
    Tap(offer, "#Watch");
    ASSERT_TRUE(WatchVideo());
    FinishTransition();
    EXPECT_EQ(CurrentScreen(), "GameScreen");
}

TEST_F(Offers, RapidFireRunsOutOnce)
{
    const auto offer = Open<PopUpRapidFire>();
    const Ref<SceneObject> noThanks = offer->GetObject()->Find("#NoThanks");
    EXPECT_FALSE(noThanks->IsActive());
    StepSeconds(2);
    EXPECT_TRUE(Finger::CanReach(noThanks));
    // Open has already let half a second pass, so 2.5 seconds have gone at half full: the
    // countdown lasts about five.
    EXPECT_NEAR(
        offer->GetObject()->Find("#Fill")->GetComponent<Image>()->GetFillAmount(), 0.5, 0.02);
    SaveScreenshot("offer-rapid-fire");

    // That makes 6.5 seconds in all, past the end. The offer closes itself and starts the level
    // once, with the flag true.
    StepSeconds(4);
    EXPECT_FALSE(offer);
    EXPECT_THAT(m_starts, ElementsAre(true));
}

TEST_F(Offers, RapidFireWaitsForTheVideo)
{
    int grants = 0;
    GameplayEvents::EnableRapidFire.Subscribe(m_place.Get(), [&] { ++grants; });
    const auto offer = Open<PopUpRapidFire>();
    Tap(offer, "#Accept");
    // A skip must not grant rapid fire, or the count at the end would be 2.
    ASSERT_TRUE(SkipVideo());
    StepSeconds(1);
    Tap(offer, "#Accept");
    ASSERT_TRUE(WatchVideo());
    // Longer than the whole countdown, so a timer still running after the video would send a
    // second start and fail the last check.
    StepSeconds(6);
    EXPECT_EQ(grants, 1);
    EXPECT_THAT(m_starts, ElementsAre(false));
}

} // namespace
