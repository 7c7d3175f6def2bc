#include "support/NativeDialogs.h"

#include <dlfcn.h>

#include <cstring>

namespace testsupport
{
namespace
{
// The few GLib and GTK calls needed, found in the toolkit's own libraries
// already loaded, so the tests need no GTK development files.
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
const auto gTimeoutAdd = Find<unsigned (*)(unsigned, SourceFunc, void*)>("g_timeout_add");
const auto gSourceRemove = Find<int (*)(unsigned)>("g_source_remove");
const auto gtkListToplevels = Find<GList* (*)()>("gtk_window_list_toplevels");
const auto gListFree = Find<void (*)(GList*)>("g_list_free");
const auto gtkWidgetGetVisible = Find<int (*)(void*)>("gtk_widget_get_visible");
const auto gTypeNameFromInstance = Find<const char* (*)(void*)>("g_type_name_from_instance");
const auto gtkDialogResponse = Find<void (*)(void*, int)>("gtk_dialog_response");
const auto gtkWidgetHide = Find<void (*)(void*)>("gtk_widget_hide");
const auto gtkPrintDialogSettings = Find<void* (*)(void*)>("gtk_print_unix_dialog_get_settings");
const auto gtkPrintSettingsGet = Find<const char* (*)(void*, const char*)>("gtk_print_settings_get");
const auto gObjectUnref = Find<void (*)(void*)>("g_object_unref");

constexpr int kResponseCancel = -6;
constexpr unsigned kPollMilliseconds = 50;
const char* const kPrintDialog = "GtkPrintUnixDialog";
const char* const kNativeDialogs[] = {kPrintDialog, "GtkPageSetupUnixDialog"};

// The print-to-file target the print dialog shows now.
std::string OfferedFile(void* dialog)
{
    if (!gtkPrintDialogSettings || !gtkPrintSettingsGet || !gObjectUnref)
        return {};
    void* settings = gtkPrintDialogSettings(dialog);
    if (!settings)
        return {};
    const char* uri = gtkPrintSettingsGet(settings, "output-uri");
    std::string offered = uri ? uri : "";
    gObjectUnref(settings);
    return offered;
}

bool IsNativeDialog(const char* type)
{
    for (const char* name : kNativeDialogs)
        if (type && std::strcmp(type, name) == 0)
            return true;
    return false;
}
} // namespace

NativeDialogCanceller::NativeDialogCanceller()
{
    if (gTimeoutAdd && gtkListToplevels && gtkDialogResponse)
        _source = gTimeoutAdd(kPollMilliseconds, &NativeDialogCanceller::prv_Poll, this);
}

NativeDialogCanceller::~NativeDialogCanceller()
{
    if (_source)
        gSourceRemove(_source);
}

int NativeDialogCanceller::prv_Poll(void* self)
{
    auto* canceller = static_cast<NativeDialogCanceller*>(self);
    GList* windows = gtkListToplevels();
    for (GList* entry = windows; entry; entry = entry->next)
    {
        const char* type = gTypeNameFromInstance(entry->data);
        if (IsNativeDialog(type) && gtkWidgetGetVisible(entry->data))
        {
            canceller->_cancelled.emplace_back(type);
            if (std::strcmp(type, kPrintDialog) == 0)
                canceller->_offeredFiles.push_back(OfferedFile(entry->data));
            gtkDialogResponse(entry->data, kResponseCancel);
            // Counted once, whenever its owner gets round to destroying it.
            gtkWidgetHide(entry->data);
        }
    }
    gListFree(windows);
    return 1;
}
} // namespace testsupport
