#pragma once

#include "app/App.h"
#include "support/EngineTest.h"
#include "support/OwnProcess.h"

#include <optional>

/// The real program, headless and seeded, on a data folder of the test's own. Nothing runs until
/// `Launch`, so a test can first add files. Step it with `Step` and `StepUntil`.
class GameTest : public testing::Test {
protected:
    GameTest();

    /// The file hides a shipped one of the same name.
    void WriteAsset(std::string_view file, std::string_view text) const
    {
        m_assets.Write(file, text);
    }
    /// What `--services` would name.
    void WriteServices(std::string_view json);
    /// Replaces the first scene; `objects` is a JSON list.
    void WriteBootScene(std::string_view objects) const;
    /// Adds to the shipped first scene: `children`, a JSON list, go under the start-up object, and
    /// `fields` are set on its component. A list among them goes in front of the shipped one.
    void ExtendBootScene(std::string_view children, std::string_view fields = "{}") const;
    /// Puts the server bank in place of the local one, with the coin as the game's reward
    /// currency. Call it before `Launch`.
    void UseServerBank() const;

    /// Makes the app and its platform, which a test may then script. No frame has run.
    void Launch();
    /// Launches if need be and runs the first frame, which starts the services before the splash.
    void Boot();
    /// Boots if need be and runs on until the splash is over and every service has started.
    void StartGame();
    /// In the ordinary way: a pause, then the quit.
    void Quit() { m_app->Quit(); }
    /// Loses the focus, lets that many seconds pass on the device's clock, and regains it.
    static void LeaveAndReturn(int64_t seconds = 0);

    /// One run of the program, which `body` launches; call it again for a restart. Only files carry
    /// over. It ends with `Quit` unless `endsInCrash`. Not for a test that has launched by itself.
    void RunOnce(const std::function<void()>& body, bool endsInCrash = false);

    /// Opens a scene whose "objects" are the given JSON list, and runs its first frame.
    Ref<Scene> LoadObjects(std::string_view objects) { return LoadTestScene(m_assets, objects); }

    template <class T>
    static Ref<T> Get(std::string_view objectPath)
    {
        return Scenes::FindObject(objectPath)->GetComponent<T>();
    }

    /// Change it before `Launch`.
    Options m_options;
    LogWatch m_log;
    TemporaryFolder m_assets;
    TemporaryFolder m_data;
    std::optional<App> m_app;

private:
    Tracked m_listener;
    /// Once the splash has completed: whether there was one.
    std::optional<bool> m_cameFromSplash;
};
