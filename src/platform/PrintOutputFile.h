#pragma once
// The file that a print to a file goes to. The toolkit's print dialog offers
// the file its native print settings name, which the toolkit's own print
// data does not carry; without one it offers "output.pdf" in the program's
// working folder. The settings travel with every copy of the print data, so
// what the dialog chose is offered again by the next print of that data.

#include <wx/cmndata.h>
#include <wx/string.h>

class PrintOutputFile
{
public:
    // The file the print data's native settings name; empty when they name
    // none or the data has no native settings.
    static wxString Get(const wxPrintData& data);
    // Names the file in the native settings; false when the data has none.
    static bool Set(wxPrintData& data, const wxString& path);
    // Names a PDF file after the document: in the folder of the file the
    // data last named, else in `folder`.
    static void Offer(wxPrintData& data, const wxString& folder, const wxString& title);
    // A copy of the print data with native settings of its own, naming the
    // same file: what a print dialog chooses on it stays with it.
    static wxPrintData Detached(const wxPrintData& data);
};
