#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "playthrough/Holdings.h"
#include "playthrough/HoldingsLog.h"
#include "support/Environment.h"
#include "support/RestartTest.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <array>
#include <chrono>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

/// What the player is in the middle of.
enum class Moment {
    STARTING,
    TUTORIAL,
    SHOP,
    BUYING,
    INSPECTION,
    PRICING,
    SELLING,
    SKIN_SHOP,
    SHOOTING,
    RESULTS,
    NEEDLE,
    VIP,
    VIP_STAGE,
    AD_BREAK,
    VIDEO,
    INTERSTITIAL,
    ELSEWHERE,
};

constexpr std::array<std::string_view, 17> MOMENT_NAMES { "the start", "the tutorial", "the shop",
    "buying", "inspection", "pricing", "selling", "the skin shop", "shooting", "the results",
    "the needle's video", "a VIP's offer", "a VIP's stage", "the ad break", "a video",
    "an interstitial", "between screens" };

std::string_view NameOf(Moment moment)
{
    return MOMENT_NAMES.at(static_cast<size_t>(moment));
}

/// The stage of a level that each screen shows.
constexpr std::pair<std::string_view, Moment> SCREENS[] {
    { "BuyingMinigameScreen", Moment::BUYING },
    { "InspectionMinigameScreen", Moment::INSPECTION },
    { "PricingMinigameScreen", Moment::PRICING },
    { "SellingMinigameScreen", Moment::SELLING },
    { "ObjectCustomisationScreen", Moment::SKIN_SHOP },
    { "ShootingMinigameScreen", Moment::SHOOTING },
    { "LevelCompleteScreen", Moment::RESULTS },
    { "VipCustomerScreen", Moment::VIP },
};

/// What the player is in the middle of after the lines of a play-through's timeline so far. The
/// timeline is printed as things happen, so that its last line before a kill tells the moment.
class MomentReader {
public:
    explicit MomentReader(bool isInTutorial) : m_isInTutorial(isInTutorial) { }

    void Read(std::string_view line)
    {
        m_lines += line;
        m_lines += '\n';
        // "  1:18.6  the screen is ArcadeIdleScreen      30": the time, what, and the cash.
        constexpr size_t TEXT_START = 11;
        if (m_wasToldToQuit || line.size() <= TEXT_START || line[TEXT_START - 4] != '.') {
            return;
        }
        std::string_view what = line.substr(TEXT_START);
        what = what.substr(0, what.find_last_not_of(' ') + 1);
        const size_t cashStart = what.find_last_not_of("0123456789-") + 1;
        const int64_t cash = Strings::ParseLong(what.substr(cashStart)).value_or(0);
        what = what.substr(0, cashStart);
        what = what.substr(0, what.find_last_not_of(' ') + 1);
        m_last = what;
        const auto popUp = [what](std::string_view state) {
            constexpr std::string_view PREFIX = "the pop-up ";
            return what.starts_with(PREFIX) && what.ends_with(state)
                ? std::string(
                      what.substr(PREFIX.size(), what.size() - PREFIX.size() - state.size()))
                : std::string();
        };
        if (what == "told to quit") {
            m_wasToldToQuit = true;
        } else if (what == "the game is open") {
            m_isOpen = true;
        } else if (what == "tutorial stage INITIAL_CUSTOMERS is over") {
            m_isInTutorial = false;
        } else if (what.starts_with("the screen is ")) {
            m_screen = what.substr(std::string_view("the screen is ").size());
            if (m_screen != RESULTS_SCREEN) {
                m_reward.reset();
            } else if (!m_reward) {
                m_reward = Holdings::Reward { .cashBefore = cash, .paid = {} };
                m_isVipLevel = false;
            }
        } else if (what.starts_with("the level pays ") && m_reward) {
            m_reward->paid =
                Strings::ParseLong(what.substr(std::string_view("the level pays ").size(),
                    what.find_first_of(',') - std::string_view("the level pays ").size()));
        } else if (what.starts_with(WORN_SKIN)) {
            const std::string_view skin = what.substr(WORN_SKIN.size());
            m_wornSkins.emplace_back(skin.substr(0, skin.find(' ')));
        } else if (what.starts_with("took the VIP's offer")) {
            m_isVipLevel = true;
        } else if (const std::string up = popUp(" is up"); !up.empty()) {
            m_popUps.insert(up);
        } else if (const std::string closed = popUp(" is closed"); !closed.empty()) {
            if (const auto found = m_popUps.find(closed); found != m_popUps.end()) {
                m_popUps.erase(found);
            }
        } else if (what == "an interstitial is on the screen") {
            m_ad = Moment::INTERSTITIAL;
        } else if (what == "a video is on the screen") {
            m_ad = Moment::VIDEO;
        } else if (what.ends_with(" is gone")) {
            m_ad.reset();
        }
    }

