/*
 * Polls before each read, so a silent writer cannot block the caller forever.
 */
#include "support/FirstLine.h"

#include <poll.h>
#include <unistd.h>

namespace testsupport
{
std::string ReadFirstLine(int fd, int milliseconds)
{
    std::string line;
    pollfd wait{fd, POLLIN, 0};
    while (line.find('\n') == std::string::npos && ::poll(&wait, 1, milliseconds) > 0)
    {
        char buffer[256];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        line.append(buffer, static_cast<size_t>(got));
    }
    // From "80\nab" this returns "80"; the "ab" is already consumed and lost to later readers.
    const std::size_t end = line.find('\n');
    return end == std::string::npos ? std::string() : line.substr(0, end);
}
} // namespace testsupport
