/*
 * Prepares files and options for a run of the app, starts it in stages and ends it. Scene changes
 * are written to the test's asset folder, where they must be before `Launch` makes the app.
 * `StartGame` calls `Boot`, which calls `Launch`, and the first two stages do nothing when already
 * done, so a test may enter at whichever stage it needs. The splash event, caught by a listener,
 * tells `StartGame` how to go on.
 */
#include "support/GameTest.h"

#include "core/events/CoreEvents.h"
#include "core/startup/Bootstrap.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

#include <fmt/core.h>

namespace {

constexpr float LONGEST_SPLASH_SECONDS = 60;

constexpr std::string_view BARE_MAIN_SCENE = R"({ "objects": [
    { "name": "MainCamera", "tag": "MainCamera", "components": { "Camera": {} } },
    { "name": "GameplayCanvas", "components": { "Canvas": {}, "VexmoorCanvas": {
        "canvas": ".", "isGameplayCanvas": true,
        "adjustBottomToBanners": true, "adjustToBannersDynamically": true } } } ] })";

// Takes `front` by value, so the caller's list stays as it was. [A] and [B, C] give [A, B, C].
Json Joined(Json front, const Json& back)
{
    for (const Json& item : back.Items()) {
        front.Push(item);
    }
    return front;
}

} // namespace

GameTest::GameTest()
{
    m_options.dataFolder = m_data.Path();
    m_options.isHeadless = true;
    m_options.seed = 1;
    // Services are tested with no game on top of them. `PlayTest` takes this file away.
    WriteAsset("Scenes/MainScene.json", BARE_MAIN_SCENE);
}

void GameTest::WriteServices(std::string_view json)
{
    m_options.servicesFile = m_data.Write("test-services.json", json);
}

void GameTest::WriteBootScene(std::string_view objects) const
{
    WriteAsset("Scenes/Boot.json", fmt::format("{{ \"objects\": {} }}", objects));
}

void GameTest::ExtendBootScene(std::string_view children, std::string_view fields) const
{
    // Both this method and `UseServerBank` start from the shipped scene and write the same file,
    // so the later call replaces what the earlier one wrote.
    const auto shipped = Files::Read(Assets::LocateFolder().value() / "Scenes/Boot.json");
    std::vector<Json> objects = Json::Parse(shipped.value())["objects"].Items();
    // Only the first object is changed; the others are written back as they were.
    Json& object = objects.front();

    Json components = object["components"];
    Json bootstrap = components["Bootstrap"];
    const Json changes = Json::Parse(fields);
    for (const auto& [name, value] : changes.Members()) {
        // A list is put before the shipped one, while a value of another kind replaces the shipped
        // value.
        bootstrap.Set(name, value.IsArray() ? Joined(value, bootstrap[name]) : value);
    }
    components.Set("Bootstrap", bootstrap);
    object.Set("components", components);
    object.Set("children", Joined(object["children"], Json::Parse(children)));
    WriteBootScene(Json::Array(objects).Dump());
}

void GameTest::UseServerBank() const
{
    const std::string boot =
        Files::Read(Assets::LocateFolder().value() / "Scenes/Boot.json").value();
    // The replacement text brings a second field along, so one edit both swaps the bank and names
    // the reward currency.
    const std::string server = Strings::Replace(
        boot, "\"LOCAL_BANK\"", "\"SERVER_BANK\", \"gameRewardCurrencyID\": \"coin\"");
    // Its ledger knows the coin and the gem, and no currency without a name.
    WriteAsset("Scenes/Boot.json",
        Strings::Replace(server, "\"currencies\": [\"\"]", "\"currencies\": [\"gem\"]"));
}

void GameTest::Launch()
{
    if (!m_app) {
        m_app.emplace(m_options, m_assets.Path());
        // Subscribed before a frame has run, so a splash that completes in the very first frame is
        // not missed.
        VXCore::CoreEvents::OnSplashScreenCompleted.Subscribe(
            &m_listener, [this](bool comingFromSplash) { m_cameFromSplash = comingFromSplash; });
    }
}

void GameTest::Boot()
{
    Launch();
    // Keeps a second call from running another frame.
    if (Time::FrameCount() == 0) {
        Step();
    }
}

void GameTest::StartGame()
{
    Boot();
    // On failure the assertion leaves this method, so the optional is read below only once it
    // holds a value.
    ASSERT_TRUE(StepUntil([this] { return m_cameFromSplash.has_value(); }, LONGEST_SPLASH_SECONDS))
        << "the splash never completed";
    // In a first scene with no splash, nothing else would continue the start-up.
    if (!*m_cameFromSplash) {
        VXCore::Bootstrap::Instance()->InitAfterSplash();
    }
    Step();
}

void GameTest::LeaveAndReturn(int64_t seconds)
{
    Engine::Get().SetFocus(false);
    // The clock jumps while the focus is away and no frame runs here, so the game meets the whole
    // gap at once: 90 seconds add 90000 milliseconds.
    Time::SetEpochMilliseconds(Time::EpochMilliseconds() + seconds * 1000);
    Engine::Get().SetFocus(true);
}

void GameTest::RunOnce(const std::function<void()>& body, bool endsInCrash)
{
    // Whatever the body does to the fixture's members stays in that process, so a second run
    // starts again with no app.
    RunInOwnProcess([&] {
        body();
        if (m_app && !endsInCrash) {
            Quit();
            // The app goes before the log is judged, so that errors from its shutdown count too.
            m_app.reset();
        }
        // The run's process ends without unwinding the fixture.
        m_log.FailOnErrors();
    });
}
