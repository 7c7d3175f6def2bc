/*
 * Hands the preview's Print button to the callback given at construction; without one, or without
 * a printout for printing, Print returns false.
 */
#include "frame/commands/DialogPrintPreview.h"

#include <utility>

DialogPrintPreview::DialogPrintPreview(wxPrintout* view, wxPrintout* print, wxPrintDialogData* data, Printer printer)
    : wxPrintPreview(view, print, data)
    , _print(std::move(printer))
{
}

bool DialogPrintPreview::Print(bool)
{
    wxPrintout* printout = GetPrintoutForPrinting();
    if (!printout || !_print)
        return false;
    return _print(*printout, GetPrintDialogData(), GetFrame());
}
