/*
 * Checks when the consent form appears, what is stored from its answer and what the game is told
 * about tracking. The fixture sets the country before the launch, then notes the start of the ads
 * and the tracking decisions as they are announced. The ads wait in the queue behind the form, so
 * their start is the sign that the question has been settled or passed over. Tests about a restart
 * use two runs, the second of which relies on what the first one stored.
 */
#include "analytics/consent/GDPREvents.h"
#include "analytics/consent/StoredConsent.h"
#include "analytics/consent/UmpManager.h"
#include "core/facade/GDPRAccess.h"
#include "platform/local/LocalPlatform.h"
#include "platform/services/AdMediation.h"
#include "settings/remote/GameSettingsEvents.h"
#include "support/AnalyticsWatch.h"
#include "support/GameTest.h"

#include <fmt/format.h>

using VXCore::Zuvadiri;

namespace {

constexpr std::string_view ZERO_ID = "00000000-0000-0000-0000-000000000000";

class Consent : public GameTest {
protected:
    static platform::LocalPlatform& Local() { return platform::LocalPlatform::Get(); }
    static bool IsFormShowing() { return Local().Consent().IsFormShowing(); }

    /// Launches in the country, noting the start of the ads, which wait behind the consent form.
    void LaunchIn(std::string_view country)
    {
        // The country has to be written before Launch. The subscriptions follow it but come before
        // the tests call StartGame, so that nothing announced during the start is missed.
        WriteServices(fmt::format(R"({{ "country": "{}" }})", country));
        Launch();
        Local().Ads().Started.Subscribe(&m_owner, [this](const auto&) { m_adsStarted = true; });
        VXGDPR::GDPREvents::GDPRCanTrackEvent.Subscribe(
            &m_owner, [this](bool canTrack) { m_canTrack.push_back(canTrack); });
    }

