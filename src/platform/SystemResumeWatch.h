#pragma once
// Tells when the computer wakes from sleep. The toolkit has no power events
// on this system; the login manager announces its sleeps on the system bus
// instead: "PrepareForSleep" with true before the computer sleeps, with
// false once it has woken. The watch connects to the bus (the address
// DBUS_SYSTEM_BUS_ADDRESS names, else the system's own) without making the
// program wait, on a connection of its own that it closes when it goes.
// Without a bus the computer's sleeps go unnoticed, which the log says.
// The call is made on the GUI thread, from the toolkit's event loop.

#include <functional>

struct _GCancellable;
struct _GDBusConnection;
struct _GAsyncResult;
struct _GObject;
struct _GVariant;

class SystemResumeWatch
{
public:
    explicit SystemResumeWatch(std::function<void()> resumed);
    ~SystemResumeWatch();
    SystemResumeWatch(const SystemResumeWatch&) = delete;
    SystemResumeWatch& operator=(const SystemResumeWatch&) = delete;

    // Connected to the bus and listening.
    bool IsListening() const { return _subscription != 0; }

private:
    static void prv_Connected(_GObject* source, _GAsyncResult* result, void* pending);
    static void prv_Signal(_GDBusConnection* connection, const char* sender, const char* path, const char* interface,
                           const char* signal, _GVariant* parameters, void* self);

    std::function<void()> _resumed;
    _GCancellable* _cancellable = nullptr;
    // The connection being made, until it is made or fails.
    void* _pending = nullptr;
    _GDBusConnection* _connection = nullptr;
    unsigned _subscription = 0;
};
