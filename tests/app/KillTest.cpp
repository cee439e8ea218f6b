#include "core/facade/Vexmoor.h"
#include "levels/flow/GameManager.h"
#include "support/Environment.h"
#include "support/RestartTest.h"

#include <chrono>
#include <random>
#include <thread>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// The real program, headless, on `data`, ended in that way after `milliseconds`. Answers whether
/// it ended as it was meant to.
bool RunProgram(const fs::path& data, uint64_t seed, Ending ending, int milliseconds)
{
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "brassholt";
    const std::string dataText = data.string();
    const std::string seedText = std::to_string(seed);
    // At some thousands of frames a second, a run that is not ended in time lasts minutes.
    const std::string framesText =
        std::to_string(ending == Ending::RUNS_OUT ? milliseconds * 10 : 10'000'000);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), "brassholt", "--headless", "--data-dir", dataText.c_str(), "--seed",
            seedText.c_str(), "--frames", framesText.c_str(), nullptr);
        _exit(127);
    }
    if (ending != Ending::RUNS_OUT) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
    return EndProgram(child, ending, milliseconds * 5);
}

using Kill = RestartTest;

// Each round ends the real program at a random moment, by a kill or by a quit, and the next start
// must load every value that had been saved by then, and play on without an error.
TEST_F(Kill, ARestartKeepsAllThatWasSavedAndPlaysOn)
{
    const int rounds = NumberFromEnvironment("BRASSHOLT_KILL_ROUNDS", 8);
    std::mt19937_64 chance(7);
    for (int round = 0; round < rounds; ++round) {
        const auto ending = static_cast<Ending>(round % 4);
        // Every third round the program starts in a level, as after leaving in the middle of one.
        if (round % 3 == 2) {
            RunOnce([&] {
                // Onwards only, as a player goes, for a level index never falls.
                PrepareProgress(round * 16 / rounds, round % 3);
                Vexmoor::SetBool(GameManager::WAS_IN_MINIGAME_KEY, true);
            });
        }
        const int milliseconds = std::uniform_int_distribution<int>(0, 1500)(chance);
        ASSERT_TRUE(RunProgram(m_data.Path(), round + 1, ending, milliseconds))
            << "round " << round << ": the program " << Describe(ending);
        ExpectRestartKeepsAllAndPlaysOn();
        ASSERT_FALSE(HasFailure()) << "round " << round << ": the program " << Describe(ending)
                                   << " after " << milliseconds << " ms";
    }
}

} // namespace
