#pragma once
// A print preview whose Print button prints as the main window's Print does:
// through the program's print dialog, which offers the printer and file
// chosen last and keeps what is chosen for the next print. The toolkit's own
// preview would print with the data it was opened with and forget the choice.

#include <wx/print.h>

#include <functional>

class DialogPrintPreview : public wxPrintPreview
{
public:
    // Prints the printout with the preview's print data, the preview's
    // window as the dialog's parent; true when it was printed.
    using Printer = std::function<bool(wxPrintout& printout, wxPrintDialogData& data, wxWindow* parent)>;

    // Owns both printouts, as the toolkit's preview does.
    DialogPrintPreview(wxPrintout* view, wxPrintout* print, wxPrintDialogData* data, Printer printer);

    // The preview's Print button; always through the dialog.
    bool Print(bool interactive) override;

private:
    Printer _print;
};
