#include "core/events/CoreEvents.h"
#include "framework/events/GameCoreEvents.h"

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
    CoreEvents::SendOnSplashScreenCompleted(true);
    CoreEvents::SendOnSplashScreenCompleted(true);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(CoreEvents::OnSplashScreenCompleted.HasHandlers());
}

} // namespace
