#pragma once

#include "support/Finger.h"
#include "support/Joystick.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

class StockAudit;
class Timeline;

/// A player in the shop who looks at it as anyone would, and acts only by touch: the joystick to
/// walk from pad to pad, and taps on the pop-ups. Each turn does one thing and runs its frames.
class Shopkeeper : public Tracked {
public:
    Shopkeeper(Timeline& timeline, StockAudit& audit, bool playsLevels);

    /// Answers a pop-up, or walks to the most useful pad and stays there while it is of use.
    /// Answers false when nothing could be done.
    bool TakeTurn();

    /// Whether some price spot or upgrade is within the cash.
    static bool CanAffordAnything();
    static bool CanAffordRack();
    /// Every price spot is paid and every upgrade is at its top level.
    static bool HasBoughtEverything();
    /// The upgrades below their top level, and the price spots that are not paid.
    static std::vector<std::string> ListUnbought();

    /// What the last turn set out to do.
    const std::string& LastJob() const { return m_lastJob; }

private:
    /// A pad to stand on, and what makes it worth staying.
    struct Job {
        std::string what;
        Ref<SceneObject> pad;
        std::function<bool()> isWorthStaying;
        float longest = 30;
        /// It is for spending cash, so a stay that spends none was in vain.
        bool spends = false;
    };

    bool AnswerPopUp();
    void BuyUpgrades(Ref<SceneObject> shop);
    std::optional<Job> ChooseJob();
    bool Do(const Job& job);

    Timeline& m_timeline;
    StockAudit& m_audit;
    bool m_playsLevels;
    Finger m_finger { 1 };
    std::optional<Joystick> m_joystick;
    /// Pads that did nothing when stood on, with the game time until which to leave them be.
    std::vector<std::pair<Ref<SceneObject>, float>> m_refused;
    std::string m_lastJob;
    /// The upgrade shop's tabs that have been seen.
    std::set<size_t> m_seenTabs;
    bool m_hasStockedAmmo = false;
};
