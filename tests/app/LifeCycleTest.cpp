/*
 * Checks that a termination signal makes the program pause and then quit, in that order, and that
 * settings and options written before launch reach the platform. The witness runs in a process of
 * its own, so its notes reach the test only through the preferences database on disk.
 */
#include "app/QuitSignals.h"
#include "engine/scene/Registration.h"
#include "platform/local/LocalPlatform.h"
#include "support/GameTest.h"

#include <csignal>

namespace {

/// Saves only when the game is paused, as several services do.
class PauseWitness : public Component {
public:
    void Update() override { raise(signal); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus " : "pause "); }
    void OnApplicationQuit() override { Note("quit"); }

    // Raised on every update; 0 raises nothing, so it is set before Run.
    int signal = 0;

private:
    static void Note(const char* what)
    {
        platform::PreferenceStore& store = platform::Get().Preferences();
        store.SetString("story", store.GetString("story") + what);
        store.Flush();
    }

    COMPONENT(PauseWitness, Component);
};

using LifeCycle = GameTest;

TEST_F(LifeCycle, ASignalPausesAndThenQuits)
{
    WriteBootScene(R"([{ "name": "Witness" }])");
    for (const int signal : { SIGINT, SIGTERM, SIGHUP }) {
        RunInOwnProcess([&] {
            Boot();
            Scenes::FindObject("Witness")->AddComponent<PauseWitness>()->signal = signal;
            m_app->Run(QuitSignals());
        });
        platform::SqlitePreferences store(m_data.Path() / "preferences.db");
        EXPECT_EQ(store.GetString("story"), "pause quit") << signal;
        // The three signals share one database, so a story left here would become the start of the
        // next one.
        store.DeleteAll();
    }
}

TEST_F(LifeCycle, TheCommandLineSetsUpThePlatform)
{
    WriteServices(R"({ "country": "se" })");
    m_options.isOffline = true;
    Launch();
    EXPECT_EQ(platform::Get().Device().Describe().region, "SE");
    EXPECT_FALSE(platform::Get().Network().IsReachable());
    EXPECT_EQ(platform::Get().Services().timeServer, "");
}

} // namespace
