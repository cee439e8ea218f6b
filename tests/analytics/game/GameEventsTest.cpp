/*
 * Plays one level through its four minigames with a shop visit on either side, then checks the
 * events that report how long each part took. The time comes from stepping the game, and the
 * watch, a member of the fixture, collects what is sent.
 */
#include "analytics/game/MinigameAnalytics.h"
#include "levels/flow/GameManager.h"
#include "levels/flow/Minigame.h"
#include "levels/flow/PersistencyManager.h"
#include "support/AnalyticsWatch.h"
#include "support/SmallGameTest.h"
#include "world/economy/ArcadeIdleManager.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class GameEvents : public SmallGameTest {
protected:
    static void PlayLevel()
    {
        // The shooter comes last, which is why the next shop visit reports "shooter" as the
        // minigame it followed.
        for (const MinigameType type : { MinigameType::BUYING, MinigameType::PRICING,
                 MinigameType::SELLING, MinigameType::SHOOTER }) {
            PersistencyManager::Instance()->SetLastMingiameType(type);
            Minigame::Current()->WinActions();
            FinishTransition();
        }
    }

    // Reports the end of the visit without loading a minigame, so a test has to change the scene
    // itself.
    static void LeaveTheShop()
    {
        ArcadeIdleManager::Instance()->GetArcadeIdleEndAnalytics()->OnArcadeIdleEnded();
    }

    AnalyticsWatch m_sent;
};

TEST_F(GameEvents, ALevelAndTheVisitToTheShopAfterItAreTimed)
{
    OpenGame();
    StepSeconds(2.5f);
    LeaveTheShop();
    GameManager::Instance()->LoadMinigame();
    Step(2);
    StepSeconds(3);
    PlayLevel();
    LevelCompleteAnalytics::Current()->SendEvent(120);
    // A paid banner flushes the session, which sends the open event early with what it has.
    EXPECT_THAT(m_sent.Values("level_end", "generic_int_0"), Contains("0"));
    EXPECT_THAT(m_sent.Values("level_end", "generic_string_0"), Contains("Level0"));
    EXPECT_EQ(m_sent.Values("level_end", "generic_int_2").back(), "120");
    EXPECT_THAT(m_sent.Values("minigame_events", "generic_string_2"),
        ElementsAre("start", "start", "start", "start"));

    GameManager::Instance()->ResetToArcadeIdle();
    Step(2);
    StepSeconds(12.8f);
    LeaveTheShop();
    // The second call must send nothing: idle_end is expected twice in the whole test, once for
    // each visit.
    LeaveTheShop();
    // The game opens in the shop as if it came back from no minigame.
    EXPECT_THAT(m_sent.Values("idle_end", "generic_string_0"), ElementsAre("none", "shooter"));
    EXPECT_THAT(m_sent.Values("idle_end", "generic_int_0"), ElementsAre("0", "1"));
    // Whole seconds, cut and not rounded: 2.5 gives 2 and 12.8 gives 12.
    EXPECT_THAT(m_sent.Values("idle_end", "generic_int_1"), ElementsAre("2", "12"));
}

} // namespace
