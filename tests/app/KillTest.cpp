#include "core/save/CoreBuckets.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "platform/local/LocalPlatform.h"
#include "support/PlayTest.h"

#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <set>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

int FromEnvironment(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

/// Every stored key of every core bucket, as "bucket/key", as the store holds them now.
std::set<std::string> ListSavedKeys()
{
    std::set<std::string> keys;
    for (const auto& bucket : VXCore::CreateCoreBuckets()) {
        bucket->LoadFromDisk();
        for (const auto& entry : bucket->GetData()) {
            keys.insert(fmt::format("{}/{}", bucket->GetBucketKey(), entry.first));
        }
    }
    return keys;
}

/// The real program, headless, on `data`. It is either killed after `milliseconds` or, with
/// none, runs its `frames` and quits by itself. Answers whether it ended as it was meant to.
bool RunProgram(
    const fs::path& data, uint64_t seed, int64_t frames, std::optional<int> milliseconds)
{
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "brassholt";
    const std::string dataText = data.string();
    const std::string seedText = std::to_string(seed);
    const std::string framesText = std::to_string(frames);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), "brassholt", "--headless", "--data-dir", dataText.c_str(), "--seed",
            seedText.c_str(), "--frames", framesText.c_str(), nullptr);
        _exit(127);
    }
    if (milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(*milliseconds));
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return milliseconds ? WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                        : WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

using Kill = PlayTest;

// Each round ends the real program at a random moment, by a kill or by a quit, and the next start
// must load every value that had been saved by then, and play on without an error.
TEST_F(Kill, ARestartKeepsAllThatWasSavedAndPlaysOn)
{
    const int rounds = FromEnvironment("BRASSHOLT_KILL_ROUNDS", 6);
    std::mt19937_64 chance(7);
    const fs::path listed = m_data.Path() / "saved-keys.txt";
    for (int round = 0; round < rounds; ++round) {
        const bool isKill = round % 2 == 0;
        const int milliseconds = std::uniform_int_distribution<int>(0, 1500)(chance);
        const int64_t frames = std::uniform_int_distribution<int64_t>(1, 20'000)(chance);
        ASSERT_TRUE(RunProgram(m_data.Path(), round + 1, isKill ? 10'000'000 : frames,
            isKill ? std::optional(milliseconds) : std::nullopt))
            << "round " << round;

        // The next start, which then plays on for a while and quits.
        std::set<std::string> saved;
        RunOnce([&] {
            Launch();
            std::string text;
            for (const std::string& key : ListSavedKeys()) {
                text += key + "\n";
            }
            ASSERT_TRUE(Files::Write(listed, text));
            OpenGame();
            StepSeconds(5);
            for (const auto& bucket : VXCore::CreateCoreBuckets()) {
                const std::string aside = fmt::format(
                    "{}{}", bucket->GetBucketKey(), VXCore::BucketBase::UNREADABLE_SUFFIX);
                EXPECT_FALSE(platform::Get().Preferences().HasKey(aside)) << aside;
            }
        });
        RunOnce([&] {
            Launch();
            const std::set<std::string> kept = ListSavedKeys();
            const std::string text = Files::Read(listed).value();
            for (const std::string_view key : Strings::Split(text, '\n')) {
                EXPECT_TRUE(key.empty() || kept.contains(std::string(key)))
                    << key << " was lost after round " << round;
            }
        });
        ASSERT_FALSE(HasFailure())
            << "round " << round << (isKill ? ", a kill after " : ", a quit after ")
            << (isKill ? milliseconds : frames);
    }
}

} // namespace
