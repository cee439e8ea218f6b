/*
 * Drives the game towards a goal turn by turn, and keeps a log, a list of faults and the pace
 * figures meanwhile. Control runs on two paths: the loop in `Play` hands each turn to the consent
 * form, the level player or the shopkeeper, while event handlers and `OnFrame` run inside the
 * frames that those turns step through. The handlers never throw; they put faults in `m_faults`,
 * which `ThrowOnErrors` turns into a `Stall` between turns and at the end. `Open` must come before
 * any turn, as its call to `Watch` creates the players and the audit; `Play` sees to that itself.
 */
#include "playthrough/Playthrough.h"

#include "core/events/CoreEvents.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/popups/PopUpBase.h"
#include "engine/base/Enum.h"
#include "engine/base/Time.h"
#include "engine/scene/Registration.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/bank/BaseBank.h"
#include "framework/events/GameCoreEvents.h"
#include "framework/upgrades/UpgradeManager.h"
#include "framework/widgets/SmallWidgets.h"
#include "platform/local/LocalPlatform.h"
#include "playthrough/LevelPlayer.h"
#include "playthrough/Shopkeeper.h"
#include "playthrough/StockAudit.h"
#include "presentation/popups/PopUpFadeTransition.h"
#include "support/EngineTest.h"
#include "support/Finger.h"
#include "support/PlayTest.h"
#include "world/events/GameplayEvents.h"
#include "world/stations/PurchasableStation.h"
#include "world/tutorial/ArcadeIdleFTUEManager.h"
#include "world/tutorial/ArcadeIdleInitialCustomersFtue.h"

#include <fmt/core.h>

#include <mutex>

using FtueStage = ArcadeIdleGameEnums::FtueStage;

namespace {

/// So long without cash changing hands or anything else happening is a stall.
constexpr float LONGEST_QUIET_SECONDS = 300;
constexpr float LONGEST_START_SECONDS = 60;
/// How often the pace is judged.
constexpr int FRAMES_BETWEEN_LOOKS = 30;
// In real seconds, so that a sight still falls due while a pop-up holds the game's clock.
constexpr float SIGHT_DELAY = 1.5f;
/// Longer than any curtain stays.
constexpr float CURTAIN_SECONDS = 5;
/// The shipped levels, which then come round again.
constexpr int LEVELS = 16;

/// Calls the play-through at the end of each frame's updates.
class FrameWatch : public Component {
public:
    void LateUpdate() override { onFrame(); }

    Callback onFrame;

private:
    COMPONENT(FrameWatch, Component);
};

/// Calls the play-through at the start of each frame, frozen or not, with what the last left.
class StartWatch : public EngineSystem {
public:
    void OnPhase(FramePhase phase) override
    {
        if (phase == FramePhase::PLATFORM) {
            onStart();
        }
    }

    Callback onStart;
};

/// Asks at the start of each frame, frozen or not, whether the program is to end.
class SignalWatch : public EngineSystem {
public:
    void OnPhase(FramePhase phase) override
    {
        if (phase == FramePhase::PLATFORM && signals && signals->WasReceived()) {
            onSignal();
        }
    }

    const QuitSignals* signals = nullptr;
    Callback onSignal;
};

int64_t Cash()
{
    return VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->FetchCurrentMoney();
}

/// A pop-up's name as its template has it, as in "AdBreakPopup".
std::string PopUpName(const Ref<VXCore::PopUpBase>& popUp)
{
    std::string name = popUp->GetObject()->GetName();
    // "AdBreakPopup(Clone)" has 19 characters and loses the last 7, which leaves "AdBreakPopup". A
    // name without the suffix stays whole.
    if (name.ends_with("(Clone)")) {
        name.resize(name.size() - std::string_view("(Clone)").size());
    }
    return name;
}

// Guards `m_faults`, which the log sink may fill from whatever thread logs. It is not recursive,
// so nothing may log an error through `Log` while holding it, or the sink would lock it a second
// time.
std::mutex s_errorLock;

/// A curtain between two screens is closed, or on its way up or down.
bool IsCurtainDrawn()
{
    // Any alpha above 0 counts, so a curtain that has almost faded away still covers the picture.
    const auto isShowing = [](const auto& curtain) {
        return curtain->template GetComponent<CanvasGroup>()->GetAlpha() > 0;
    };
    return std::ranges::any_of(Scenes::FindComponents<PopUpFadeTransition>(), isShowing)
        || std::ranges::any_of(
            Scenes::FindComponents<VXGameplay::PopUpFullScreenFade>(), isShowing);
}

/// Only the shop holds the tutorial, which a save can leave only once it is over; asking for it
/// elsewhere would make one.
bool IsTutorialOver()
{
    return !ArcadeIdleFTUEManager::Exist()
        || ArcadeIdleFTUEManager::Instance()->IsFTUEStageComplete(FtueStage::INITIAL_CUSTOMERS);
}

} // namespace

