#pragma once

#include "engine/base/Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Minigame;
class SceneObject;
class StockAudit;
class Timeline;

namespace VXCore {
class PopUpBase;
}

/// A player in a level, from the visitor at the counter back to the shop. It reads the screen as
/// anyone would and acts only by touch: it haggles, looks the item over with the glass, writes the
/// price by hand, swipes the shelves, shoots and collects. Each turn does what the screen asks, and
/// runs its frames.
class LevelPlayer : public Tracked {
public:
    /// How a shooting stage went, and the clocks as it left them.
    struct Shooting {
        int level = 0;
        bool hasRapidFire = false;
        float timeScale = 0;
        float fixedStep = 0;
    };

    LevelPlayer(Timeline& timeline, StockAudit& audit, bool watchesVideos = true);

    /// Does what the screen on top asks for. Answers false when it asks for nothing yet. Throws
    /// `Stall` when it has asked for nothing for long, or what it asks for cannot be done.
    bool TakeTurn();

    const std::vector<Shooting>& Shootings() const { return m_shootings; }
    /// The levels whose earnings have been collected and seen paid.
    int LevelsPaid() const { return m_levelsPaid; }

private:
    bool AnswerPopUp(Ref<VXCore::PopUpBase> popUp);
    void AnswerVip();
    void Haggle();
    void Price();
    void Sell();
    void Shoot();
    /// In the skin shop, buys a skin that costs little of the cash, and sees it worn.
    void BuySkinIfRich();
    void Collect();
    /// False when the video does not come, as offline.
    bool WatchVideoFor(std::string_view what);
    void Act(std::string what);

    /// A skin is bought only with this many times its price in cash.
    static constexpr int SKIN_WEALTH = 4;

    Timeline& m_timeline;
    StockAudit& m_audit;
    bool m_watchesVideos;
    /// Game time of the last thing done, or of the level's start.
    std::optional<float> m_lastAct;
    int m_vipOffers = 0;
    /// Of the buying stages whose visitor offers a close look at the item, every other is
    /// inspected, once, before the deal.
    int m_inspectionOffers = 0;
    Ref<Minigame> m_haggledIn;
    bool m_isToInspect = false;
    int m_levelsPaid = 0;
    std::vector<Shooting> m_shootings;
    /// Of the shelves, since each item is offered once.
    Ref<SceneObject> m_offered;
    /// The rapid-fire pop-up whose video did not come, which is then left.
    Ref<SceneObject> m_withoutVideo;
};
