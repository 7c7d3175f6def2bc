#pragma once
// The windows the test display shows, of any program on it: for tests that
// start the program as a child process and look at what it puts on screen.

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport
{
// The titles of the top-level windows of the process shown on the display,
// in stacking order; empty when the display cannot be opened. Other tests
// share the display: windows are told apart by the process that made them.
std::vector<std::string> ShownWindowTitles(pid_t process);

// Waits up to the time for a shown window of the process with that title;
// true when one is shown.
bool WaitForWindowTitled(pid_t process, const std::string& title, int timeoutMs);
} // namespace testsupport
