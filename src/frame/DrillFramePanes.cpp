// Showing and hiding the frame's docked panes from the field view's edges.
#include "frame/DrillFrame.h"

#include <wx/aui/framemanager.h>

namespace
{
void Flip(wxAuiManager& manager, const char* name)
{
    wxAuiPaneInfo& pane = manager.GetPane(name);
    if (pane.IsOk())
        pane.Show(!pane.IsShown());
}
} // namespace

void DrillFrame::TogglePanes(int which)
{
    switch (which)
    {
    case 16:
        Flip(_auiManager, "LeftPanelContainer");
        break;
    case 64:
        Flip(_auiManager, "tb");
        Flip(_auiManager, "tbt");
        break;
    case 128:
        Flip(_auiManager, "PanelTimeline");
        break;
    case 240:
    {
        const wxAuiPaneInfo& timeline = _auiManager.GetPane("PanelTimeline");
        const bool show = !(timeline.IsOk() && timeline.IsShown());
        for (const char* name : {"PanelTimeline", "tb", "tbt", "LeftPanelContainer"})
        {
            wxAuiPaneInfo& pane = _auiManager.GetPane(name);
            if (pane.IsOk())
                pane.Show(show);
        }
        break;
    }
    default:
        break;
    }
    _auiManager.Update();
    Layout();
}
