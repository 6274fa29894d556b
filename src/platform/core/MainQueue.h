#pragma once

#include <chrono>
#include <functional>

namespace platform {

// The one hand-over point from worker threads (audio, database, file writes) to the app's thread.
// postToMain may be called from any thread; the main loop drains the queue at the start of each turn,
// so results are never delivered inside the call that caused them.
void postToMain(std::function<void()> task);
// Runs every task posted before the call, in posting order; tasks posted meanwhile wait for the next
// drain. Returns how many ran.
int drainMainQueue();
// Number of tasks waiting (for tests and the headless loop).
int pendingMainTasks();
// Blocks until a task is waiting or the timeout passes; true when one is waiting. For tests that
// wait on a worker thread's result without sleeping for a guessed time.
bool waitForMainTasks(std::chrono::milliseconds timeout);

} // namespace platform
