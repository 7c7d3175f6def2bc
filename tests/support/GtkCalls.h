#pragma once
// The few GLib and GTK calls the tests of native dialogs need, found in the
// toolkit's own libraries already loaded, so the tests need no GTK
// development files.

#include <dlfcn.h>

namespace testsupport::gtk
{
struct GList
{
    void* data;
    GList* next;
    GList* prev;
};

template <class F> F Find(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

using SourceFunc = int (*)(void*);
inline const auto gTimeoutAdd = Find<unsigned (*)(unsigned, SourceFunc, void*)>("g_timeout_add");
inline const auto gSourceRemove = Find<int (*)(unsigned)>("g_source_remove");
inline const auto gtkListToplevels = Find<GList* (*)()>("gtk_window_list_toplevels");
inline const auto gListFree = Find<void (*)(GList*)>("g_list_free");
inline const auto gtkWidgetGetVisible = Find<int (*)(void*)>("gtk_widget_get_visible");
inline const auto gTypeNameFromInstance = Find<const char* (*)(void*)>("g_type_name_from_instance");
inline const auto gtkDialogResponse = Find<void (*)(void*, int)>("gtk_dialog_response");

constexpr int kResponseCancel = -6;
constexpr int kResponseOk = -5;
} // namespace testsupport::gtk
