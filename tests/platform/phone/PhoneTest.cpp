/*
 * Covers what the local platform offers in place of a phone: reviews, ids, permissions, language,
 * opening addresses, app broadcasts and a log file of limited size. Installing the platform again
 * over the same data folder stands for a new run of the game, so stored values can be compared
 * before and after. Answers arrive in later frames, which is why tests step before they check. The
 * bounded log file is tested by itself, without the platform.
 */
#include "engine/base/Files.h"
#include "engine/base/Time.h"
#include "support/PlatformTest.h"

#include <thread>

namespace fs = std::filesystem;
using namespace platform;
using testing::ElementsAre;

namespace {

class Phone : public PlatformTest, public Tracked { };

TEST_F(Phone, AnswersInALaterFrameNeverTheFirstAndSurvivesACallbackThatThrows)
{
    std::vector<int64_t> frames;
    const auto note = [&](ReviewError) { frames.push_back(Time::FrameCount()); };
    // The throwing callback is queued first, so the next one shows that an exception doesn't stop
    // the rest. That one is answered in frame 2, and the launch it asks for from inside its
    // callback in frame 3, not in the same frame.
    Local().Review().Request([](ReviewError) { throw std::runtime_error("careless"); });
    Local().Review().Request([&](ReviewError error) {
        note(error);
        Local().Review().Launch(note);
    });
    Step(5);
    EXPECT_THAT(frames, ElementsAre(2, 3));
    EXPECT_EQ(m_log.TakeErrors("careless"), 1);
}

TEST_F(Phone, KeepsItsIdsAndItsNotificationPermissionAcrossRuns)
{
    std::string advertisingId;
    Local().Device().RequestAdvertisingId([&](const std::string& id, bool isAllowed) {
        advertisingId = id;
        EXPECT_TRUE(isAllowed);
    });
    EXPECT_FALSE(Local().Notifications().HasPermission());
    Local().Notifications().RequestPermission({});
    Step(2);
    EXPECT_THAT(advertisingId, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

    // Preferences must be written out before the platform is replaced, since the new one knows
    // only what is in the data folder.
    Local().Preferences().Flush();
    LocalPlatform::Install({ .dataFolder = m_data.Path(), .isInteractive = true });
    EXPECT_EQ(Local().Device().advertisingId, advertisingId);
    EXPECT_TRUE(Local().Notifications().HasPermission());
    EXPECT_GT(Local().Device().Describe().memoryMegabytes, 0);
    EXPECT_GT(Local().Device().GetDiskSpace().total, 0);
}

TEST_F(Phone, TakesLanguageAndRegionFromTheLocaleOnlyForAPerson)
{
    // In the second case the configured country replaces the region but not the language: de_DE
    // with CH gives "de-DE CH". The plain C locale names no language and falls back to the
    // defaults, as does a run that isn't interactive, whatever its locale.
    const struct {
        const char* locale;
        bool isInteractive;
        std::string country;
        std::string expected;
    } cases[] {
        { "pt_BR.UTF-8", true, "", "pt-BR BR" },
        { "de_DE@euro", true, "CH", "de-DE CH" },
        { "C.UTF-8", true, "", "en-GB US" },
        { "pt_BR.UTF-8", false, "", "en-GB US" },
    };
    for (const auto& [locale, isInteractive, country, expected] : cases) {
        // Set before Install, so the new platform finds it. LC_ALL overrides the other locale
        // variables of the machine running the test.
        setenv("LC_ALL", locale, 1);
        LocalPlatform::Install({ .dataFolder = m_data.Path(),
            .services = { .country = country },
            .isInteractive = isInteractive });
        const DeviceDescription& device = Local().Device().Describe();
        EXPECT_EQ(device.language + " " + device.region, expected);
    }
}

TEST_F(Phone, OpensOnlyHarmlessAddressesAndThroughNoShell)
{
    const fs::path opened = m_data.Path() / "bin/xdg-open.argument";
    const fs::path opener =
        m_data.Write("bin/xdg-open", "#!/bin/sh\nprintf %s \"$1\" > \"$0.argument\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    // PATH holds this one folder, so the machine's real opener can't be found and started.
    setenv("PATH", opener.parent_path().c_str(), 1);
    LocalPlatform::Install({ .dataFolder = m_data.Path(), .isInteractive = true });

    for (const char* address :
        { "", "file:///etc/passwd", "javascript:x", "--help", "http:file", "https://a\nb" }) {
        EXPECT_FALSE(Local().Opener().Open(address)) << address;
    }
    // Full of characters that a shell would expand or split at. The address must reach the opener
    // unchanged, as one argument.
    const std::string address = "mailto:a@example.com?subject=$(false); `x`&body=\"";
    EXPECT_TRUE(Local().Opener().Open(address));
    EXPECT_TRUE(StepUntil([&] {
        // The opener is a separate process that needs real time, which stepping frames alone
        // doesn't give it.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return Files::Read(opened) == address;
    }));
    // One entry: the refused addresses were not recorded.
    EXPECT_EQ(Local().GetOutbox().Read("addresses", "open").size(), 1u);

    // A desktop with no browser: the player at least finds why in the log.
    fs::permissions(m_data.Write("bin/xdg-open", "#!/bin/sh\nexit 3\n"), fs::perms::owner_all);
    EXPECT_TRUE(Local().Opener().Open("https://example.com/privacy"));
    EXPECT_TRUE(StepUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return m_log.Saw("could not open https://example.com/privacy: xdg-open exited with 3");
    }));
}

TEST_F(Phone, BroadcastsTheLifeOfTheAppOnceStarted)
{
    std::vector<Broadcast> heard;
    Local().Delegate().Received.Subscribe(
        this, [&](Broadcast broadcast, const std::string&) { heard.push_back(broadcast); });
    // Posted before Start, so it must be missing from the list below.
    Local().Delegate().Post(Broadcast::MEMORY_WARNING);
    Local().Delegate().Start();
    Step(3);
    // With no browser to take the focus, the opener stands in for the trip there and back.
    Local().Opener().Open("https://example.com");
    StepSeconds(3);
    Local().Delegate().Terminate();
    EXPECT_THAT(heard,
        ElementsAre(Broadcast::DID_FINISH_LAUNCHING, Broadcast::WILL_RESIGN_ACTIVE,
            Broadcast::DID_BECOME_ACTIVE, Broadcast::WILL_RESIGN_ACTIVE,
            Broadcast::WILL_TERMINATE));
}

TEST(BoundedFile, KeepsTheLatestWholeLinesWithinItsLimitAcrossRuns)
{
    const TemporaryFolder folder;
    const fs::path path = folder.Path() / "logs/game.log";
    for (int run = 0; run < 10; ++run) {
        BoundedFile file(path, 20);
        file.Append(fmt::format("line {}", run));
    }
    EXPECT_EQ(Files::Read(path.string() + ".1"), "line 6\nline 7\n");
    EXPECT_EQ(Files::Read(path), "line 8\nline 9\n");
}

} // namespace
