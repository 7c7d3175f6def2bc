#pragma once
// File names that are not UTF-8 in the toolkit's file dialog. The dialog
// shows such a name with U+FFFD for each byte it cannot read and a note
// after it ("Caf\uFFFD.drl (invalid encoding)"), and matches its patterns
// against that text, so "*.drl" leaves the file out; and the toolkit hands
// back only names it can read as UTF-8, so the file chosen comes back as no
// file at all.

#include <wx/string.h>

class wxFileDialog;

class FileDialogNames
{
public:
    // The patterns ("*.drl;*.drlx") and, for each "*.<extension>", one that
    // also lists the files of that extension whose names the dialog cannot
    // read.
    static wxString ListingUndecoded(const wxString& patterns);
    // The file chosen in a dialog that ended with OK, whatever the encoding
    // of its name: the system's bytes read as the program reads file names.
    static wxString ChosenPath(const wxFileDialog& dialog);
};
