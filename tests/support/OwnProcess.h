#pragma once

#include <functional>

/// Runs `body` in a forked process, and answers whether it ended without a failed expectation.
bool SucceedsInOwnProcess(const std::function<void()>& body);

/// One run of the program inside a test: statics start fresh each time, and only files carry over,
/// as across a restart. Call it before the test's own process has started an engine or a thread.
void RunInOwnProcess(const std::function<void()>& body);
