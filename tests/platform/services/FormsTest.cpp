/*
 * Taps through the consent form and the web view as a player would, and checks what is left on the
 * screen and in the preferences. Consent is followed across reinstalls in a country that requires
 * it, and the web view is closed by a callback that destroys it. The steps after a call or a tap
 * give the services time to answer before the result is read.
 */
#include "support/Finger.h"
#include "support/PlatformTest.h"
#include "support/Screenshot.h"

using namespace platform;
using testing::IsEmpty;

namespace {

class Forms : public PlatformTest, public Tracked {
protected:
    static ConsentStatus UpdateConsent()
    {
        // The update comes first and the form is loaded after it; the steps then let both finish
        // before the status is read.
        Local().Consent().Update(false, {});
        Local().Consent().LoadForm({});
        Step(2);
        return Local().Consent().GetStatus();
    }
};

TEST_F(Forms, ConsentIsAskedOnceInItsCountriesAndCanBeChanged)
{
    EXPECT_EQ(UpdateConsent(), ConsentStatus::NOT_REQUIRED);
    Reinstall({ .country = "DE" });
    std::vector<bool> failures;
    const auto note = [&](const std::optional<ConsentError>& error) {
        failures.push_back(error.has_value());
    };
    // No form has been loaded since the reinstall, so this call fails and gives the first, true,
    // entry of failures.
    Local().Consent().ShowForm(note);
    EXPECT_EQ(UpdateConsent(), ConsentStatus::REQUIRED);

    for (const auto& [button, purposes] :
        { std::pair("#Decline", "0000000000"), std::pair("#Agree", "1111111111") }) {
        Local().Consent().ShowForm(note);
        Step();
        SaveScreenshot("consent_form");
        EXPECT_THAT(ListOverflowingTexts(), IsEmpty());
        Finger().Tap(button);
        Step(2);
        EXPECT_FALSE(Scenes::FindObject(button));
        EXPECT_EQ(Local().Preferences().GetString("IABTCF_PurposeConsents"), purposes);

        // The answer must outlast the reinstall. The update that follows also loads the form that
        // the next round shows, to change an answer already given.
        Reinstall({ .country = "DE" });
        EXPECT_EQ(UpdateConsent(), ConsentStatus::OBTAINED);
    }
    EXPECT_THAT(failures, testing::ElementsAre(true, false, false));
}

TEST_F(Forms, WebViewAsksBeforeItClosesAndMayBeDestroyedByTheAnswer)
{
    std::unique_ptr<WebView> view = Local().Web().Create();
    int questions = 0;
    view->PageFinished.Subscribe(this, [&](int, const std::string&) {
        view->shouldClose = [&] {
            if (++questions == 2) {
                // This destroys the view from inside its own callback, so nothing captured may be
                // used after it.
                view.reset();
            }
            return false;
        };
    });
    view->ShowToolbar({ "Exit", { 1, 0.8f, 0, 1 }, {} });
    view->Load("https://surveys.example.com/brassholt/"
               "first-impressions?install=0123456789abcdef0123456789abcdef");
    view->Show(0.4f);
    Step(2);
    SaveScreenshot("web_view");
    EXPECT_THAT(ListOverflowingTexts(), IsEmpty());

    // The first tap is answered with false and the view stays. The second gets the same answer,
    // but the view has been destroyed by then.
    for (const bool staysOpen : { true, false }) {
        Finger().Tap("#Done");
        Step(2);
        EXPECT_EQ(static_cast<bool>(Scenes::FindObject("#Address")), staysOpen);
    }
}

} // namespace
