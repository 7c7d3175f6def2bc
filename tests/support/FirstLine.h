#pragma once
// The first line a child process writes to a pipe, read as it comes: helper
// programs announce where they listen (a port, a bus address) that way.

#include <string>

namespace testsupport
{
// Reads from the descriptor until a line break or its end, waiting at most
// `milliseconds` for each read; the line without its break, or nothing
// when no whole line came.
std::string ReadFirstLine(int fd, int milliseconds);
} // namespace testsupport
