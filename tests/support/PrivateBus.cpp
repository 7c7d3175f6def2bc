/*
 * Runs a dbus-daemon as a child process, learns its address through a pipe and speaks on it over a
 * GDBus connection. If the pipe or the spawn fails, the constructor leaves the address empty, and
 * AnnounceSleep then returns false without connecting. The connection is opened by the first
 * announcement and kept for later ones. The destructor closes it before it stops the daemon.
 */
#include "support/PrivateBus.h"

#include "support/FirstLine.h"
#include "support/TestFiles.h"

#include <gio/gio.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace testsupport
{
namespace
{
const char* const kLoginManager = "org.freedesktop.login1";
// The bus's own call that gives a connection a name: replace no owner,
// queue for none.
constexpr guint32 kDoNotQueue = 4;
constexpr guint32 kPrimaryOwner = 1;
} // namespace

PrivateBus::PrivateBus()
{
    _folder = TempFolder("private-bus");
    const std::string listen = "--address=unix:path=" + _folder + "/bus";
    std::vector<std::string> words = {"/usr/bin/dbus-daemon", "--session", "--nofork", "--nopidfile",
                                      "--print-address=1", listen};
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so that vector must stay unchanged until the
    // spawn is done.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The daemon's standard output becomes the pipe's write end, which is where --print-address=1
    // sends the address.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0)
    {
        ::close(out[0]);
        return;
    }
    // Set only after a successful spawn; the destructor signals and waits for a process only when
    // this is above zero.
    _pid = pid;
    // The bus prints its address once it listens.
    const std::string line = testsupport::ReadFirstLine(out[0], 10000);
    ::close(out[0]);
    _address = line;
}

PrivateBus::~PrivateBus()
{
    if (_manager)
    {
        g_dbus_connection_close_sync(_manager, nullptr, nullptr);
        g_object_unref(_manager);
    }
    if (_pid > 0)
    {
        ::kill(_pid, SIGTERM);
        int status = 0;
        ::waitpid(_pid, &status, 0);
    }
}

bool PrivateBus::prv_BecomeLoginManager()
{
    if (_manager)
        return true;
    if (_address.empty())
        return false;
    // The message bus flag makes GDBus send the Hello call that a bus requires before any other.
    _manager = g_dbus_connection_new_for_address_sync(
        _address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    if (!_manager)
        return false;
    GVariant* reply = g_dbus_connection_call_sync(
        _manager, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", kLoginManager, kDoNotQueue), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 5000,
        nullptr, nullptr);
    guint32 result = 0;
    if (reply)
    {
        g_variant_get(reply, "(u)", &result);
        g_variant_unref(reply);
    }
    return result == kPrimaryOwner;
}

bool PrivateBus::AnnounceSleep(bool sleeping)
{
    if (!prv_BecomeLoginManager())
        return false;
    // With no destination named, the signal is broadcast to the connections that subscribed to it.
    const gboolean sent = g_dbus_connection_emit_signal(
        _manager, nullptr, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep",
        g_variant_new("(b)", sleeping ? TRUE : FALSE), nullptr);
    // Emitting only queues the signal; the flush blocks until it has been written to the socket.
    return sent && g_dbus_connection_flush_sync(_manager, nullptr, nullptr);
}
} // namespace testsupport
