/*
 * Gives each selected test a process of its own. When two or more are selected, a listener
 * intercepts the start of the run, executes this same program once for each test with a filter and
 * "--quiet", and exits with the combined result. The program started that way has a single test
 * selected, so it runs that test itself and reports it through its exit status.
 */
#include "support/OwnProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

/// Event hubs and singletons last as long as the process, as they do in the game. So when several
/// tests are selected, this runs the program again for each, as CTest would.
class ProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override
    {
        // This also ends the recursion: a child with one test falls through to the normal run.
        if (tests.test_to_run_count() < 2) {
            return;
        }
        int failed = 0;
        for (int s = 0; s < tests.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                failed += test.should_run() && !Passes(test) ? 1 : 0;
            }
        }
        std::printf("%d passed, %d failed\n", tests.test_to_run_count() - failed, failed);
        // Exiting here keeps RUN_ALL_TESTS from running the tests again in this process.
        std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    static bool Passes(const testing::TestInfo& test)
    {
        const std::string name = std::string(test.test_suite_name()) + '.' + test.name();
        const bool passes = SucceedsInOwnProcess([&name] {
            execl(
                "/proc/self/exe", "tests", ("--gtest_filter=" + name).c_str(), "--quiet", nullptr);
            // Reached only if execl fails; otherwise the new program has replaced this one, and
            // its exit status is what the parent sees.
            _exit(EXIT_FAILURE);
        });
        if (!passes) {
            std::printf("FAILED %s\n", name.c_str());
        }
        return passes;
    }
};

class FailuresOnly : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed()) {
            std::printf("%s:%d: %s\n", result.file_name() ? result.file_name() : "?",
                result.line_number(), result.message());
            // Flushed at once, so that the message outlives a crash later in the test.
            std::fflush(stdout);
        }
    }
};

} // namespace

int main(int argumentCount, char** arguments)
{
    // A warm shader cache triples the frame time of software rendering.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    testing::InitGoogleTest(&argumentCount, arguments);

    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // InitGoogleTest has removed its own flags from the arguments by now, so "--quiet" is the
    // first one left even though the filter was passed before it.
    if (argumentCount > 1 && std::string(arguments[1]) == "--quiet") {
        // Release hands the printer's ownership back, hence the delete; Append takes ownership of
        // the new listener.
        delete listeners.Release(listeners.default_result_printer());
        listeners.Append(new FailuresOnly);
    }
    listeners.Append(new ProcessPerTest);
    return RUN_ALL_TESTS();
}