// `settings` has been moved from by the time the timeline is made, so the folder is read from
// `m_settings`. This relies on `m_settings` being declared before `m_timeline`.
Playthrough::Playthrough(
    Settings settings, std::FILE* out, const std::filesystem::path& extraAssets)
    : m_settings(std::move(settings))
    , m_timeline(out, m_settings.shots)
{
    // Set before the app is made, so that errors logged while it starts are caught too. The sink
    // only notes an error, since it may be called from deep inside the game; the throw waits for
    // `ThrowOnErrors`. Warnings are printed but are no fault.
    Log::SetSink([this](LogLevel level, std::string_view line) {
        if (level != LogLevel::INFO) {
            fmt::print(stderr, "{}\n", line);
        }
        if (level == LogLevel::ERROR) {
            const std::scoped_lock guard(s_errorLock);
            m_faults.push_back(fmt::format("the game logged an error: {}", line));
        }
    });
    if (!m_settings.shots.empty()) {
        std::filesystem::create_directories(m_settings.shots);
        m_timeline.SetCover(IsCurtainDrawn);
    }
    m_app.emplace(m_settings.game, extraAssets);
    if (!m_settings.holdings.empty()) {
        m_holdings = std::make_unique<HoldingsLog>(m_settings.holdings);
        Engine::System<StartWatch>().onStart = [this] { m_holdings->Record(); };
    }
    if (m_settings.signals) {
        auto& watch = Engine::System<SignalWatch>();
        watch.signals = m_settings.signals;
        // Quitting may still change the holdings, so they are recorded once more after it. `_Exit`
        // runs no destructors and flushes no streams, hence the explicit flush of all of them just
        // before.
        watch.onSignal = [this] {
            m_timeline.Add("told to quit");
            m_app->Quit();
            if (m_holdings) {
                m_holdings->Record();
            }
            std::fflush(nullptr);
            std::_Exit(EXIT_SUCCESS);
        };
    }
}

Playthrough::~Playthrough()
{
    // The sink holds `this`, and `m_faults` is destroyed before `m_app`. Were the sink still set,
    // an app torn down here that logs an error would write to a dead vector.
    Log::SetSink({});
}

bool Playthrough::IsInShop()
{
    const Ref<SceneObject> shop = Scenes::FindObject("Shop");
    return shop && shop->IsActiveInHierarchy() && CurrentScreenName() != "LevelCompleteScreen";
}

bool Playthrough::AnswerConsentForm()
{
    if (!platform::LocalPlatform::Get().Consent().IsFormShowing()) {
        return false;
    }
    m_timeline.AddSight("the consent form is up");
    Finger().Tap("#Agree");
    // The tap alone proves nothing; the form has to be gone within the limit, or the play-through
    // would tap at it turn after turn.
    if (!StepUntil([] { return !platform::LocalPlatform::Get().Consent().IsFormShowing(); }, 5)) {
        throw Stall("the consent form takes no answer");
    }
    m_timeline.Add("agreed to the consent form");
    return true;
}

void Playthrough::Open()
{
    bool hasStarted = false;
    // The handler writes to a local, so it is subscribed under a listener of its own instead of
    // `this`. Being declared after `hasStarted`, the listener is destroyed before it.
    const Tracked listener;
    VXGameCore::GameCoreEvents::GameStarted.Subscribe(&listener, [&] { hasStarted = true; });
    const bool isOpen =
        StepUntil([&] { return hasStarted && !Scenes::FindObject("#LoadingScreen(Clone)"); },
            LONGEST_START_SECONDS);
    if (!isOpen) {
        throw Stall("the game never opened");
    }
    // Two clocks: the pace is measured in game time from here, but quiet is measured in real time,
    // which also runs while the game is frozen.
    m_openedAt = Time::Now();
    m_lastProgress = Time::Real();
    m_timeline.AddSight("the game is open");
    // On such a save the first lesson never ends under watch, so `m_tuning.tutorial` stays empty
    // and the figures after the tutorial count from the opening.
    if (IsTutorialOver()) {
        m_tutorialEnd = m_openedAt;
    }
    Watch();
}

