/*
 * Tests the SQLite-backed preferences store across restarts, kills, failed writes, a vanished file
 * and unreadable files, and then that one game at a time holds the data folder. Fill puts one
 * generation into a number and three long texts, and ReadGeneration checks that they still agree,
 * so a file that holds parts of two flushes is noticed. Changes reach the file at Flush, and the
 * tests also rely on a store saving when it is destroyed, which is why some stores live in an
 * inner scope. Opening a second store on the same file stands for the next run of the game.
 */
#include "engine/base/Files.h"
#include "platform/local/DataFolder.h"
#include "platform/local/phone/SqlitePreferences.h"
#include "support/LogWatch.h"
#include "support/OwnProcess.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::SqlitePreferences;

namespace {

class Preferences : public testing::Test {
protected:
    LogWatch m_log;
    TemporaryFolder m_folder;
    fs::path m_file = m_folder.Path() / "preferences.db";
};

constexpr int ENTRY_COUNT = 3;

std::string TextOf(int generation)
{
    // Generation 0 gives 6000 times 'a', generation 1 gives 'b'. Three such texts are 18,000
    // bytes, several pages at SQLite's default page size of 4096, so a flush has more than one
    // place at which it can be cut off.
    return std::string(6000, static_cast<char>('a' + generation));
}

void Fill(SqlitePreferences& store, int generation)
{
    store.SetInt("generation", generation);
    for (int i = 0; i < ENTRY_COUNT; ++i) {
        store.SetString(std::to_string(i), TextOf(generation));
    }
}

/// Fails the test when the file mixes generations.
int ReadGeneration(const fs::path& file)
{
    const SqlitePreferences store(file);
    // The fallback of -1 matches no generation that Fill is given here, so a lost number cannot
    // pass for an old or a new file.
    const int generation = store.GetInt("generation", -1);
    for (int i = 0; i < ENTRY_COUNT; ++i) {
        EXPECT_TRUE(store.GetString(std::to_string(i)) == TextOf(generation));
    }
    return generation;
}

/// Kills a process on its way into that system call of its flush. False if it had finished by then.
bool KillWriterAt(const fs::path& file, int systemCall)
{
    const pid_t writer = fork();
    if (writer == 0) {
        // The store is opened and filled before tracing starts, so the system calls of that work
        // are not among those counted.
        SqlitePreferences store(file);
        Fill(store, 1);
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) {
            raise(SIGSTOP);
            store.Flush();
        }
        // _exit runs no destructors, so the store cannot save on the way out and the test
        // framework does not finish a second time in the child. Where tracing is refused, the file
        // therefore keeps its old generation.
        _exit(0);
    }
    int status = 0;
    // This waits for the child to stop itself. If it exited instead, the loop below is skipped and
    // the answer is false.
    waitpid(writer, &status, 0);
    // It stops twice for each call: going in and coming out.
    for (int stop = 0; stop <= 2 * systemCall && WIFSTOPPED(status); ++stop) {
        // The loop resumes the child 2 * systemCall + 1 times. For call 0 that is one stop, going
        // in; for call 1 it is three: into the first, out of it, and into the second.
        ptrace(PTRACE_SYSCALL, writer, nullptr, nullptr);
        waitpid(writer, &status, 0);
    }
    if (!WIFSTOPPED(status)) {
        return false;
    }
    kill(writer, SIGKILL);
    // Waiting again reaps the child, so it is gone before the caller opens the file.
    waitpid(writer, &status, 0);
    return true;
}

TEST_F(Preferences, KeepKindsAndDeletionsAcrossRuns)
{
    // The length is needed because the string would otherwise end at the NUL: 27 characters, the
    // NUL and the byte 0xff make 29. It serves as a key and as a value, so both must pass quotes
    // and bytes that are not text.
    const std::string awkward("'); DROP TABLE preferences;\0\xff", 29);
    {
        SqlitePreferences store(m_file);
        store.SetInt("int", -7);
        store.SetFloat("whole", 2);
        store.SetFloat("tenth", 0.1f);
        store.SetString("digits", "12");
        store.SetString("empty", "");
        store.SetString(awkward, awkward);
        store.SetInt("gone", 1);
        EXPECT_TRUE(store.Flush());
        // The key is in the file by now, so the deletion itself has to be saved when the scope
        // ends.
        store.DeleteKey("gone");
    }
    SqlitePreferences store(m_file);
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("whole"), 2);
    EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store.GetString("digits"), "12");
    // A text is not converted, even one that looks like a number: the fallback of 5 comes back.
    EXPECT_EQ(store.GetInt("digits", 5), 5);
    // A stored empty text differs from a missing key, so the fallback is not used.
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_FALSE(store.HasKey("gone"));

    store.DeleteAll();
    // Until the flush, DeleteAll has changed the store in memory, and a second store still reads
    // the old file.
    EXPECT_TRUE(SqlitePreferences(m_file).HasKey("int"));
    store.Flush();
    EXPECT_FALSE(SqlitePreferences(m_file).HasKey("int"));
}