    Moment Current() const
    {
        if (m_ad) {
            return m_ad == Moment::VIDEO && m_screen == RESULTS_SCREEN ? Moment::NEEDLE : *m_ad;
        }
        if (m_popUps.contains("AdBreakPopup")) {
            return Moment::AD_BREAK;
        }
        if (!m_isOpen) {
            return Moment::STARTING;
        }
        if (m_screen == "ArcadeIdleScreen") {
            return m_isInTutorial ? Moment::TUTORIAL : Moment::SHOP;
        }
        const auto found =
            std::ranges::find(SCREENS, m_screen, &std::pair<std::string_view, Moment>::first);
        if (found == std::end(SCREENS)) {
            return Moment::ELSEWHERE;
        }
        const bool isStage = found->second >= Moment::BUYING && found->second <= Moment::SHOOTING;
        return m_isVipLevel && isStage ? Moment::VIP_STAGE : found->second;
    }

    /// The reward of the level whose last screen is up, and whether it has been paid.
    const std::optional<Holdings::Reward>& Reward() const { return m_reward; }

    /// The skins that the player bought and wore, in that order.
    const std::vector<std::string>& WornSkins() const { return m_wornSkins; }

    /// The last thing that happened before the end.
    const std::string& Last() const { return m_last; }
    const std::string& Lines() const { return m_lines; }

private:
    static constexpr std::string_view RESULTS_SCREEN = "LevelCompleteScreen";
    /// "bought and wore the skin RevolverCandy for 200"
    static constexpr std::string_view WORN_SKIN = "bought and wore the skin ";

    bool m_isInTutorial;
    bool m_isOpen = false;
    bool m_wasToldToQuit = false;
    std::string m_screen;
    std::multiset<std::string> m_popUps;
    std::optional<Moment> m_ad;
    std::optional<Holdings::Reward> m_reward;
    std::vector<std::string> m_wornSkins;
    /// The player took a VIP's offer in the level that is being played.
    bool m_isVipLevel = false;
    std::string m_last;
    std::string m_lines;
};

