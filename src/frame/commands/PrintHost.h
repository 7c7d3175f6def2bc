#pragma once
// What the print and PDF commands need of the main window: its display mode,
// the printed-page view that draws each page and the title the PDF file is
// named after. The frame answers; tests give their own.

#include <wx/string.h>

class DrillPanel;
class wxWindow;

namespace commands
{
class PrintHost
{
public:
    virtual ~PrintHost() = default;
    // The parent of the output's dialogs.
    virtual wxWindow* GetWindow() = 0;
    virtual int GetDisplayMode() const = 0;
    // Makes the mode current for drawing; the view on the screen stays.
    virtual void ApplyDisplayMode(int mode) = 0;
    virtual DrillPanel* GetDrillPanel() = 0;
    // The current production segment's title.
    virtual wxString GetDocumentTitle() const = 0;
};
} // namespace commands
