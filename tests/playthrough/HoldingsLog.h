#pragma once

#include "support/RestartTest.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// What the running game holds for the player, written to a file as it changes, so that the file
/// tells what the player had at any moment before the program was killed. It holds the saved
/// values that make up the player's holdings (cash in the bank, on the price spots, racks and in
/// the tip jar, goods on racks, upgrade levels, bought stations and areas, skins owned and worn,
/// the level and stage, a VIP accepted and a reward owed), as the game holds them in memory, by
/// "bucket/key" in the text of the store.
///
/// Each line is the game's unscaled clock, and, for a change, a tab, the key, a tab and the value,
/// where no value means that the key is gone. A line with the clock alone follows often enough to
/// tell when the program ended.
class HoldingsLog {
public:
    explicit HoldingsLog(const std::filesystem::path& file);
    HoldingsLog(const HoldingsLog&) = delete;
    ~HoldingsLog();

    /// Writes what changed since the last call, in one write that a kill cannot split.
    void Record();

    /// The faults of a start that found `saved`, after a program that wrote `file` ended: each
    /// holding must be saved as the game held it at some moment of its last second.
    static std::vector<std::string> CheckLastSecondIsKept(
        const std::filesystem::path& file, const SavedValues& saved);

    /// Whether the saved key is one of the player's holdings.
    static bool IsHolding(std::string_view key);

private:
    int m_file = -1;
    std::map<std::string, std::string> m_held;
    double m_lastClock = -1;
};