/// The play-through program, which plays the game by itself from the save in `data`, with its
/// timeline read line by line as it prints it.
class PlayProgram {
public:
    PlayProgram(const fs::path& data, uint64_t seed, const fs::path& services,
        const fs::path& errors, const fs::path& holdings)
    {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "playthrough";
        std::vector<std::string> arguments { "playthrough", "--data-dir", data.string(), "--seed",
            std::to_string(seed), "--until", "shop", "--holdings", holdings.string() };
        if (!services.empty()) {
            arguments.insert(arguments.end(), { "--services", services.string() });
        }
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        std::array<int, 2> ends {};
        EXPECT_EQ(pipe(ends.data()), 0);
        std::fflush(nullptr);
        m_child = fork();
        if (m_child == 0) {
            dup2(ends[1], STDOUT_FILENO);
            const int errorFile = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(errorFile, STDERR_FILENO);
            close(ends[0]);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(ends[1]);
        m_output = ends[0];
    }

    PlayProgram(const PlayProgram&) = delete;

    ~PlayProgram()
    {
        if (m_child > 0) {
            EndProgram(m_child, Ending::KILLED, 0);
        }
        close(m_output);
    }

    /// The next line of the timeline; none once the program has ended, or at `deadline`.
    std::optional<std::string> ReadLine(Clock::time_point deadline)
    {
        while (true) {
            if (const size_t end = m_buffer.find('\n'); end != m_buffer.npos) {
                std::string line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd waiting { .fd = m_output, .events = POLLIN, .revents = 0 };
            if (m_hasEnded || left.count() <= 0
                || poll(&waiting, 1, static_cast<int>(std::min<int64_t>(left.count(), 60'000)))
                    <= 0) {
                return std::nullopt;
            }
            std::array<char, 4096> chunk {};
            const ssize_t read = ::read(m_output, chunk.data(), chunk.size());
            if (read <= 0) {
                m_hasEnded = true;
                return std::nullopt;
            }
            m_buffer.append(chunk.data(), static_cast<size_t>(read));
        }
    }

    bool HasEnded() const { return m_hasEnded; }

    /// Answers whether it ended as it was meant to. What it printed until then can still be read.
    bool End(Ending ending, int quitMicroseconds)
    {
        return EndProgram(std::exchange(m_child, 0), ending, quitMicroseconds);
    }

private:
    pid_t m_child = 0;
    int m_output = -1;
    std::string m_buffer;
    bool m_hasEnded = false;
};

/// A moment to aim at, and for how long after it begins a kill may come, in milliseconds of the
/// wall clock, which is shorter than the moment lasts in a headless run.
struct Target {
    Moment moment;
    int window;
};

constexpr Target TARGETS[] {
    { Moment::TUTORIAL, 1000 },
    { Moment::SHOP, 1000 },
    { Moment::BUYING, 150 },
    { Moment::INSPECTION, 6 },
    { Moment::PRICING, 80 },
    { Moment::SELLING, 150 },
    { Moment::SKIN_SHOP, 10 },
    { Moment::SHOOTING, 250 },
    { Moment::RESULTS, 40 },
    { Moment::NEEDLE, 2 },
    { Moment::VIP_STAGE, 150 },
    { Moment::VIDEO, 2 },
    { Moment::INTERSTITIAL, 2 },
    { Moment::AD_BREAK, 30 },
};

constexpr Ending ENDINGS[] { Ending::KILLED, Ending::TOLD_TO_QUIT, Ending::KILLED_WHILE_QUITTING };

/// What a skin costs in every round, which the cash at the first visit to the skin shop pays for
/// several times over.
constexpr int CHEAP_SKIN = 5;

/// The longest wait for a moment, which a play from a fresh save reaches within some minutes.
constexpr auto LONGEST_WAIT = std::chrono::seconds(120);

class Kill : public RestartTest {
protected:
    /// Remote settings that price skins low, so that the player buys one at the first visit to the
    /// skin shop and every later start has a chosen skin to keep on. With `isAdBreak` they also
    /// leave the interstitials of a level out, so that the shop's, which the ad break announces,
    /// comes soon after a level.
    fs::path WriteServices(bool isAdBreak) const
    {
        const Json cheapSkins = Json::Object({ { "brassholtSettings",
            Json::Object({ { "sellingSettings",
                Json::Object({ { "skinBasePrice", int64_t { CHEAP_SKIN } } }) } }) } });
        Json remote = Json::Object({ { "ZindleGameSettings", cheapSkins } });
        if (isAdBreak) {
            remote.Set("CoreSettings", Json::Object({ { "ads", AdBreakAds() } }));
        }
        const std::string name = isAdBreak ? "ad-break" : "plain";
        m_notes.Write(name + "-remote.json", remote.Dump());
        return m_notes.Write(name + "-services.json",
            fmt::format(R"({{ "remoteConfig": "{}-remote.json" }})", name));
    }

    /// The ads' settings without the interstitials of a level.
    static Json AdBreakAds()
    {
        constexpr std::string_view SHIPPED = "FirebaseConfigs/CoreSettings.json";
        const Json settings =
            Json::Parse(Files::Read(Assets::LocateFolder().value() / SHIPPED).value());
        // A list is replaced whole.
        Json locations = Json::Array();
        for (Json location : settings["ads"]["interstitial"]["locations"].Items()) {
            const std::string& name = location["location"].AsText();
            if (name.find("_after_") != name.npos || name.find("_during_") != name.npos) {
                location.Set("canShow", false);
            }
            locations.Push(std::move(location));
        }
        const Json interstitial = Json::Object({ { "startDelayFirst", int64_t { 60'000 } },
            { "startDelay", int64_t { 60'000 } }, { "locations", locations } });
        return Json::Object({ { "interstitial", interstitial } });
    }

    void ForgetSave() const
    {
        for (const auto& entry : fs::directory_iterator(m_data.Path())) {
            fs::remove_all(entry.path());
        }
    }

    TemporaryFolder m_notes;
};

// Each round lets the play-through play on from the save, waits for a moment of a given kind, and
// ends the program at a random instant within it, by a kill, a quit, or a kill during the quit.
// The next start must find all that the player owned or was owed at some moment of the last second
// before the end, keep every value saved by then, give all of it back, pay a finished level's
// reward once, and play on; the round after plays on from there, and
// a round aimed at the tutorial begins a new save.
TEST_F(Kill, InLevelsAndAdsARestartKeepsAllThatWasSavedAndPlaysOn)
{
    const int rounds =
        NumberFromEnvironment("BRASSHOLT_KILL_ROUNDS", static_cast<int>(std::size(TARGETS)));
    const fs::path plainServices = WriteServices(false);
    const fs::path adBreakServices = WriteServices(true);
    const fs::path errors = m_notes.Path() / "errors.txt";
    const fs::path holdings = m_notes.Path() / "holdings.tsv";
    std::mt19937_64 chance(11);
    std::map<std::pair<Moment, Ending>, int> landed;
    // The skins bought and worn since the save began, which every later start must keep on.
    std::vector<std::string> wornSkins;
    int onTarget = 0;
    for (int round = 0; round < rounds; ++round) {
        const Target& target = TARGETS[round % std::size(TARGETS)];
        const Ending ending = ENDINGS[round % std::size(ENDINGS)];
        const bool isNewSave = target.moment == Moment::TUTORIAL;
        if (isNewSave) {
            ForgetSave();
            wornSkins.clear();
        }
        MomentReader reader(isNewSave);
        PlayProgram program(m_data.Path(), round + 1,
            target.moment == Moment::AD_BREAK ? adBreakServices : plainServices, errors, holdings);
        const auto delay = std::chrono::microseconds(
            std::uniform_int_distribution<int>(0, target.window * 1000)(chance));
        const Clock::time_point giveUp = Clock::now() + LONGEST_WAIT;
        std::optional<Clock::time_point> end;
        while (const auto line = program.ReadLine(end.value_or(giveUp))) {
            reader.Read(*line);
            if (!end && reader.Current() == target.moment) {
                end = Clock::now() + delay;
            }
        }
        ASSERT_FALSE(program.HasEnded())
            << "round " << round << ": the play-through stopped by itself after \"" << reader.Last()
            << "\":\n"
            << reader.Lines() << Files::Read(errors).value_or("");
        const int quitMicroseconds = std::uniform_int_distribution<int>(0, 20'000)(chance);
        ASSERT_TRUE(program.End(ending, quitMicroseconds))
            << "round " << round << ": the play-through " << Describe(ending);
        while (const auto line = program.ReadLine(Clock::time_point::max())) {
            reader.Read(*line);
        }
        const Moment moment = reader.Current();
        ++landed[{ moment, ending }];
        onTarget += moment == target.moment ? 1 : 0;
        const std::optional<Holdings::Reward> reward = reader.Reward();
        wornSkins.insert(wornSkins.end(), reader.WornSkins().begin(), reader.WornSkins().end());
        fmt::print("round {}: aimed at {}, the play-through {} in {}, after \"{}\"{}{}\n", round,
            NameOf(target.moment), Describe(ending), NameOf(moment), reader.Last(),
            !reward            ? ""
                : reward->paid ? fmt::format(", the level's reward of {} paid", *reward->paid)
                               : ", the level's reward owed",
            reader.WornSkins().empty()
                ? ""
                : fmt::format(", wearing {} as bought", fmt::join(reader.WornSkins(), " and ")));

        ExpectRestartKeepsAllAndPlaysOn([&](const SavedValues& saved) {
            for (const std::string& fault : HoldingsLog::CheckLastSecondIsKept(holdings, saved)) {
                ADD_FAILURE() << fault;
            }
            for (const std::string& fault :
                Holdings(saved, reward, wornSkins).CheckGameGivesBack()) {
                ADD_FAILURE() << fault;
            }
        });
        ASSERT_FALSE(HasFailure())
            << "round " << round << ": the play-through " << Describe(ending) << " in "
            << NameOf(moment) << " after \"" << reader.Last() << "\"";
    }
    fmt::print("\n{} of {} rounds ended in the moment they aimed at\n", onTarget, rounds);
    for (const auto& [moment, count] : landed) {
        fmt::print("{:<20}{:<28}{:>4}\n", NameOf(moment.first), Describe(moment.second), count);
    }
}

} // namespace
