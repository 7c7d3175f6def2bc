/*
 * Answers GTK's modal dialogs from a timer, which keeps running inside their modal loops. The GTK
 * functions are looked up by name, and no timer is started when the basic ones are missing. One
 * class cancels each dialog it finds; the other takes a print dialog through several steps over
 * many polls, because the dialog lists and selects printers in the background. Both note what the
 * dialog offered before they answer and hide it, so that the next poll doesn't take it for a new
 * one.
 */
#include "support/NativeDialogs.h"

#include "support/GtkCalls.h"

#include <cstring>

namespace testsupport
{
namespace
{
using namespace gtk;

const auto gtkWidgetHide = Find<void (*)(void*)>("gtk_widget_hide");
const auto gtkPrintDialogSettings = Find<void* (*)(void*)>("gtk_print_unix_dialog_get_settings");
const auto gtkPrintSettingsGet = Find<const char* (*)(void*, const char*)>("gtk_print_settings_get");
const auto gObjectUnref = Find<void (*)(void*)>("g_object_unref");
const auto gtkPrintDialogSetSettings = Find<void (*)(void*, void*)>("gtk_print_unix_dialog_set_settings");
const auto gtkPrintDialogPrinter = Find<void* (*)(void*)>("gtk_print_unix_dialog_get_selected_printer");
const auto gtkPrinterName = Find<const char* (*)(void*)>("gtk_printer_get_name");
const auto gtkPrintSettingsSet = Find<void (*)(void*, const char*, const char*)>("gtk_print_settings_set");

// GTK's own printer that prints into a file.
const char* const kFilePrinter = "Print to File";
// Polls for the printers to be listed before the dialog is taken as it is.
constexpr int kPrinterPolls = 100;
// With 100 polls allowed, a step is given about five seconds before it counts as late.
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
    // The text belongs to the settings, so it is copied before they are released.
    std::string offered = uri ? uri : "";
    gObjectUnref(settings);
    return offered;
}

// Has the layout of GtkTreeIter, an int and three pointers. GTK writes through a pointer to it, so
// the order and size of the fields must stay.
struct TreeIter
{
    int stamp;
    void* a;
    void* b;
    void* c;
};
const auto gtkContainerChildren = Find<GList* (*)(void*)>("gtk_container_get_children");
const auto gTypeCheckIsA = Find<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
const auto gtkContainerType = Find<unsigned long (*)()>("gtk_container_get_type");
const auto gtkTreeViewModel = Find<void* (*)(void*)>("gtk_tree_view_get_model");
const auto gtkTreeViewSelection = Find<void* (*)(void*)>("gtk_tree_view_get_selection");
const auto gtkTreeSelectionSelectIter = Find<void (*)(void*, TreeIter*)>("gtk_tree_selection_select_iter");
const auto gtkTreeSelectionUnselectAll = Find<void (*)(void*)>("gtk_tree_selection_unselect_all");
const auto gtkTreeModelFirst = Find<int (*)(void*, TreeIter*)>("gtk_tree_model_get_iter_first");
const auto gtkTreeModelNext = Find<int (*)(void*, TreeIter*)>("gtk_tree_model_iter_next");
const auto gtkTreeModelColumns = Find<int (*)(void*)>("gtk_tree_model_get_n_columns");
const auto gtkTreeModelColumnType = Find<unsigned long (*)(void*, int)>("gtk_tree_model_get_column_type");
const auto gtkTreeModelGet = Find<void (*)(void*, TreeIter*, ...)>("gtk_tree_model_get");
const auto gFree = Find<void (*)(void*)>("g_free");
// G_TYPE_STRING, a fundamental type: 16 << 2.
constexpr unsigned long kStringType = 64;

// The list of the widget's (the widget itself or one inside it) with a row
// of that text, and that row; null when there is none.
void* FindListWithRow(void* widget, const char* text, TreeIter& row)
{
    const char* type = gTypeNameFromInstance(widget);
    if (type && std::strcmp(type, "GtkTreeView") == 0)
    {
        void* model = gtkTreeViewModel(widget);
        const int columns = model ? gtkTreeModelColumns(model) : 0;
        for (int column = 0; column < columns; ++column)
        {
            // The value is read into a char pointer below, which only suits a string column.
            if (gtkTreeModelColumnType(model, column) != kStringType)
                continue;
            for (bool more = gtkTreeModelFirst(model, &row); more; more = gtkTreeModelNext(model, &row))
            {
                char* value = nullptr;
                // The -1 ends the list of columns. The value is a copy that the caller must free,
                // matched or not.
                gtkTreeModelGet(model, &row, column, &value, -1);
                const bool match = value && std::strcmp(value, text) == 0;
                gFree(value);
                if (match)
                    return widget;
            }
        }
        return nullptr;
    }
    // Only a container can be asked for its children; other widgets end the search here.
    if (!gTypeCheckIsA(widget, gtkContainerType()))
        return nullptr;
    GList* children = gtkContainerChildren(widget);
    void* found = nullptr;
    // Stops at the first match, as a further search would overwrite the row that goes with it. The
    // list of children is the caller's to free, the widgets are not.
    for (GList* entry = children; entry && !found; entry = entry->next)
        found = FindListWithRow(entry->data, text, row);
    gListFree(children);
    return found;
}

// Whether the dialog lists the printer; with `select`, it is selected as a
// click would.
bool FindPrinter(void* dialog, const char* name, bool select)
{
    TreeIter row{};
    void* list = FindListWithRow(dialog, name, row);
    // The row is only meaningful when a list was found, and belongs to that list's model.
    if (list && select)
        gtkTreeSelectionSelectIter(gtkTreeViewSelection(list), &row);
    return list != nullptr;
}

// The printer the print dialog has chosen; empty while it has none.
std::string SelectedPrinter(void* dialog)
{
    // A missing GTK function reads the same as no chosen printer: an empty name.
    void* printer = gtkPrintDialogPrinter ? gtkPrintDialogPrinter(dialog) : nullptr;
    const char* name = printer && gtkPrinterName ? gtkPrinterName(printer) : nullptr;
    return name ? name : "";
}

// The shown print dialog, if any.
void* ShownPrintDialog()
{
    // With several print dialogs visible, the last one in the list is taken.
    void* found = nullptr;
    GList* windows = gtkListToplevels();
    for (GList* entry = windows; entry; entry = entry->next)
    {
        const char* type = gTypeNameFromInstance(entry->data);
        if (type && std::strcmp(type, kPrintDialog) == 0 && gtkWidgetGetVisible(entry->data))
            found = entry->data;
    }
    gListFree(windows);
    return found;
}

// Names the file to print to, as the user types it: the printer is chosen
// again with settings that name the file.
void ChooseFile(void* dialog, const std::string& uri)
{
    void* settings = gtkPrintDialogSettings(dialog);
    TreeIter row{};
    void* list = FindListWithRow(dialog, kFilePrinter, row);
    if (!settings || !list)
        return;
    gtkPrintSettingsSet(settings, "output-uri", uri.c_str());
    // With the selection dropped first, choosing the same printer again is a change for the dialog
    // and not a repeat.
    gtkTreeSelectionUnselectAll(gtkTreeViewSelection(list));
    gtkPrintDialogSetSettings(dialog, settings);
    gObjectUnref(settings);
}

// A null type name matches nothing, so after a true result the caller may use the name as a
// string.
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
    // Without these functions the source stays 0, and the destructor has no timer to remove.
    if (gTimeoutAdd && gtkListToplevels && gtkDialogResponse)
        _source = gTimeoutAdd(kPollMilliseconds, &NativeDialogCanceller::prv_Poll, this);
}

