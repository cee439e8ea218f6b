/*
 * Maps a level number that may grow without end onto a finite list by repeating its tail.
 */
#include "framework/scenes/SceneLists.h"

#include "core/logging/Debugger.h"

#include <fmt/core.h>

std::optional<int> VXGameplay::LoopedLevel(int level, int count, int buffer)
{
    if (level < 0 || count <= 0) {
        Debugger::Error(fmt::format("There is no level {} in a list of {}", level, count));
        return std::nullopt;
    }
    // Lies between 1 and `count`, so the remainder below never divides by zero and the index never
    // falls below 0.
    const int repeating = buffer <= 0 ? count : std::min(buffer, count);
    // With 10 levels and a buffer of 3, level 12 gives 7 + 2 = 9 and level 13 starts over at 7.
    return level < count ? level : count - repeating + (level - count) % repeating;
}
