#pragma once

#include "support/RestartTest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What the player owns or is owed, which a start must give back whole from the save that a run
/// left behind, however it ended: the cash, in the bank and on the shop's price spots and racks;
/// the bought stations; the skins and which of them are worn; the level reached and a VIP accepted
/// in it; and the reward of a finished level, paid once.
class Holdings {
public:
    /// The reward of a level whose last screen was up when the run ended.
    struct Reward {
        /// The cash before it was paid, and what was paid; with none paid it is still owed.
        int64_t cashBefore = 0;
        std::optional<int64_t> paid;
    };

    /// `wornSkins` are the skins that the player was seen to buy and wear since the save began, in
    /// that order: the last of each weapon's must still be worn, whatever the save says.
    Holdings(
        SavedValues saved, std::optional<Reward> reward, std::vector<std::string> wornSkins = {})
        : m_saved(std::move(saved))
        , m_reward(reward)
        , m_wornSkins(std::move(wornSkins))
    {
    }

    /// Compares the game that has just opened on the save with it, and collects the reward that is
    /// owed, so that the next start owes nothing. Answers a line for each fault.
    std::vector<std::string> CheckGameGivesBack() const;

private:
    std::vector<std::string> CheckReward() const;
    std::vector<std::string> CheckShop() const;
    std::vector<std::string> CheckSkins() const;
    std::vector<std::string> CheckLevel() const;

    /// What the save holds under `key` as a number; 0 when it holds nothing there.
    int64_t SavedNumber(const std::string& key) const;
    std::string SavedText(const std::string& key) const;

    SavedValues m_saved;
    std::optional<Reward> m_reward;
    std::vector<std::string> m_wornSkins;
};
