/*
 * Builds the default sink, whose delay before showing starts counting at construction.
 */
#include "files/ProgressSink.h"

#include "files/ProgressDialogSink.h"

std::unique_ptr<ProgressSink> ProgressSink::Factory::Open(wxWindow* parent, const wxString& title)
{
    return std::make_unique<ProgressDialogSink>(parent, title);
}
