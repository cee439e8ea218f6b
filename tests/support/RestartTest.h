#pragma once

#include "support/PlayTest.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <sys/types.h>

/// How a round ends a real program: after its frames, or by a signal from outside.
enum class Ending { RUNS_OUT, KILLED, TOLD_TO_QUIT, KILLED_WHILE_QUITTING };

/// As in "is killed while it quits".
std::string_view Describe(Ending ending);

/// Ends `child` now in that way, or for `RUNS_OUT` waits for it, and answers whether it ended as it
/// was meant to. A kill while quitting follows the quit after `quitMicroseconds`.
bool EndProgram(pid_t child, Ending ending, int quitMicroseconds);

/// Every value of the core's and the game's buckets, by "bucket/key" (the declared key and then any
/// sub-key), in the text of the store.
using SavedValues = std::map<std::string, std::string>;

/// As the store holds them now.
SavedValues ReadSavedValues();

/// The items of a saved list, in their text, quoted; none for a value that is no list.
std::optional<std::set<std::string_view>> SavedListItems(std::string_view value);

/// The real game on a data folder that a program of its own leaves behind, by a kill or a quit at
/// any moment. A restart must keep every saved value and play on.
class RestartTest : public PlayTest {
protected:
    /// Starts the game on the folder, plays on for a few seconds and quits; then, in a start after
    /// that, expects every value that the first start found: a start and some play may add values,
    /// raise counters, add to lists and move the shop's stacks, but change nothing else.
    /// `onOpen` runs as soon as the game is open, with the values that it found; whatever it pays
    /// out settles what was owed.
    void ExpectRestartKeepsAllAndPlaysOn(
        const std::function<void(const SavedValues&)>& onOpen = {});
};