void Playthrough::Watch()
{
    GameplayEvents::ShowFTUETextEvent.Subscribe(this, [this](const std::string& key) {
        // An empty key takes the banner down; it says nothing.
        const std::string text = key.empty() ? "" : Vexmoor::GetLocalisedText(key);
        if (!text.empty()) {
            m_timeline.AddSight(fmt::format("tutorial says \"{}\"", text));
        }
    });
    ArcadeIdleFTUEManager::FTUEComplete.Subscribe(this, [this](FtueStage stage) {
        m_timeline.Add(fmt::format("tutorial stage {} is over", EnumName(stage)));
        if (stage == FtueStage::INITIAL_CUSTOMERS) {
            m_tuning.tutorial = Time::Now() - m_openedAt;
            m_tutorialEnd = Time::Now();
        }
    });
    // Spots that are still switched off are included, since they are subscribed to only here and
    // may be bought much later.
    for (const auto spot :
        Scenes::FindComponents<VXArcadeIdle::PurchasableStation>(Inactive::INCLUDE)) {
        const std::string name = spot->GetObject()->GetParent()->GetParent()->GetName();
        spot->Purchased.Subscribe(this, [this, name](bool isFirst) {
            if (!isFirst) {
                return;
            }
            m_timeline.Add("bought " + name);
            // The puff and the new station show a little later.
            m_sightsDue.emplace_back(Time::Real() + SIGHT_DELAY, "the shop with its new " + name);
            // Only a rack bought after the tutorial counts, and only the first. With the tutorial
            // over at 200 s and the rack bought at 260 s, the figure is 60.
            if (!m_tuning.firstRackBought && name.starts_with("Rack") && m_tutorialEnd) {
                m_tuning.firstRackBought = Time::Now() - *m_tutorialEnd;
            }
        });
    }
    VXGameplay::UpgradeManager::UpgradeUpgraded.Subscribe(this, [this](const std::string& id) {
        m_timeline.Add(fmt::format(
            "upgraded {} to level {}", id, VXGameplay::UpgradeManager::Instance()->GetLevel(id)));
    });
    GameplayEvents::NewMinigameCustomerEntered.Subscribe(
        this, [this] { m_timeline.Add("a visitor comes to the counter"); });
    VXGameCore::GameCoreEvents::LevelCompleted.Subscribe(
        this, [this] { m_timeline.Add("the level is won"); });
    GameplayEvents::ArcadeIdleActivated.Subscribe(
        this, [this] { m_timeline.Add("back in the shop"); });
    VXCore::CoreEvents::PopupShown.Subscribe(this, [this](Ref<VXCore::PopUpBase> popUp) {
        m_timeline.Add(fmt::format("the pop-up {} is up", PopUpName(popUp)));
    });
    VXCore::CoreEvents::PopupClosed.Subscribe(this, [this](Ref<VXCore::PopUpBase> popUp) {
        m_timeline.Add(fmt::format("the pop-up {} is closed", PopUpName(popUp)));
    });
    // The phone's own, which come and go while the game is frozen.
    auto& ads = platform::LocalPlatform::Get().Ads();
    for (const auto& [callbacks, name] :
        { std::pair { &ads.Interstitial, "an interstitial" }, { &ads.Rewarded, "a video" } }) {
        callbacks->Displayed.Subscribe(this, [this, name](const auto&...) {
            m_timeline.Add(fmt::format("{} is on the screen", name));
        });
        callbacks->Hidden.Subscribe(this,
            [this, name](const auto&...) { m_timeline.Add(fmt::format("{} is gone", name)); });
    }

    // Made first, as the level player keeps a reference to it. `Play` also takes its presence as
    // the sign that the game is open.
    m_audit = std::make_unique<StockAudit>();
    m_shopkeeper =
        std::make_unique<Shopkeeper>(m_timeline, *m_audit, m_settings.goal != Goal::TUTORIAL);
    m_levelPlayer = std::make_unique<LevelPlayer>(m_timeline, *m_audit, m_settings.watchesVideos);
    const Ref<SceneObject> watch = SceneObject::Create("PlaythroughWatch");
    // Levels and the shop load scenes, and the watch has to outlast them for `OnFrame` to keep
    // running.
    watch->SurviveSceneLoads();
    watch->AddComponent<FrameWatch>()->onFrame = Bind(this, &Playthrough::OnFrame);
}

