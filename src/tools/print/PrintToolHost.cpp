/*
 * Answers the print tools' requests by looking up the main frame or the drill set list anew on
 * each call and passing the request on. Without a frame, commands do nothing and queries give null
 * or false. Printing through the dialog needs no frame, since the caller supplies printout, data
 * and parent.
 */
#include "tools/print/PrintToolHost.h"

#include "core/SeamSlot.h"
#include "frame/DrillFrame.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "undo/EditStep.h"

#include <wx/event.h>
#include <wx/print.h>

DrillPanel* PrintToolHost::GetDrillPanel()
{
    DrillFrame* frame = GetDrillFrame();
    return frame ? frame->GetDrillPanel() : nullptr;
}

wxWindow* PrintToolHost::GetWindow()
{
    return GetDrillFrame();
}

void PrintToolHost::UpdateDisplay()
{
    FinishEdit(Shown::Drawing);
}

DrillTimeRange* PrintToolHost::GetMultiRange()
{
    // The caller gets the address of the range itself, not a copy.
    TimelineModel* timeline = GetDrillSetList().GetTimelineModel();
    return timeline ? &timeline->GetToolRange() : nullptr;
}

void PrintToolHost::RefreshTimeline()
{
    GetDrillSetList().RefreshTimeline();
}

wxPrintDialogData* PrintToolHost::GetPrintDialogData()
{
    DrillFrame* frame = GetDrillFrame();
    return frame ? &frame->GetPrintDialogData() : nullptr;
}

void PrintToolHost::Print()
{
    if (DrillFrame* frame = GetDrillFrame())
    {
        // The frame's handler is called directly, so an empty event stands in for the menu's.
        wxCommandEvent event;
        frame->OnPrint(event);
    }
}

void PrintToolHost::PrintPreview()
{
    if (DrillFrame* frame = GetDrillFrame())
    {
        wxCommandEvent event;
        frame->OnPrintPreview(event);
    }
}

bool PrintToolHost::PrintToPdf(int firstPage, int lastPage)
{
    DrillFrame* frame = GetDrillFrame();
    // False means either no frame or a failed write.
    return frame && frame->PrintToPdf(firstPage, lastPage);
}

void PrintToolHost::PreviewDotSheets(const DrillTime& begin, const DrillTime& end)
{
    if (DrillFrame* frame = GetDrillFrame())
        frame->PreviewDotSheets(begin, end);
}

PrintToolHost::PrintResult PrintToolHost::PrintWithDialog(wxPrintout& printout, wxPrintDialogData& data,
                                                         wxWindow* parent)
{
    wxPrinter printer(&data);
    if (printer.Print(parent, &printout, true))
    {
        // The settings chosen in the dialog are copied back, so the caller's data keeps them for
        // the next print.
        data = printer.GetPrintDialogData();
        return PrintResult::Printed;
    }
    // Print returns false for a cancel as well as an error; only the last error tells them apart.
    return wxPrinter::GetLastError() == wxPRINTER_ERROR ? PrintResult::Failed : PrintResult::Cancelled;
}
