#include "platform/SystemResumeWatch.h"

#include <gio/gio.h>

#include <wx/log.h>

namespace
{
const char* const kLoginManager = "org.freedesktop.login1";
const char* const kManagerInterface = "org.freedesktop.login1.Manager";
const char* const kManagerPath = "/org/freedesktop/login1";
const char* const kSleepSignal = "PrepareForSleep";

// A connection being made outlives the watch that asked for it; the watch
// forgets it when it goes.
struct PendingConnection
{
    SystemResumeWatch* watch;
};

// The message of an error, which goes with it.
wxString TakeMessage(GError* error)
{
    const wxString message = wxString::FromUTF8(error ? error->message : "");
    if (error)
        g_error_free(error);
    return message;
}
} // namespace

SystemResumeWatch::SystemResumeWatch(std::function<void()> resumed) : _resumed(std::move(resumed))
{
    GError* error = nullptr;
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, &error);
    if (!address)
    {
        wxLogStatus("SystemResumeWatch: no system bus, a wake from sleep goes unnoticed: %s", TakeMessage(error));
        return;
    }
    // A connection of its own: the bus shared in the process would end the
    // program if the bus went away.
    _cancellable = g_cancellable_new();
    _pending = new PendingConnection{this};
    g_dbus_connection_new_for_address(
        address,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, _cancellable, &SystemResumeWatch::prv_Connected, _pending);
    g_free(address);
}

SystemResumeWatch::~SystemResumeWatch()
{
    // A connection still being made is cancelled, and reported later to no
    // watch.
    if (_pending)
        static_cast<PendingConnection*>(_pending)->watch = nullptr;
    if (_cancellable)
    {
        g_cancellable_cancel(_cancellable);
        g_object_unref(_cancellable);
    }
    if (_connection)
    {
        // No signal reaches the watch after this, even one queued already.
        if (_subscription)
            g_dbus_connection_signal_unsubscribe(_connection, _subscription);
        g_dbus_connection_close(_connection, nullptr, nullptr, nullptr);
        g_object_unref(_connection);
    }
}

void SystemResumeWatch::prv_Connected(GObject*, GAsyncResult* result, void* pending)
{
    SystemResumeWatch* watch = static_cast<PendingConnection*>(pending)->watch;
    delete static_cast<PendingConnection*>(pending);
    GError* error = nullptr;
    GDBusConnection* connection = g_dbus_connection_new_for_address_finish(result, &error);
    if (!watch)
    {
        if (connection)
        {
            g_dbus_connection_close(connection, nullptr, nullptr, nullptr);
            g_object_unref(connection);
        }
        TakeMessage(error);
        return;
    }
    watch->_pending = nullptr;
    if (!connection)
    {
        wxLogStatus("SystemResumeWatch: the system bus cannot be reached, a wake from sleep goes unnoticed: %s",
                    TakeMessage(error));
        return;
    }
    watch->_connection = connection;
    // Only the login manager's own announcement counts.
    watch->_subscription = g_dbus_connection_signal_subscribe(connection, kLoginManager, kManagerInterface,
                                                              kSleepSignal, kManagerPath, nullptr,
                                                              G_DBUS_SIGNAL_FLAGS_NONE, &prv_Signal, watch, nullptr);
    wxLogDebug("SystemResumeWatch: listening for the system's wake from sleep");
}

void SystemResumeWatch::prv_Signal(GDBusConnection*, const char*, const char*, const char*, const char*,
                                   GVariant* parameters, void* self)
{
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(b)")))
        return;
    gboolean sleeping = FALSE;
    g_variant_get(parameters, "(b)", &sleeping);
    auto* watch = static_cast<SystemResumeWatch*>(self);
    if (!sleeping && watch->_resumed)
        watch->_resumed();
}