void Playthrough::OnFrame()
{
    // Its start puts goods on the first rack; the audit takes them as it finds them then.
    const auto tutorial = Scenes::FindComponent<ArcadeIdleInitialCustomersFtue>(Inactive::INCLUDE);
    // The audit is reset once more in the frame that first finds the tutorial started, because the
    // old value is still false there. That reset takes in the goods just put out; checks begin
    // with the next frame.
    const bool wasStarted = m_isTutorialStarted;
    m_isTutorialStarted = !tutorial || !tutorial->CanStartFTUE();
    if (!wasStarted) {
        m_audit->Reset();
    }
    // `Check` has returned before the lock is taken in the body, so an error logged during the
    // check can reach the sink without a deadlock.
    for (std::string& fault : wasStarted ? m_audit->Check() : std::vector<std::string>()) {
        const std::scoped_lock guard(s_errorLock);
        m_faults.push_back("stock: " + std::move(fault));
    }
    m_timeline.TakeShots();
    // Every entry is added with the same delay, so the front one is always the earliest. One sight
    // is taken per frame at most.
    if (!m_sightsDue.empty() && m_sightsDue.front().first <= Time::Real()) {
        m_timeline.AddSight(m_sightsDue.front().second);
        m_sightsDue.erase(m_sightsDue.begin());
    }
    // All above runs in every frame, all below only in frames 30, 60, 90 and so on. The figures
    // taken below are therefore late by up to that many frames.
    if (Time::FrameCount() % FRAMES_BETWEEN_LOOKS != 0) {
        return;
    }
    const std::string screen = CurrentScreenName();
    if (screen != m_screen) {
        m_screen = screen;
        m_timeline.AddSight("the screen is " + (screen.empty() ? "gone" : screen));
    }
    if (!m_tutorialEnd || !IsInShop()) {
        // A level played meanwhile is no wait.
        m_waitingSince.reset();
        return;
    }
    const float now = Time::Now();
    const float sinceTutorial = now - *m_tutorialEnd;
    if (!m_tuning.firstRackAffordable && Shopkeeper::CanAffordRack()) {
        m_tuning.firstRackAffordable = sinceTutorial;
        m_timeline.Add("a rack is within the cash");
    }
    // A wait runs while something is left to buy and nothing is within the cash. The record is
    // raised at each look, not at the wait's end, so a wait cut off by the end of play counts too.
    // After waits of 40 s and then 25 s it stays at 40, and `longestWaitSince` keeps the start of
    // the longer one, counted from the opening.
    if (Shopkeeper::CanAffordAnything() || Shopkeeper::HasBoughtEverything()) {
        m_waitingSince.reset();
    } else if (!m_waitingSince) {
        m_waitingSince = now;
    } else if (now - *m_waitingSince > m_tuning.longestWaitWithNothingToBuy) {
        m_tuning.longestWaitWithNothingToBuy = now - *m_waitingSince;
        m_tuning.longestWaitSince = *m_waitingSince - m_openedAt;
    }
    if (!m_tuning.everythingBought && Shopkeeper::HasBoughtEverything()) {
        m_tuning.everythingBought = now - m_openedAt;
        m_timeline.AddSight("everything is bought");
    }
}

void Playthrough::ThrowOnErrors()
{
    const std::scoped_lock guard(s_errorLock);
    if (!m_faults.empty()) {
        std::string all = m_faults.front();
        if (m_faults.size() > 1) {
            all += fmt::format(" (and {} more)", m_faults.size() - 1);
        }
        for (const std::string& fault : m_faults) {
            fmt::print(stderr, "{}\n", fault);
        }
        // Cleared so that a later call, such as the one in `Quit`, does not throw the same faults
        // again. `all` is a copy and outlives them; for three faults it reads as the first
        // followed by "(and 2 more)".
        m_faults.clear();
        throw Stall(all);
    }
}

