#pragma once
// A message bus of the test's own (dbus-daemon with the session bus's rules
// on a socket in a temporary folder) for as long as the object lives, and a
// connection on it that speaks as the system's login manager: it owns the
// manager's name and announces sleeps as the manager does.

#include <string>

struct _GDBusConnection;

namespace testsupport
{
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // The bus's address; empty when the bus did not start.
    const std::string& GetAddress() const { return _address; }

    // The login manager's "PrepareForSleep" with true before the computer
    // sleeps, false once it woke; false when it could not be sent.
    bool AnnounceSleep(bool sleeping);

private:
    bool prv_BecomeLoginManager();

    int _pid = -1;
    std::string _folder;
    std::string _address;
    _GDBusConnection* _manager = nullptr;
};
} // namespace testsupport
