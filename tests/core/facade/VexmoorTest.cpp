/*
 * Checks how the static facades answer before start-up has filled them, when filled without a
 * service, and when filled twice. An unfilled area logs an error and falls back to a default, a
 * filled one without its service answers quietly, and a second filling is ignored. The services
 * passed in are locals of the tests and are handed over by address. The last test covers the
 * timing of repeated calls.
 */
#include "core/facade/Vexmoor.h"

#include "core/events/EventsQueue.h"
#include "core/facade/GDPRAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/RatingAccess.h"
#include "engine/base/Time.h"
#include "support/EngineTest.h"

namespace {

using VXCore::Zuvadiri;
using Facades = EngineTest;

TEST_F(Facades, AnUnfilledAreaIsLoggedAndTheFirstFillingHolds)
{
    EXPECT_FALSE(Zuvadiri::Core());
    Vexmoor::SetInt("tip_jar_money", 1);
    EXPECT_EQ(Vexmoor::GetInt("tip_jar_money", 7), 7);
    // One error each for SetInt() and GetInt(). Asking for Core() itself gives null without
    // logging.
    EXPECT_EQ(m_log.TakeErrors("CoreAccess was used before start-up filled it"), 2);

    VXCore::EventsQueue first;
    VXCore::EventsQueue second;
    Zuvadiri::InitialiseCoreZuvadiri({ .eventsQueue = &first });
    Zuvadiri::InitialiseCoreZuvadiri({ .eventsQueue = &second });
    EXPECT_EQ(Zuvadiri::Core()->GetEventsQueue(), &first);
    EXPECT_EQ(Vexmoor::GetString("vip_customer", "nobody"), "nobody");
    EXPECT_FALSE(Zuvadiri::Core()->HasPlayer());
}

struct CountedRatings : Tracked, VXCore::IRatingsManager {
    void TryShowRatingsPopUp() override { ++asked; }

    int asked = 0;
};

TEST_F(Facades, AreasOfLaterServicesAnswerTheirDefaultsUntilTheServiceComes)
{
    Vexmoor::ShowRateUs();
    EXPECT_EQ(m_log.TakeErrors("RatingAccess was used before start-up filled it"), 1);

    // An area whose service is not there answers as if nothing had been asked or given.
    Zuvadiri::InitialiseGDPRZuvadiri({});
    EXPECT_FALSE(Zuvadiri::GDPR()->HasGivenConsent() || Zuvadiri::GDPR()->HasAnsweredGDPR());
    EXPECT_EQ(Zuvadiri::GDPR()->GetConsentCTString(), "");
    EXPECT_TRUE(Zuvadiri::GDPR()->EnableTermsAndConditionsButton());
    Zuvadiri::InitialiseCoreZuvadiri({});
    int prompts = 0;
    Zuvadiri::Core()->TryShowIDFAHardPopUp([&] { ++prompts; });
    // With no service to show a prompt the callback still comes, and at once, so a caller that
    // waits for it can go on.
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(Zuvadiri::Core()->IsIDFAAnswered() || Zuvadiri::Core()->IsIDFARejected());
    Zuvadiri::InitialiseGameCoreZuvadiri({}, {}, {});
    EXPECT_FALSE(Zuvadiri::GameCore()->CanShowSurvey());

    CountedRatings first;
    CountedRatings second;
    Zuvadiri::InitialiseRatingZuvadiri(&first);
    Zuvadiri::InitialiseRatingZuvadiri(&second);
    Vexmoor::ShowRateUs();
    EXPECT_EQ(std::pair(first.asked, second.asked), std::pair(1, 0));
}

TEST_F(Facades, RepeatedCallsKeepTheirTimesAndTheirCount)
{
    std::vector<int> times;
    int endlessCalls = 0;
    // The first call comes after 1 s, then one every 2 s, three in all: 1, 3 and 5. Rounding takes
    // out the fraction by which a frame overshoots.
    Vexmoor::InvokeRepeating([&] { times.push_back(Maths::RoundToInt(Time::Now())); }, 1, 2, 3);
    const RoutineHandle endless = Vexmoor::InvokeRepeating([&] { ++endlessCalls; }, 0, 1);
    StepSeconds(9.5f);
    endless.Stop();
    StepSeconds(2);
    EXPECT_THAT(times, testing::ElementsAre(1, 3, 5));
    // Calls at 0, 1 and so on up to 9 make ten within 9.5 s. The two seconds after Stop() add
    // none.
    EXPECT_EQ(endlessCalls, 10);
}

} // namespace
