#pragma once

#include "support/PlayTest.h"

#include <string_view>

#include <sys/types.h>

/// How a round ends a real program: after its frames, or by a signal from outside.
enum class Ending { RUNS_OUT, KILLED, TOLD_TO_QUIT, KILLED_WHILE_QUITTING };

/// As in "is killed while it quits".
std::string_view Describe(Ending ending);

/// Ends `child` now in that way, or for `RUNS_OUT` waits for it, and answers whether it ended as it
/// was meant to. A kill while quitting follows the quit after `quitMicroseconds`.
bool EndProgram(pid_t child, Ending ending, int quitMicroseconds);

/// The real game on a data folder that a program of its own leaves behind, by a kill or a quit at
/// any moment. A restart must keep every saved value and play on.
class RestartTest : public PlayTest {
protected:
    /// Starts the game on the folder, plays on for a few seconds and quits; then, in a start after
    /// that, expects every value that the first start found: a start and some play may add values,
    /// raise counters, add to lists and move the shop's stacks, but change nothing else.
    void ExpectRestartKeepsAllAndPlaysOn();
};
