#include "platform/SaveChooserReturn.h"

#include <wx/filedlg.h>

#include <dlfcn.h>

#include <string>

namespace
{
// GTK's calls, found in the toolkit's libraries already loaded: the program
// builds against the toolkit alone, not against GTK.
template <class F> F FindGtkCall(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

using KeyHandler = int (*)(void* window, void* event, void* data);
using SourceFunc = int (*)(void* data);
const auto signalConnect =
    FindGtkCall<unsigned long (*)(void*, const char*, KeyHandler, void*, void*, int)>("g_signal_connect_data");
const auto timeoutAdd = FindGtkCall<unsigned (*)(unsigned, SourceFunc, void*)>("g_timeout_add");
const auto objectRef = FindGtkCall<void* (*)(void*)>("g_object_ref");
const auto objectUnref = FindGtkCall<void (*)(void*)>("g_object_unref");
const auto eventKeyval = FindGtkCall<int (*)(const void*, unsigned*)>("gdk_event_get_keyval");
const auto eventState = FindGtkCall<int (*)(const void*, unsigned*)>("gdk_event_get_state");
const auto windowFocus = FindGtkCall<void* (*)(void*)>("gtk_window_get_focus");
const auto windowDefault = FindGtkCall<void* (*)(void*)>("gtk_window_get_default_widget");
const auto widgetSensitive = FindGtkCall<int (*)(void*)>("gtk_widget_is_sensitive");
const auto widgetVisible = FindGtkCall<int (*)(void*)>("gtk_widget_get_visible");
const auto widgetDying = FindGtkCall<int (*)(void*)>("gtk_widget_in_destruction");
const auto widgetActivate = FindGtkCall<int (*)(void*)>("gtk_widget_activate");
const auto isA = FindGtkCall<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
const auto entryType = FindGtkCall<unsigned long (*)()>("gtk_entry_get_type");
const auto entryText = FindGtkCall<const char* (*)(void*)>("gtk_entry_get_text");

bool Found()
{
    return signalConnect && timeoutAdd && objectRef && objectUnref && eventKeyval && eventState && windowFocus &&
           windowDefault && widgetSensitive && widgetVisible && widgetDying && widgetActivate && isA && entryType &&
           entryText;
}

constexpr unsigned kReturn = 0xff0d;
constexpr unsigned kKeypadEnter = 0xff8d;
// Shift, Control and Alt.
constexpr unsigned kModifiers = 0x1 | 0x4 | 0x8;
constexpr unsigned kPollMs = 20;
// Long past the chooser's own delay; a Return is not kept for later work.
constexpr int kMostPolls = 100;

// The name typed in the dialog's focused field; empty when the focus is on
// no text field (the list of files, a button).
std::string TypedName(void* dialog)
{
    void* focus = windowFocus(dialog);
    if (!focus || !isA(focus, entryType()))
        return std::string();
    const char* text = entryText(focus);
    return text ? text : std::string();
}

// A Return that came before the chooser would take it, waiting for its Save
// button; one at a time, as one chooser at a time is open.
struct PendingReturn
{
    void* dialog = nullptr;
    std::string name;
    int polls = 0;
};
PendingReturn* pending = nullptr;

bool IsPlainReturn(const void* event)
{
    unsigned key = 0;
    unsigned state = 0;
    return eventKeyval(event, &key) && (key == kReturn || key == kKeypadEnter) && eventState(event, &state) &&
           (state & kModifiers) == 0;
}

// Presses Save once the chooser has made it sensitive, as the user would
// have; gives up when the dialog closed, the name was changed, or the
// chooser does not come to take it.
int PollPending(void*)
{
    void* dialog = pending->dialog;
    const bool gone = widgetDying(dialog) || !widgetVisible(dialog);
    void* save = gone ? nullptr : windowDefault(dialog);
    bool done = gone || !save || ++pending->polls > kMostPolls || TypedName(dialog) != pending->name;
    if (!done && widgetSensitive(save))
    {
        widgetActivate(save);
        done = true;
    }
    if (!done)
        return 1;
    objectUnref(dialog);
    delete pending;
    pending = nullptr;
    return 0;
}

// Runs before the field and the chooser see the key. Only where the chooser
// would drop it: a name in the field, its Save button not sensitive yet.
int OnKeyPress(void* dialog, void* event, void*)
{
    if (!IsPlainReturn(event))
        return 0;
    const std::string name = TypedName(dialog);
    void* save = windowDefault(dialog);
    if (name.empty() || !save || widgetSensitive(save))
        return 0;
    if (!pending)
    {
        pending = new PendingReturn{objectRef(dialog), name, 0};
        timeoutAdd(kPollMs, &PollPending, nullptr);
    }
    return 1;
}
} // namespace

void SaveChooserReturn::Install(wxFileDialog& dialog)
{
    void* widget = dialog.GetHandle();
    if (widget && Found())
        signalConnect(widget, "key-press-event", &OnKeyPress, nullptr, nullptr, 0);
}
