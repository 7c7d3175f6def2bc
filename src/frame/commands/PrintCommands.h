#pragma once
// The output commands of the main window: print the drill pages, preview
// them or the dot sheets, and write the pages to a PDF file. Questions,
// file dialogs and progress go through the prompt and progress seams.

#include "core/DrillTime.h"

class wxFrame;
class wxPageSetupDialogData;
class wxPrintDialogData;

namespace commands
{
class PrintHost;

// Writes pages firstPage up to, not including, lastPage to a PDF file the
// user chooses. False for an invalid range, a cancelled file dialog or a
// file that cannot be written (the user is told why); true otherwise (also
// when the user aborts the pages, which removes the file).
bool PrintToPdf(PrintHost& host, int firstPage, int lastPage);

// Prints the drill pages on a printer the user chooses (through the print
// tools' dialog seam, PrintToolHost). A print to a file is offered a file
// named after the drill, in the folder printed to last or else in the
// documents folder; what the dialog chose is kept for the next print.
void PrintDrill(PrintHost& host, wxFrame* frame, wxPrintDialogData& dialogData);

// Opens a modeless preview of the drill pages; false (after telling the
// user) when no preview could be made. Its Print button prints as
// PrintDrill does.
bool PreviewDrill(PrintHost& host, wxFrame* frame, wxPrintDialogData& dialogData);

// Opens a modeless preview of the dot sheets of the sets from `from` to
// `to`; its Print button prints them upright through the same dialog, a
// print to a file offered the drill's name with "_DotSheets".
bool PreviewDotSheets(PrintHost& host, wxFrame* frame, const DrillTime& from, const DrillTime& to);

// Shows the page setup of the stored print data; what the dialog holds when
// it closes, whatever the answer, is kept in `data` and stored.
void SetUpPage(wxPageSetupDialogData& data);
} // namespace commands
