#pragma once

#include "app/App.h"
#include "app/QuitSignals.h"
#include "playthrough/HoldingsLog.h"
#include "playthrough/Timeline.h"

#include <memory>
#include <optional>
#include <stdexcept>

class LevelPlayer;
class Shopkeeper;
class StockAudit;

/// Where a play-through stops.
enum class Goal {
    /// The shop's first lesson is over.
    TUTORIAL,
    /// Whole levels have been played and paid, and the shop is back.
    LEVEL,
    /// Everything in the shop is bought, every level has been won, and the shop is back.
    SHOP,
};

/// The game can no longer be played on: nothing happens, something cannot be reached or left, or
/// the game has logged an error. The message says which, in one line.
class Stall : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The figures by which the shop's pace is judged, in game seconds; none for what has not happened.
struct Tuning {
    std::optional<float> tutorial;
    /// After the tutorial.
    std::optional<float> firstRackAffordable;
    std::optional<float> firstRackBought;
    /// After the tutorial, in the shop with cash short of every price spot and of every upgrade
    /// that leaves its price button; a level ends it.
    float longestWaitWithNothingToBuy = 0;
    float longestWaitSince = 0;
    std::optional<float> everythingBought;
    /// Watched to take a free offer, where nothing else would do.
    int videos = 0;
};

/// The real game, headless, played from its save by a finger until a goal is reached.
class Playthrough : public Tracked {
public:
    struct Settings {
        Options game;
        Goal goal = Goal::TUTORIAL;
        /// For the goal `LEVEL`, how many.
        int levels = 1;
        /// Stops sooner after that much game time.
        std::optional<float> minutes;
        /// Screenshots go there; none without.
        std::filesystem::path shots;
        /// Off, a level is played as by one who never watches a video: what a video would pay
        /// for is turned down. The shop never needs one.
        bool watchesVideos = true;
        /// With them, a signal ends the program at the start of the next frame, whatever is on
        /// the screen: the game quits in the ordinary way, and the process is gone, as a phone
        /// ends an app.
        const QuitSignals* signals = nullptr;
        /// The game's holdings are written there as they change; nowhere without.
        std::filesystem::path holdings;
    };

    Playthrough(Settings settings, std::FILE* out, const std::filesystem::path& extraAssets = {});
    ~Playthrough() override;

    /// Runs on until the shop is open, as its save left it, and nothing has been done yet.
    void Open();
    /// Opens the game if need be, and plays until the goal or the time is reached. Throws `Stall`.
    void Play();
    /// Whether the goal was reached.
    bool IsDone() const;
    /// In the ordinary way, which saves.
    void Quit();

    /// The shop is switched off while a level is played, and is not loaded when a save opens in
    /// one. A level's last screen, which a save that owes its reward opens on, stands over it.
    static bool IsInShop();

    const Timeline& GetTimeline() const { return m_timeline; }
    const Tuning& GetTuning() const { return m_tuning; }
    StockAudit& GetAudit() const { return *m_audit; }
    const LevelPlayer& GetLevelPlayer() const { return *m_levelPlayer; }

private:
    void Watch();
    void OnFrame();
    void PlayStage();
    /// The phone's form, which players in the consent countries answer at their first start, is
    /// agreed to by touch. Answers false when it is not up.
    bool AnswerConsentForm();
    void ThrowOnErrors();

    Settings m_settings;
    Timeline m_timeline;
    std::unique_ptr<HoldingsLog> m_holdings;
    std::optional<App> m_app;
    std::unique_ptr<StockAudit> m_audit;
    std::unique_ptr<Shopkeeper> m_shopkeeper;
    std::unique_ptr<LevelPlayer> m_levelPlayer;
    Tuning m_tuning;
    std::vector<std::string> m_faults;
    std::string m_screen;
    /// Of the real clock, as a pop-up may stop the game's.
    std::vector<std::pair<float, std::string>> m_sightsDue;
    float m_openedAt = 0;
    /// Or when the game opened on a save whose tutorial was over.
    std::optional<float> m_tutorialEnd;
    float m_lastProgress = 0;
    std::optional<float> m_waitingSince;
    bool m_isTutorialStarted = false;
};
