#pragma once
// The toolkit's own warnings and criticals (GTK, GDK, GObject, GLib), which
// it writes to standard error and otherwise ignores: a widget given less room
// than it needs, a call on a widget in the wrong state. Caught here, a test
// can say that opening a window leaves the toolkit quiet.

#include <string>
#include <vector>

namespace testsupport
{
class GtkLog
{
public:
    // Catches the toolkit's messages from now on, for the whole process, and
    // fails each test during which one arrives. Called once, at start.
    static void Install();

    // The messages caught since the last call, one "domain-LEVEL: text" each,
    // and forgets them.
    static std::vector<std::string> Take();

    // The messages, one a line, for a failure message.
    static std::string Lines(const std::vector<std::string>& messages);
};
} // namespace testsupport
