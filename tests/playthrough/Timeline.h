#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

/// What happened in a play-through, in game time, each with the cash of that moment. It prints as
/// it goes, and, when it has a folder for them, saves the screen of each new sight.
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
    /// Also saves the screen, as it is drawn now, under the next number.
    void AddSight(std::string what);

    const std::vector<Entry>& Entries() const { return m_entries; }
    /// As "12:05.3".
    static std::string FormatTime(float seconds);

private:
    std::FILE* m_out;
    std::filesystem::path m_shots;
    std::vector<Entry> m_entries;
    int m_sights = 0;
};
