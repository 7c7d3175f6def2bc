#include "frame/FramePrintHost.h"

#include "frame/DrillFrame.h"
#include "sets/ProductionSegment.h"
#include "view/PanelMain.h"

wxWindow* FramePrintHost::GetWindow()
{
    return &_frame;
}

int FramePrintHost::GetDisplayMode() const
{
    PanelMain* panel = _frame.GetPanelMain();
    return panel ? panel->GetDisplayMode() : 0;
}

// The mode is made current for drawing only: the view the user sees stays
// on the screen, and the printed pages are drawn into their own surface.
void FramePrintHost::ApplyDisplayMode(int mode)
{
    if (PanelMain* panel = _frame.GetPanelMain())
        panel->ApplyDisplayMode(mode);
}

DrillPanel* FramePrintHost::GetDrillPanel()
{
    return _frame.GetDrillPanel();
}

wxString FramePrintHost::GetDocumentTitle() const
{
    const ProductionSegment* segment = _frame.GetProductionInfo().GetSegment();
    return segment ? segment->GetTitle() : wxString();
}