NativeDialogCanceller::~NativeDialogCanceller()
{
    // The timer holds a plain pointer to this object, so it must be gone before the object is.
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
            // The offered file is read while the dialog is still open, ahead of the answer. The
            // entry is added for print dialogs only, so this list can be shorter than the list of
            // cancelled dialogs.
            if (std::strcmp(type, kPrintDialog) == 0)
                canceller->_offeredFiles.push_back(OfferedFile(entry->data));
            gtkDialogResponse(entry->data, kResponseCancel);
            // Counted once, whenever its owner gets round to destroying it.
            gtkWidgetHide(entry->data);
        }
    }
    gListFree(windows);
    // A nonzero result keeps the timer running for the next dialog.
    return 1;
}
NativePrintToFile::NativePrintToFile()
{
    if (gTimeoutAdd && gtkListToplevels && gtkDialogResponse)
        _source = gTimeoutAdd(kPollMilliseconds, &NativePrintToFile::prv_Poll, this);
}

NativePrintToFile::~NativePrintToFile()
{
    if (_source)
        gSourceRemove(_source);
}

// Does at most one step a poll and returns, so that the dialog can act on it in its own loop
// before the next poll checks the outcome. An unhindered run goes from Listing to ChoosingPrinter
// to ChoosingFile and then answers.
int NativePrintToFile::prv_Poll(void* self)
{
    auto* answerer = static_cast<NativePrintToFile*>(self);
    void* dialog = ShownPrintDialog();
    // A different dialog, or none, starts the steps over, so that a dialog closed halfway leaves
    // no state to the next.
    if (dialog != answerer->_answering)
    {
        answerer->_answering = dialog;
        answerer->_step = Step::Listing;
        answerer->_waited = 0;
    }
    if (!dialog)
        return 1;
    // The count restarts with each step: polls 1 to 100 of a step may wait, and poll 101 is late.
    const bool late = ++answerer->_waited > kPrinterPolls;
    switch (answerer->_step)
    {
    case Step::Listing:
        // The printers are listed in the background; the dialog has chosen
        // its printer once the file printer is listed.
        if (!FindPrinter(dialog, kFilePrinter, false) && !late)
            return 1;
        // Noted before the file printer is selected, which would replace the dialog's own choice.
        answerer->_offeredPrinters.push_back(SelectedPrinter(dialog));
        FindPrinter(dialog, kFilePrinter, true);
        answerer->_step = Step::ChoosingPrinter;
        answerer->_waited = 0;
        return 1;
    case Step::ChoosingPrinter:
        // The selection may take effect later, and the file offered before then would be that of
        // the former printer.
        if (SelectedPrinter(dialog) != kFilePrinter && !late)
            return 1;
        answerer->_offeredFiles.push_back(OfferedFile(dialog));
        if (!answerer->_file.empty())
            ChooseFile(dialog, answerer->_file);
        answerer->_step = Step::ChoosingFile;
        answerer->_waited = 0;
        return 1;
    case Step::ChoosingFile:
        // Waits until the dialog reports exactly the URI asked for. With no file to print to,
        // there is nothing to wait for.
        if (!answerer->_file.empty() && OfferedFile(dialog) != answerer->_file && !late)
            return 1;
        break;
    }
    // Only lateness in this last step cancels the print; an earlier late step merely moved on. A
    // dialog that didn't take the file is thus cancelled and doesn't print elsewhere.
    const bool print = !answerer->_file.empty() && !late;
    gtkDialogResponse(dialog, print ? kResponseOk : kResponseCancel);
    gtkWidgetHide(dialog);
    // Forgotten at once, so that the same dialog shown again is answered from the first step.
    answerer->_answering = nullptr;
    return 1;
}
} // namespace testsupport
