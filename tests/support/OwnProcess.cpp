/*
 * Forks, runs the callback in the child, and folds its failed expectations and exceptions into an
 * exit status that the parent waits for.
 */
#include "support/OwnProcess.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

bool SucceedsInOwnProcess(const std::function<void()>& body)
{
    // Text still buffered here would be copied by the fork and written out twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            body();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

void RunInOwnProcess(const std::function<void()>& body)
{
    EXPECT_TRUE(SucceedsInOwnProcess(body)) << "the run in its own process failed";
}
