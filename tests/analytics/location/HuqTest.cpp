#include "analytics/location/VXIDFAManager.h"
#include "analytics/location/VXIDFAPopUp.h"
#include "core/events/CoreEvents.h"
#include "engine/base/Files.h"
#include "engine/ui/Text.h"
#include "platform/local/LocalPlatform.h"
#include "support/AnalyticsWatch.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

#include <fmt/core.h>

#include <filesystem>

using testing::HasSubstr;
using testing::Not;

namespace {

// The keys are long and distinctive, so that finding one in a written file can't be a coincidence.
constexpr std::string_view LOCATION_KEY = "0b6f3c1e-7d2a-4c55-9e81-4f2d6a9b7c30";
constexpr std::string_view ATTRIBUTION_KEY = "Qm8xR2vT7pLs4NwZ9kYc3J";

class LocationData : public GameTest {
protected:
    static platform::LocalPlatform& Local() { return platform::LocalPlatform::Get(); }
    // The outbox outlives a run, so this is a running total and not the count of the current run.
    static size_t Recordings() { return Local().GetOutbox().Read("location", "start").size(); }
    static std::string Remote(std::string_view huq)
    {
        // Doubled braces come out of fmt as single ones, and huq goes in as raw JSON. "{}" gives {
        // "CoreSettings": { "huq": {} } }.
        return fmt::format(R"({{ "CoreSettings": {{ "huq": {} }} }})", huq);
    }

    /// One run in the country, with the keys of the services and these remote settings.
    void Play(std::string_view country, std::string_view huq, size_t recordingsAfter,
        const std::function<void()>& then = {})
    {
        WriteServices(fmt::format(R"({{ "country": "{}", "locationKey": "{}",
            "attributionKey": "{}" }})",
            country, LOCATION_KEY, ATTRIBUTION_KEY));
        RunOnce([&] {
            Launch();
            // Belongs between Launch and StartGame, so that the first settings the game acts on
            // are already these.
            Local().RemoteConfig().scriptedValues = Remote(huq);
            StartGame();
            if (then) {
                then();
            }
            EXPECT_EQ(Recordings(), recordingsAfter);
        });
    }
};

TEST_F(LocationData, RecordsOnlyWhereTheFirstSettingsSwitchItOnForTheCountry)
{
    // Later settings change nothing in the same run, and nothing starts it twice.
    Play("GB", R"({ "enabled": true, "huqCountries": ["GB", "US"] })", 1,
        [] { LeaveAndReturn(2 * 3600); });
    // The total stays at the 1 left by the first run: "gb" does not match "GB", so the comparison
    // minds the case.
    Play("GB", R"({ "enabled": true, "huqCountries": ["gb"] })", 1);
    // Switched off at the start and on after two hours away. The total is still 1, because the
    // settings that came later are ignored until another run.
    Play("GB", R"({ "enabled": false, "huqCountries": ["GB"] })", 1, [] {
        Local().RemoteConfig().scriptedValues = Remote(R"({ "enabled": true })");
        LeaveAndReturn(2 * 3600);
    });
    // As shipped.
    Play("GB", "{}", 1);
}

TEST_F(LocationData, RecordsNothingElsewhere)
{
    Play("FR", R"({ "enabled": true, "huqCountries": ["GB", "US"] })", 0);
}

TEST_F(LocationData, TheServicesKeysAreWrittenNowhere)
{
    // Outside the consent countries, so that the attribution service starts without a question.
    Play("US", R"({ "enabled": true, "huqCountries": ["US"] })", 1, [] {
        // The attribution service must have started with its key, or the search below would prove
        // nothing about that key.
        ASSERT_TRUE(
            StepUntil([] { return !Local().GetOutbox().Read("attribution", "start").empty(); }));
        LeaveAndReturn();
    });
    int files = 0;
    // Searched after the run has ended, so files written on closing are covered too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_data.Path())) {
        // But for the file that names them, which is the player's own.
        if (entry.is_regular_file() && entry.path().filename() != "test-services.json") {
            const std::string text = Files::Read(entry.path()).value_or("");
            EXPECT_THAT(text, Not(HasSubstr(LOCATION_KEY))) << entry.path();
            EXPECT_THAT(text, Not(HasSubstr(ATTRIBUTION_KEY))) << entry.path();
            ++files;
        }
    }
    // Guards against a search that passes because it found hardly a file to read.
    EXPECT_GT(files, 3);
}

/// A phone whose prompt is up, and was answered no before: it holds on to whoever waits for it.
struct HeldPrompt : Tracked, VXCore::ITrackingPermissionManager {
    // Callbacks are kept in the order of the requests, whether hard or soft, and run when the test
    // calls them.
    std::vector<Callback> waiting;

