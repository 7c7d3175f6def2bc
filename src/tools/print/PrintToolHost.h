#pragma once
// What the print tools need of the main window: the printed-page view, the
// redraw of the main view, the timeline's marker range (the pages or sets
// to print), the print dialog data and the print, preview and PDF commands.
// The main frame answers by default; tests install their own
// (SeamSlot<PrintToolHost>), so a tool's logic runs without a frame.

#include <memory>

class DrillPanel;
class DrillTime;
class DrillTimeRange;
class wxPrintDialogData;
class wxPrintout;
class wxWindow;

class PrintToolHost
{
public:
    virtual ~PrintToolHost() = default;

    // The main panel's printed-page view; null without a main window.
    virtual DrillPanel* GetDrillPanel();
    // The parent of the tools' dialogs.
    virtual wxWindow* GetWindow();
    // Redraws the main view (the printed page while it shows).
    virtual void UpdateDisplay();
    // The timeline's marker range; null without a timeline.
    virtual DrillTimeRange* GetMultiRange();
    // Shows the range's change on the timeline.
    virtual void RefreshTimeline();
    // The main frame's print dialog data; null without a main window.
    virtual wxPrintDialogData* GetPrintDialogData();
    // The main frame's Print and Print Preview commands.
    virtual void Print();
    virtual void PrintPreview();
    // Writes the pages from index firstPage up to (not including) lastPage.
    virtual bool PrintToPdf(int firstPage, int lastPage);
    virtual void PreviewDotSheets(const DrillTime& begin, const DrillTime& end);
    // Prints the printout through the print dialog (the main window's
    // Print comes here too); what came of it.
    enum class PrintResult
    {
        Printed,
        Cancelled,
        Failed
    };
    virtual PrintResult PrintWithDialog(wxPrintout& printout, wxPrintDialogData& data, wxWindow* parent);

    static std::unique_ptr<PrintToolHost> MakeDefault() { return std::make_unique<PrintToolHost>(); }
};