    Tracked m_owner;
    bool m_adsStarted = false;
    // Decisions in the order they were announced. The tests read the last one as the decision in
    // force.
    std::vector<bool> m_canTrack;
};

// The parameter is the player's answer: true agrees, false declines.
class ConsentAnswer : public Consent, public testing::WithParamInterface<bool> { };

TEST_P(ConsentAnswer, IsAskedForInTheConsentCountriesAndKeptAcrossARestart)
{
    const bool agrees = GetParam();
    RunOnce([&] {
        AnalyticsWatch analytics;
        LaunchIn("DE");
        StartGame();
        ASSERT_TRUE(StepUntil(IsFormShowing));
        // Five seconds with the form open show that the ads are held back by the question and are
        // not merely slow to start.
        StepSeconds(5);
        EXPECT_FALSE(m_adsStarted) << "the ads waited for the answer";
        EXPECT_TRUE(Zuvadiri::GDPR()->HasAnsweredGDPR()) << "counts as a refusal until answered";
        EXPECT_FALSE(Zuvadiri::GDPR()->HasGivenConsent());

        Local().Consent().Answer(agrees);
        ASSERT_TRUE(StepUntil([this] { return m_adsStarted; }));
        EXPECT_EQ(VXGDPR::FindStoredConsent(), agrees);
        // A time is stored for a refusal too, despite the name of the key.
        EXPECT_GT(Vexmoor::GetLong(VXGDPR::TIME_AGREED_KEY, 0, VXGDPR::CONSENT_ID), 0);
        Step();
        EXPECT_THAT(analytics.Values("player_popup", "app_action_context"),
            testing::Contains(agrees ? "Agree" : "No Thanks"));
    });
    // The second run must find the stored answer: the ads start with no form, and the consent
    // reads as it was given.
    RunOnce([&] {
        LaunchIn("DE");
        StartGame();
        ASSERT_TRUE(StepUntil([this] { return m_adsStarted; }));
        EXPECT_FALSE(IsFormShowing());
        EXPECT_TRUE(Zuvadiri::GDPR()->HasAnsweredGDPR());
        EXPECT_EQ(Zuvadiri::GDPR()->HasGivenConsent(), agrees);
    });
}

INSTANTIATE_TEST_SUITE_P(Either, ConsentAnswer, testing::Bool(),
    [](const auto& info) { return info.param ? "Agreed" : "Declined"; });

TEST_F(Consent, ElsewhereNobodyIsAskedAndAnyoneMayBeTracked)
{
    LaunchIn("US");
    // The id of zeros makes tracking refused in a consent country, as the next test shows. Here it
    // makes no difference, because GDPR does not apply.
    Local().Device().advertisingId = std::string(ZERO_ID);
    StartGame();
    ASSERT_TRUE(StepUntil([this] { return m_adsStarted; }));
    EXPECT_FALSE(IsFormShowing());
    EXPECT_FALSE(Zuvadiri::GDPR()->HasAnsweredGDPR());
    EXPECT_FALSE(Zuvadiri::GDPR()->DoesGDPRApply());
    ASSERT_FALSE(m_canTrack.empty());
    EXPECT_TRUE(m_canTrack.back());

    // Each decision is told again two seconds later, even when it has not changed.
    StepSeconds(3);
    // Subscribed three seconds after the start, when the repeat of the first decision is already
    // past, so only the one caused by the update is collected.
    std::vector<bool> delayed;
    VXGDPR::GDPREvents::DelayedGDPRCanTrackEvent.Subscribe(
        &m_owner, [&](bool canTrack) { delayed.push_back(canTrack); });
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Send();
    // The two waits close in on the two-second delay: nothing may have come at 1.9 seconds, and
    // exactly one decision at 2.1.
    StepSeconds(1.9f);
    EXPECT_TRUE(delayed.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(delayed, std::vector { true });
}

TEST_F(Consent, AnAnswerCountsFromTheNextSettingsUpdateAndOnlyWithTrackingAllowed)
{
    int64_t firstSeen = 0;
    RunOnce([&] {
        LaunchIn("de");
        Local().Device().advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
        StartGame();
        ASSERT_TRUE(StepUntil(IsFormShowing));
        EXPECT_TRUE(Zuvadiri::GDPR()->DoesGDPRApply()) << "a region in lower case is in the list";
        Local().Consent().Answer(true);
        StepSeconds(3);
        // Agreeing is not enough by itself: three seconds later, longer than the delay of a
        // repeated decision, the last decision is still no. The settings update is what turns it
        // to yes.
        EXPECT_FALSE(m_canTrack.back());

        VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Send();
        EXPECT_TRUE(m_canTrack.back());
        // Kept for the second run, which has to store a later time when the decision changes.
        firstSeen = Vexmoor::GetLong(VXGDPR::TIME_AGREED_KEY, 0, VXGDPR::DEVICE_CONSENT);
        EXPECT_GT(firstSeen, 0);
    });
    RunOnce([&] {
        // The phone's "limit ad tracking" shows as an id of zeros.
        LaunchIn("DE");
        Local().Device().advertisingId = std::string(ZERO_ID);
        StartGame();
        StepSeconds(1);
        VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Send();
        EXPECT_FALSE(m_canTrack.back());
        // The default passed here is true, so false can only come from a stored refusal.
        EXPECT_FALSE(Vexmoor::GetBool(VXGDPR::AGREED_KEY, true, VXGDPR::DEVICE_CONSENT));
        EXPECT_GT(Vexmoor::GetLong(VXGDPR::TIME_AGREED_KEY, 0, VXGDPR::DEVICE_CONSENT), firstSeen);
    });
}

TEST_F(Consent, TheSettingsShowTheFormAgainAndOpenTheLegalPages)
{
    LaunchIn("GB");
    StartGame();
    ASSERT_TRUE(StepUntil(IsFormShowing));
    Local().Consent().Answer(true);
    StepSeconds(1);
    EXPECT_EQ(Zuvadiri::GDPR()->GetAdPreferencesButtonText(), "Ad preferences");

    // The form returns although an answer is already stored, and the new answer replaces the old
    // one.
    Zuvadiri::GDPR()->OnAdPreferencesButtonClicked();
    ASSERT_TRUE(StepUntil(IsFormShowing));
    Local().Consent().Answer(false);
    StepSeconds(1);
    EXPECT_EQ(VXGDPR::FindStoredConsent(), false);

    Zuvadiri::GDPR()->OnPrivacyButtonClicked();
    Zuvadiri::GDPR()->OnTermsAndConditionsButtonClicked();
    std::vector<std::string> opened;
    for (const Json& line : Local().GetOutbox().Read("addresses", "open")) {
        opened.push_back(line["address"].AsText());
    }
    EXPECT_THAT(opened,
        testing::ElementsAre("https://www.vexmoor.example/privacy-policy",
            "https://www.vexmoor.example/eula-mobile"));
}

// With true the form is switched off in the remote settings. With false it stays on, but the
// consent service reports a scripted error. Neither may hold up the ads.
class ConsentWithoutForm : public Consent, public testing::WithParamInterface<bool> { };

TEST_P(ConsentWithoutForm, LetsTheQueueGoOn)
{
    const bool isSwitchedOff = GetParam();
    LaunchIn("FR");
    if (isSwitchedOff) {
        Local().RemoteConfig().scriptedValues =
            R"({ "CoreSettings": { "userConsentForms": { "gdpr": { "enabled": false } } } })";
    } else {
        Local().Consent().scriptedError = platform::ConsentError { 2, "Offline" };
    }
    StartGame();
    ASSERT_TRUE(StepUntil([this] { return m_adsStarted; }));
    EXPECT_FALSE(IsFormShowing());
    EXPECT_FALSE(Zuvadiri::GDPR()->HasAnsweredGDPR());
    // A form that merely failed keeps its privacy button text, while a form that is switched off
    // leaves the text empty.
    EXPECT_EQ(Zuvadiri::GDPR()->GetPrivacyButtonText().empty(), isSwitchedOff);
    EXPECT_EQ(m_log.TakeErrors("Google GDPR :: Code: 2 - Message: Offline"), isSwitchedOff ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(When, ConsentWithoutForm, testing::Bool(),
    [](const auto& info) { return info.param ? "SwitchedOff" : "Failing"; });

TEST(ConsentPurposes, AnyAgreedPurposeCountsAsConsent)
{
    // Each digit stands for one purpose, and the first does not count by itself: "1" is refused,
    // while "11" and "0100000000" pass because of their second digit.
    EXPECT_TRUE(VXGDPR::UmpManager::IsAgreed("0100000000"));
    EXPECT_TRUE(VXGDPR::UmpManager::IsAgreed("11"));
    EXPECT_FALSE(VXGDPR::UmpManager::IsAgreed("0000000000"));
    EXPECT_FALSE(VXGDPR::UmpManager::IsAgreed("1"));
    EXPECT_FALSE(VXGDPR::UmpManager::IsAgreed(""));
}

} // namespace