TEST_F(Preferences, AreWhollyOldOrNewAfterAKillAtEverySystemCall)
{
    {
        SqlitePreferences store(m_file);
        Fill(store, 0);
    }
    const std::string old = Files::Read(m_file).value();
    int kills = 0;
    for (;; ++kills) {
        const TemporaryFolder folder;
        // Each round starts from the same old bytes in a new folder, so nothing that an earlier
        // kill left beside the file can affect it.
        const fs::path file = folder.Write("preferences.db", old);
        const bool wasKilled = KillWriterAt(file, kills);
        const int generation = ReadGeneration(file);
        ASSERT_THAT(generation, testing::AnyOf(0, 1)) << "at system call " << kills;
        if (!wasKilled) {
            // A child that finished at the first count without writing generation 1 never reached
            // its flush, which is how refused tracing shows.
            if (kills == 0 && generation == 0) {
                GTEST_SKIP() << "this system does not let a process be traced";
            }
            // The first child to outrun the count has completed its flush, so the new generation
            // must be there.
            EXPECT_EQ(generation, 1);
            break;
        }
    }
    // Guards against a loop that ends early and has interrupted hardly anything.
    EXPECT_GT(kills, 20);
}

TEST_F(Preferences, KeepTheOldDataWhenAWriteFailsAndTryAgain)
{
    SqlitePreferences store(m_file);
    Fill(store, 0);
    store.Flush();

    // A write beyond the size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy {};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Lowering the soft limit alone lets the test raise it again afterwards.
    const rlimit full { 2 * fs::file_size(m_file), roomy.rlim_max };
    setrlimit(RLIMIT_FSIZE, &full);
    Fill(store, 1);
    store.SetString("large", std::string(200'000, 'x'));
    EXPECT_FALSE(store.Flush());
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_EQ(m_log.TakeErrors("Could not save"), 1);
    EXPECT_EQ(ReadGeneration(m_file), 0);
    // Nothing is set again before this flush, so the store must have kept the changes that it
    // failed to write.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(ReadGeneration(m_file), 1);
}

TEST_F(Preferences, AreWrittenWholeWhenTheFileHasVanished)
{
    SqlitePreferences store(m_file);
    Fill(store, 2);
    store.Flush();
    fs::remove(m_file);
    // One key changes after the file is gone, yet all of generation 2 must be in the new file;
    // writing just the changed key would not be enough.
    store.SetInt("one more", 1);
    store.Flush();
    EXPECT_EQ(ReadGeneration(m_file), 2);
}

TEST_F(Preferences, MoveEachUnreadableFileAside)
{
    {
        SqlitePreferences store(m_file);
        Fill(store, 0);
    }
    const std::string sound = Files::Read(m_file).value();
    // The first is no database at all; the second begins like a sound one and breaks off halfway.
    const std::string damaged[] { std::string(500, '?'), sound.substr(0, sound.size() / 2) };
    for (const std::string& bytes : damaged) {
        m_folder.Write("preferences.db", bytes);
        SqlitePreferences store(m_file);
        EXPECT_EQ(m_log.TakeErrors("it was moved to"), 1);
        EXPECT_FALSE(store.HasKey("generation"));
        Fill(store, 3);
        store.Flush();
        EXPECT_EQ(ReadGeneration(m_file), 3);
    }
    // The number in the name rises, so the second file does not replace the first, and both keep
    // their bytes.
    EXPECT_TRUE(Files::Read(m_file.string() + ".unreadable-1") == damaged[0]);
    EXPECT_TRUE(Files::Read(m_file.string() + ".unreadable-2") == damaged[1]);
}

TEST(DataFolder, IsUnderTheUsersDataHomeAndHeldByOneGameAtATime)
{
    const TemporaryFolder home;
    // This must be set before the folder is made from an empty path, which is then looked up under
    // the data home.
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    const fs::path path = home.Path() / "brassholt";
    {
        const platform::DataFolder first({});
        EXPECT_EQ(first.GetPath(), path);
        // The second attempt comes from another process while the first folder is still held.
        RunInOwnProcess([&] {
            EXPECT_THAT([&] { platform::DataFolder second(path); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another game")));
        });
    }
    // The first holder went with its scope, so the folder can be taken again.
    EXPECT_NO_THROW(platform::DataFolder { path });
}

} // namespace
