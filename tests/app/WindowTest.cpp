#include "core/facade/Vexmoor.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "support/PlayTest.h"
#include "support/VirtualDisplay.h"
#include "world/stacks/StackableBank.h"

#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

/// What the game logs once it has started, just before the loading screen fades.
constexpr std::string_view STARTED_LINE = "VXLoadManager all objects are unregistered";

bool IsInstalled(std::string_view program)
{
    const char* path = std::getenv("PATH");
    for (const std::string_view folder : Strings::Split(path ? path : "", ':')) {
        if (access((fs::path(folder) / program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

bool IsTeal(std::optional<uint32_t> colour)
{
    const uint32_t red = colour.value_or(0) >> 16;
    const uint32_t green = colour.value_or(0) >> 8 & 0xFF;
    return red < 100 && green > 150;
}

/// Whether `condition` holds within that time, looked at ten times a second.
bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds longest)
{
    const auto end = std::chrono::steady_clock::now() + longest;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

/// The exit status of the child once it has ended, or none if it goes on for longer than that.
std::optional<int> WaitForExit(pid_t child, std::chrono::seconds longest)
{
    int status = 0;
    if (WaitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, longest)) {
        return status;
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return std::nullopt;
}

/// The real program in a window on a display of its own, played with the mouse as a player would.
class RealWindow : public PlayTest {
protected:
    /// Small, so that software rendering keeps up on a busy machine, and on one thread, which the
    /// others' work cannot hold up.
    pid_t LaunchProgram(const fs::path& output) const
    {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "brassholt";
        const std::string data = m_data.Path().string();
        const std::string services = m_options.servicesFile.string();
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            if (std::freopen(output.c_str(), "w", stdout)
                && std::freopen(output.c_str(), "a", stderr)) {
                unsetenv("SDL_VIDEODRIVER");
                setenv("LP_NUM_THREADS", "0", 1);
                execl(program.c_str(), "brassholt", "--data-dir", data.c_str(), "--seed", "1",
                    "--services", services.c_str(), "--size", "216x384", nullptr);
            }
            _exit(127);
        }
        return child;
    }

    bool HasStarted() const
    {
        return Files::Read(m_data.Path() / "logs/game.log").value_or("").find(STARTED_LINE)
            != std::string::npos;
    }
};

// The player walks to the production table by dragging the joystick, and stays there while guns
// are made. The close request reaches the game as a window manager's close button would send it,
// and the guns that were picked up are there on the next start.
TEST_F(RealWindow, ADragMovesThePlayerAndWhatItEarnsIsThereAfterTheWindowCloses)
{
    if (!IsInstalled("Xvfb") || !IsInstalled("xdotool")) {
        GTEST_SKIP() << "Xvfb and xdotool are needed to play in a window: tools/setup.sh test "
                        "installs them";
    }
    // With the lessons over, the table makes guns for whoever stands at it.
    RunOnce([&] {
        Boot();
        for (const char* stage : { "INITIAL_CUSTOMERS", "MINIGAME_CUSTOMER" }) {
            Vexmoor::SetBool("ftue_complete", true, stage);
        }
    });
    // No time server: the run talks to nothing outside this machine.
    WriteServices("{}");

    std::string failure;
    const std::optional<VirtualDisplay> display = VirtualDisplay::Start(m_data.Path(), failure);
    ASSERT_TRUE(display) << failure;
    const fs::path output = m_data.Path() / "output.txt";
    const pid_t game = LaunchProgram(output);
    const std::optional<uint64_t> window = VirtualDisplay::WaitForWindow(game, 30s);
    ASSERT_TRUE(window) << "no window appeared; the program said: " << *Files::Read(output);
    ASSERT_TRUE(WaitFor([&] { return HasStarted(); }, 60s)) << "the game never started";
    // The splash and the loading screen are teal all over; the shop's first frames are slow to
    // draw, and the game's clock lags behind while they are.
    ASSERT_TRUE(WaitFor([&] { return !IsTeal(display->ReadPixel(*window, 10, 200)); }, 60s))
        << "the loading screen stays up";
    std::this_thread::sleep_for(2s);

    // From the player, up and to the right: it meets the front of the table and slides along it
    // over its pad, where it stops when the finger lifts. The pad is passed in 0.85 to 1.7 s; the
    // finger lifts late in that, in case the game's clock lags behind on a busy machine.
    const std::string drag = fmt::format("xdotool mousemove --window {0} 108 208 mousedown 1 "
                                         "mousemove --window {0} 128 188 sleep 1.5 mouseup 1",
        *window);
    ASSERT_EQ(std::system(drag.c_str()), 0) << drag;
    std::this_thread::sleep_for(3s);
    display->RequestClose(*window);
    const std::optional<int> status = WaitForExit(game, 30s);
    ASSERT_TRUE(status) << "the program did not quit when its window was closed";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *Files::Read(output);
    EXPECT_EQ(*Files::Read(output), "");

    RunOnce([&] {
        OpenGame();
        EXPECT_GT(Vexmoor::GetInt("total_guns_collected", 0), 0);
        const auto carried = Scenes::FindObject("Shop")
                                 ->Find("Player")
                                 ->GetComponentInChildren<VXArcadeIdle::StackableBank>();
        EXPECT_GT(carried->GetNumStacked(), 0) << "the player's guns were not kept";
    });
}

} // namespace