    bool IsIDFAAnswered() const override { return true; }
    bool IsIDFARejected() const override { return true; }
    void TryShowSoftIDFAPopUp(Callback callback) override { waiting.push_back(callback); }
    void TryShowHardIDFAPopUp(Callback callback) override { waiting.push_back(callback); }
};

TEST_F(LocationData, TheFacadeAsksTheTrackingPromptThatItIsHanded)
{
    // Before the start-up, which fills the facade once.
    HeldPrompt prompt;
    // The facade is handed the address of a local, so the prompt has to outlive the calls made
    // through core.
    VXCore::Zuvadiri::InitialiseCoreZuvadiri({ .idfaManager = &prompt });
    const Ref<VXCore::CoreAccess> core = VXCore::Zuvadiri::Core();
    EXPECT_TRUE(core->IsIDFAAnswered());
    EXPECT_TRUE(core->IsIDFARejected());
    int answers = 0;
    core->TryShowIDFAHardPopUp([&] { ++answers; });
    core->TryShowIDFASoftPopUp([&] { ++answers; });
    EXPECT_EQ(answers, 0);
    ASSERT_EQ(prompt.waiting.size(), 2u);
    // Answers the first request, the hard one. The soft one stays unanswered, so the count is 1
    // and not 2.
    prompt.waiting[0]();
    EXPECT_EQ(answers, 1);
}

TEST_F(LocationData, TheTrackingPromptIsAnsweredAtOnceOnThisPhone)
{
    // The start-up makes its own and reports it done.
    Tracked listener;
    int completions = 0;
    // Subscribed before Boot, because the completion is sent during it and would otherwise be
    // missed.
    VXCore::CoreEvents::OnIDFACompleted.Subscribe(&listener, [&] { ++completions; });
    Boot();
    EXPECT_EQ(completions, 1);

    VXCore::IDFA::VXIDFAManager prompt;
    int answers = 0;
    prompt.TryShowHardIDFAPopUp([&] { ++answers; });
    prompt.TryShowSoftIDFAPopUp([&] { ++answers; });
    // Both callbacks have run without a frame being stepped. The prompt still counts as neither
    // answered nor rejected.
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(prompt.IsIDFAAnswered());
    EXPECT_FALSE(prompt.IsIDFARejected());

    // Initialising another manager reports completion once more, on top of the one from the
    // start-up.
    prompt.Initialise({}, {}, {});
    EXPECT_EQ(completions, 2);
}

TEST_F(LocationData, TheTrackingPromptOnlyPretendsToOfferADeclineWhenAcceptanceIsForced)
{
    for (const bool isForced : { false, true }) {
        SCOPED_TRACE(isForced ? "forced" : "free");
        RunOnce([&] {
            Launch();
            Local().RemoteConfig().scriptedValues = fmt::format(
                R"({{ "CoreSettings": {{ "userConsentForms": {{ "idfa": {{ "softForceAccept": {} }} }} }} }})",
                isForced);
            StartGame();
            // Created after the start, so that it hears nothing the start-up sent.
            const AnalyticsWatch sent;
            const auto prompt = VXCore::PopUpBase::ShowPopup<VXCore::VXIDFAPopUp>(
                "Prefabs/Popups/PopUpIDFA", {}, true);
            ASSERT_TRUE(prompt);
            Step(30);
            prompt->Init(false);
            const auto shown = [&](std::string_view path) {
                return prompt->GetObject()->Find(path)->IsActiveInHierarchy();
            };
            EXPECT_EQ(shown("Panel/Decline"), !isForced);
            EXPECT_EQ(shown("Panel/FakeDecline"), isForced);
            EXPECT_EQ(
                prompt->GetObject()->Find("Panel/Title/Label")->GetComponent<Text>()->GetText(),
                "Personalised ads");
            if (!isForced) {
                SaveScreenshot("tracking-prompt");
            }

            // With forced acceptance the pop-up is closed without a choice and reports "null".
            // Otherwise the real decline button is pressed and reports "reject".
            isForced ? prompt->SoftPopupClosed() : prompt->OnDeclinePressed();
            // The reference turns empty once the pop-up is destroyed, and the event is read after
            // that.
            ASSERT_TRUE(StepUntil([&] { return !prompt; }));
            EXPECT_THAT(sent.Values("player_popup", "app_action_context"),
                testing::ElementsAre(isForced ? "null" : "reject"));
            EXPECT_THAT(sent.Values("player_popup", "app_action_value"), testing::ElementsAre("1"));
        });
    }
}

} // namespace