bool Playthrough::IsDone() const
{
    switch (m_settings.goal) {
    case Goal::TUTORIAL:
        return IsInShop() && IsTutorialOver();
    case Goal::LEVEL:
        // The level player does not exist until the game is open, and the goal counts as not
        // reached before that.
        return m_levelPlayer && m_levelPlayer->LevelsPaid() >= m_settings.levels;
    case Goal::SHOP:
        // The last level is played out, so that the save opens in the shop.
        return IsInShop() && Shopkeeper::HasBoughtEverything() && Vexmoor::CurrentLevel() >= LEVELS;
    }
    return false;
}

void Playthrough::PlayStage()
{
    if (!m_levelPlayer->TakeTurn()) {
        // The screen asks for nothing yet, so the game is given a moment to move on; without it
        // the loop would spin with the clock standing still.
        StepSeconds(0.25f);
    }
}

void Playthrough::Play()
{
    if (!m_audit) {
        Open();
    }
    // The limit counts from this call, after any opening: 2 minutes give 120 s of game time.
    // Without a limit the end is infinite and only the goal or a `Stall` stops the loop.
    const float end = m_settings.minutes ? Time::Now() + *m_settings.minutes * 60 : INFINITY;
    int64_t cash = Cash();
    size_t entries = m_timeline.Entries().size();
    while (!IsDone() && Time::Now() < end) {
        ThrowOnErrors();
        if (AnswerConsentForm()) {
            // It lies over whatever is on the screen, which waits for the answer.
        } else if (!IsInShop()) {
            PlayStage();
        } else if (!m_shopkeeper->TakeTurn()) {
            StepSeconds(1);
        }
        // Any new log entry counts as progress, as does any change in cash, up or down. A turn
        // that does something without either leaves the quiet running.
        if (Cash() != cash || m_timeline.Entries().size() != entries) {
            cash = Cash();
            entries = m_timeline.Entries().size();
            m_lastProgress = Time::Real();
        } else if (Time::Real() - m_lastProgress > LONGEST_QUIET_SECONDS) {
            m_timeline.AddSight("the game stalls");
            // No more frames will run after the throw, so the pictures cannot wait for `OnFrame`.
            m_timeline.TakeShotsNow();
            throw Stall(fmt::format("nothing has happened for {} s; the player was to {}",
                LONGEST_QUIET_SECONDS, m_shopkeeper->LastJob()));
        }
    }
    // The loop checks only at the start of a turn, so faults from the last one are still to be
    // thrown.
    ThrowOnErrors();
    // `OnFrame` looks only now and then, and the last purchase may have ended the loop before its
    // next look.
    if (!m_tuning.everythingBought && Shopkeeper::HasBoughtEverything()) {
        m_tuning.everythingBought = Time::Now() - m_openedAt;
    }
    // Counted by the wording of the log, so whoever writes these entries must keep this beginning.
    // The "a video is gone" of `Watch` does not match.
    m_tuning.videos = static_cast<int>(std::ranges::count_if(m_timeline.Entries(),
        [](const Timeline::Entry& entry) { return entry.what.starts_with("watched a video"); }));
    m_timeline.AddSight(IsDone() ? "the goal is reached" : "the time is up");
    // Pictures still due get some frames in which to be taken; if they are not done within a
    // curtain's longest stay, they are taken as the screen is.
    if (!StepUntil([&] { return !m_timeline.HasShotsDue(); }, CURTAIN_SECONDS)) {
        m_timeline.TakeShotsNow();
    }
    if (m_settings.goal == Goal::SHOP) {
        for (const std::string& left : Shopkeeper::ListUnbought()) {
            m_timeline.Add("not bought: " + left);
        }
        m_timeline.Add(fmt::format("levels won: {}", Vexmoor::CurrentLevel()));
    }
}

void Playthrough::Quit()
{
    if (m_app) {
        m_app->Quit();
        // With the app gone, a second call quits nothing and only reports faults. The check after
        // it also catches errors logged during the quitting itself.
        m_app.reset();
    }
    ThrowOnErrors();
}
