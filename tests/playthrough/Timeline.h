#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// What happened in a play-through, in game time, each with the cash of that moment. It prints as
/// it goes, and, when it has a folder for them, saves the screen of each new sight, as soon as
/// nothing covers it: a sight told under a closed or moving curtain is saved when the curtain is
/// gone, so that its picture shows what came up behind it.
class Timeline {
public:
    struct Entry {
        float seconds = 0;
        std::string what;
        int64_t cash = 0;
    };

    Timeline(std::FILE* out, std::filesystem::path shots)
        : m_out(out)
        , m_shots(std::move(shots)) { }

    void Add(std::string what);
    /// Also saves the screen under the next number, now or at the first frame that it is not
    /// covered.
    void AddSight(std::string what);
    /// Whether something hides the screen, asked before each picture.
    void SetCover(std::function<bool()> isCovered) { m_isCovered = std::move(isCovered); }
    /// Saves the pictures that wait, if nothing covers the screen now. Called once a frame.
    void TakeShots();
    /// Saves them as the screen stands, covered or not, as when the game will draw no more.
    void TakeShotsNow();
    bool HasShotsDue() const { return !m_shotsDue.empty(); }

    const std::vector<Entry>& Entries() const { return m_entries; }
    /// As "12:05.3".
    static std::string FormatTime(float seconds);

private:
    std::FILE* m_out;
    std::filesystem::path m_shots;
    std::function<bool()> m_isCovered;
    /// Files, in order, that the next uncovered screen goes into.
    std::vector<std::filesystem::path> m_shotsDue;
    std::vector<Entry> m_entries;
    int m_sights = 0;
};
