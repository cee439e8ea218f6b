#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "support/AnalyticsUploads.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <map>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

/// An event by what it was logged with: its server time and player id may be filled in as it is
/// sent. The order of the members means nothing.
std::string Identity(const Json& event)
{
    std::vector<std::string> members;
    for (const Json::Member& member : event.Members()) {
        if (member.name != "event_info_created_ntp" && member.name != "game_player_id") {
            members.push_back(fmt::format("{}={}", member.name, member.value.Dump()));
        }
    }
    std::ranges::sort(members);
    return Strings::Join(members, ",");
}

/// The real program, headless, on a data folder, with the maker's server at `services`.
class Program {
public:
    Program(const fs::path& data, const fs::path& services)
    {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "brassholt";
        // The crash reporter's log of this run alone.
        fs::remove_all(data / "logs");
        std::fflush(nullptr);
        m_child = fork();
        if (m_child == 0) {
            execl(program.c_str(), "brassholt", "--headless", "--data-dir", data.c_str(), "--seed",
                "1", "--services", services.c_str(), "--frames", "100000000", nullptr);
            _exit(127);
        }
        m_log = data / "logs/game.log";
    }

    /// What it has logged so far, with the lines of a log that filled up first.
    std::string ReadLog() const
    {
        return Files::Read(m_log.string() + ".1").value_or("") + Files::Read(m_log).value_or("");
    }

    /// Holds it still until `Continue`, so that its log can be judged as it stands. Answers false
    /// when it has ended by itself.
    bool Stop()
    {
        int status = 0;
        kill(m_child, SIGSTOP);
        waitpid(m_child, &status, WUNTRACED);
        if (WIFSTOPPED(status)) {
            return true;
        }
        ADD_FAILURE() << "the program ended by itself, with status " << status;
        m_child = 0;
        return false;
    }
    void Continue() const { kill(m_child, SIGCONT); }

    void Kill()
    {
        kill(m_child, SIGKILL);
        waitpid(std::exchange(m_child, 0), nullptr, 0);
    }

    /// Answers whether it quit as it should.
    bool Quit()
    {
        int status = 0;
        kill(m_child, SIGTERM);
        waitpid(std::exchange(m_child, 0), &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    ~Program()
    {
        if (m_child > 0) {
            Kill();
        }
    }

private:
    pid_t m_child = 0;
    fs::path m_log;
};

/// What a run's log tells of its analytics.
struct Progress {
    explicit Progress(std::string_view log, const std::string& server)
    {
        const std::string sent = fmt::format("URI: {}, coreRequest.postData: ", server);
        const std::string answered = fmt::format("URI: {}, request.response.Text: ", server);
        constexpr std::string_view LOGGED = "Firehose CacheEvent() json: ";
        for (const std::string_view line : Strings::Split(log, '\n')) {
            if (const size_t at = line.find(LOGGED); at != line.npos) {
                logged.push_back(Identity(Json::Parse(line.substr(at + LOGGED.size()))));
                ++unbatched;
            } else if (line.find("Firehose SendEventsToHTTP() m_eventCache.Count") != line.npos) {
                unbatched = 0;
            } else if (line.find(sent) != line.npos) {
                ++uploads;
            } else if (line.find(answered) != line.npos) {
                ++answers;
            }
        }
    }

    /// Each upload has had its answer, and some have.
    bool IsSettled() const { return answers > 0 && uploads == answers; }

    std::vector<std::string> logged;
    /// Logged since the last batch left.
    int unbatched = 0;
    int uploads = 0;
    int answers = 0;
};

class AnalyticsAcrossKills : public testing::Test {
protected:
    AnalyticsAcrossKills()
    {
        const std::string definitions =
            Files::Read(*Assets::LocateFolder() / "Configs/EventValidatorCache.bytes").value();
        m_server.On("/", { .body = "{}" });
        m_server.On("/get_country", { .body = R"({ "country": "US" })" });
        m_server.On("/get_analytics_parameter", { .body = definitions });
        m_services = m_folder.Write(
            "services.json", fmt::format(R"({{ "server": "{}" }})", m_server.Url("/")));
    }

    /// Runs the program until `isTheMoment` holds of its analytics, and kills it there. Answers
    /// the events that it logged.
    std::vector<std::string> RunAndKill(const std::function<bool(const Progress&)>& isTheMoment)
    {
        Program program(m_folder.Path() / "data", m_services);
        const auto deadline = Clock::now() + std::chrono::minutes(3);
        while (Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (!program.Stop()) {
                return {};
            }
            Progress progress(program.ReadLog(), m_server.Url("/"));
            if (isTheMoment(progress)) {
                program.Kill();
                return progress.logged;
            }
            program.Continue();
        }
        ADD_FAILURE() << "the moment never came: " << program.ReadLog().size() << " bytes logged";
        return {};
    }

    /// Runs the program until an upload has had its answer, and has it quit.
    std::vector<std::string> RunAndQuit()
    {
        Program program(m_folder.Path() / "data", m_services);
        const auto deadline = Clock::now() + std::chrono::minutes(2);
        while (Clock::now() < deadline
            && Progress(program.ReadLog(), m_server.Url("/")).answers == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        EXPECT_TRUE(program.Quit());
        return Progress(program.ReadLog(), m_server.Url("/")).logged;
    }

    /// How often each event has arrived.
    std::map<std::string, int> Arrivals() const
    {
        std::map<std::string, int> arrivals;
        for (const Json& event : UploadedEvents(m_server)) {
            ++arrivals[Identity(event)];
        }
        return arrivals;
    }

    LoopbackServer m_server;
    TemporaryFolder m_folder;
    fs::path m_services;
};

// A kill that comes while events wait for their batch, or just after an answer, loses none of them,
// and has none sent twice. Only what is in flight at a kill may rightly arrive again, and so the
// kills come when nothing is.
TEST_F(AnalyticsAcrossKills, EachEventArrivesOnce)
{
    const std::vector<std::string> waiting = RunAndKill(
        [](const Progress& progress) { return progress.IsSettled() && progress.unbatched > 0; });
    const std::vector<std::string> answered = RunAndKill(
        [](const Progress& progress) { return progress.IsSettled() && progress.answers >= 2; });
    // The quit sends all that the last run logged before its pause, but not what may come after.
    const std::vector<std::string> quit = RunAndQuit();
    ASSERT_FALSE(HasFailure());

    const std::map<std::string, int> arrivals = Arrivals();
    std::vector<std::string> lost;
    for (const std::vector<std::string>* run : { &waiting, &answered }) {
        std::ranges::copy_if(*run, std::back_inserter(lost),
            [&](const std::string& event) { return !arrivals.contains(event); });
    }
    EXPECT_THAT(lost, testing::IsEmpty())
        << "of " << waiting.size() + answered.size() << " events of the killed runs";
    for (const auto& [event, count] : arrivals) {
        EXPECT_EQ(count, 1) << event;
    }
    EXPECT_GT(quit.size(), 0u);
}

} // namespace
