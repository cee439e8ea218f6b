/*
 * Checks that the static event hubs pass each send on to the right subscribers with the right
 * arguments. Each test subscribes lambdas that write into local variables, calls the Send
 * functions and compares what was noted, in order. Since the hubs outlive a test, handlers that
 * are still subscribed at its end are removed before those locals go out of scope.
 */
#include "core/events/CoreEvents.h"
#include "framework/events/GameCoreEvents.h"
#include "levels/dialogue/DialogueContainer.h"
#include "world/events/GameplayEvents.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

TEST(EventHubs, AMoneyChangeWithoutCurrencyIsTheDefaultCurrencysAndNoChange)
{
    using VXGameCore::GameCoreEvents;
    Tracked listener;
    std::vector<std::string> heard;
    GameCoreEvents::MoneyValueChanged.Subscribe(
        &listener, [&](int64_t balance, const std::string& currency, int64_t change) {
            heard.push_back(fmt::format("{} '{}' {}", balance, currency, change));
        });
    // A missing currency and a null one both arrive as an empty string, and a change that isn't
    // given arrives as 0. The four calls cover each way of leaving an argument out.
    GameCoreEvents::SendMoneyValueChanged(100);
    GameCoreEvents::SendMoneyValueChanged(100, nullptr, -5);
    GameCoreEvents::SendMoneyValueChanged(7, "gems", 7);
    GameCoreEvents::SendMoneyValueChanged(8, std::string("gems"));
    EXPECT_THAT(heard, ElementsAre("100 '' 0", "100 '' -5", "7 'gems' 7", "8 'gems' 0"));
    GameCoreEvents::MoneyValueChanged.UnsubscribeAll(&listener);
}

TEST(EventHubs, TheSplashIsHeardOnceByEachListener)
{
    using VXCore::CoreEvents;
    Tracked listener;
    int heard = 0;
    CoreEvents::OnSplashScreenCompleted.Subscribe(&listener, [&](bool) { ++heard; });
    // The first send also drops the handlers, so the second finds nobody. That is why no
    // unsubscribing follows here.
    CoreEvents::SendOnSplashScreenCompleted(true);
    CoreEvents::SendOnSplashScreenCompleted(true);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(CoreEvents::OnSplashScreenCompleted.HasHandlers());
}

TEST(EventHubs, AGameplaySendReachesTheSubscribersOfItsEventWithItsArguments)
{
    Tracked listener;
    std::vector<std::string> heard;
    GameplayEvents::MinigameLose.Subscribe(&listener, [&] { heard.push_back("lose"); });
    // Subscribed but not sent, so a send that reached the wrong event would put "win" into the
    // list.
    GameplayEvents::MinigameWin.Subscribe(&listener, [&] { heard.push_back("win"); });
    GameplayEvents::AreaPurchasedEvent.Subscribe(
        &listener, [&](int area) { heard.push_back(fmt::format("area {}", area)); });
    GameplayEvents::ShowFlavourText.Subscribe(&listener, [&](const std::string& key, bool good) {
        heard.push_back(fmt::format("{} {}", key, good));
    });
    // Holds the address of the node the handler received. Comparing it with the local node shows
    // that the event passes the object itself and not a copy.
    const DialogueNodeData* processed = nullptr;
    GameplayEvents::DialogueProcessed.Subscribe(
        &listener, [&](const DialogueNodeData& node) { processed = &node; });

    GameplayEvents::SendMinigameLoseEvent();
    GameplayEvents::SendAreaPurchasedEvent(3);
    GameplayEvents::SendShowFlavourText("Flavour.Good1", true);
    GameplayEvents::SendShowFlavourText("Flavour.Bad2", false);
    DialogueNodeData node;
    GameplayEvents::SendDialogueProcessed(node);

    EXPECT_THAT(heard, ElementsAre("lose", "area 3", "Flavour.Good1 true", "Flavour.Bad2 false"));
    EXPECT_EQ(processed, &node);
    // The loop works because these two events share one type. The others carry arguments of their
    // own and are unsubscribed one by one.
    for (auto* event : { &GameplayEvents::MinigameLose, &GameplayEvents::MinigameWin }) {
        event->UnsubscribeAll(&listener);
    }
    GameplayEvents::AreaPurchasedEvent.UnsubscribeAll(&listener);
    GameplayEvents::ShowFlavourText.UnsubscribeAll(&listener);
    GameplayEvents::DialogueProcessed.UnsubscribeAll(&listener);
}

} // namespace
