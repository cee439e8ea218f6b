// Plays the real game headless, by touch, from the save in a data folder, and prints what happens.

#include "playthrough/Playthrough.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr std::string_view USAGE =
    R"(Usage: playthrough --data-dir DIR --seed N --until tutorial|level|shop [options]

  --minutes M      stop after M minutes of game time
  --shots DIR      save a screenshot of each new sight in DIR
  --services FILE  use the outside services that FILE names
  --offline        play as if there were no network
  --no-videos      turn down whatever a video would pay for
  --holdings FILE  write what the player holds to FILE as it changes

It goes on from the save in DIR, prints a timeline, and ends with 1 when the game stalls or logs an
error. A quit signal quits the game at once, whatever it is playing, as its own program would.
)";

// Only an exact match counts; any other word is a usage error.
Goal ParseGoal(std::string_view value)
{
    constexpr std::pair<std::string_view, Goal> GOALS[] { { "tutorial", Goal::TUTORIAL },
        { "level", Goal::LEVEL }, { "shop", Goal::SHOP } };
    for (const auto& [name, goal] : GOALS) {
        if (name == value) {
            return goal;
        }
    }
    throw UsageError(fmt::format("\"{}\" is not a goal for --until", value));
}

// Splits the command line in two: the options of this program are read here, and all other words
// go on to the game's own parser in their order, after "--headless". So "--seed 7 --until shop"
// sets the goal to the shop and hands on "--headless --seed 7".
Playthrough::Settings ParseSettings(std::span<const std::string_view> arguments)
{
    Playthrough::Settings settings;
    std::vector<std::string_view> game { "--headless" };
    bool hasGoal = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--no-videos") {
            settings.watchesVideos = false;
            continue;
        }
        const bool isOwn =
            name == "--until" || name == "--minutes" || name == "--shots" || name == "--holdings";
        // The value of a game option comes through here as well, as a word of its own in the next
        // round.
        if (!isOwn) {
            game.push_back(name);
            continue;
        }
        // Steps on to the value, so that the loop does not read it as an option. An option that
        // ends the line has no value and is refused.
        if (++i == arguments.size()) {
            throw UsageError(fmt::format("{} needs a value", name));
        }
        const std::string_view value = arguments[i];
        if (name == "--until") {
            settings.goal = ParseGoal(value);
            hasGoal = true;
        } else if (name == "--minutes") {
            const auto minutes = Strings::ParseDouble(value);
            // Text that is not a number, zero and negative numbers are all refused.
            if (!minutes || *minutes <= 0) {
                throw UsageError(fmt::format("\"{}\" is not a number of minutes", value));
            }
            settings.minutes = static_cast<float>(*minutes);
        } else if (name == "--holdings") {
            settings.holdings = value;
        } else {
            // Only --shots is left here, as isOwn lets through no other name.
            settings.shots = value;
        }
    }
    settings.game = Options::Parse(game);
    // The folder and the seed are options of the game, so they can be checked only after its
    // parser has run.
    if (!hasGoal || settings.game.dataFolder.empty() || !settings.game.seed) {
        throw UsageError("--data-dir, --seed and --until are needed; try --help");
    }
    return settings;
}

void PrintTuning(const Tuning& tuning)
{
    // A time that was never set prints as "-", which can happen as the table is also printed after
    // a stall.
    const auto time = [](std::optional<float> seconds) {
        return seconds ? Timeline::FormatTime(*seconds) : std::string("-");
    };
    fmt::print("\n{:<48}{:>9}\n", "tutorial", time(tuning.tutorial));
    fmt::print("{:<48}{:>9}\n", "a rack within the cash, after the tutorial",
        time(tuning.firstRackAffordable));
    fmt::print(
        "{:<48}{:>9}\n", "the first rack bought, after the tutorial", time(tuning.firstRackBought));
    fmt::print("{:<48}{:>9}  from {}\n", "longest wait with nothing to buy",
        time(tuning.longestWaitWithNothingToBuy), time(tuning.longestWaitSince));
    fmt::print("{:<48}{:>9}\n", "everything bought", time(tuning.everythingBought));
    fmt::print("{:<48}{:>9}\n", "videos watched for free upgrades", tuning.videos);
}

} // namespace

int main(int argumentCount, char** arguments)
{
    const std::vector<std::string_view> words(arguments + 1, arguments + argumentCount);
    // Asked for anywhere on the line, help comes before parsing, so it works without the options
    // that are otherwise required.
    if (std::ranges::find(words, "--help") != words.end()) {
        fmt::print("{}", USAGE);
        return EXIT_SUCCESS;
    }
    // A warm shader cache triples the frame time of software rendering.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    // The settings hold a pointer to this object, so it is declared before the play-through and is
    // destroyed after it.
    const QuitSignals signals;
    // It lives outside the try block so that the last handler can still print the tuning of a
    // play-through that stalled. It is empty if the failure came before it was built.
    std::optional<Playthrough> play;
    try {
        Playthrough::Settings settings = ParseSettings(words);
        settings.signals = &signals;
        play.emplace(std::move(settings), stdout);
        play->Play();
        play->Quit();
        PrintTuning(play->GetTuning());
        return EXIT_SUCCESS;
    } catch (const UsageError& failure) {
        // Handlers are tried in order, so this one stands before the general one. A wrong command
        // line ends with 2, which tells it apart from a stall.
        fmt::print(stderr, "playthrough: {}\n", failure.what());
        return 2;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "playthrough: stall: {}\n", failure.what());
        if (play) {
            PrintTuning(play->GetTuning());
        }
        return EXIT_FAILURE;
    }
}
