#include "frame/timeline/ZoomButton.h"

#include "frame/timeline/PanelTimeline.h"
#include "frame/timeline/Timeline.h"

wxBEGIN_EVENT_TABLE(ZoomButton, wxBitmapButton)
    EVT_LEFT_DOWN(ZoomButton::OnLeftDown)
    EVT_LEFT_DCLICK(ZoomButton::OnLeftDown)
    EVT_RIGHT_DOWN(ZoomButton::OnRightDown)
    EVT_RIGHT_DCLICK(ZoomButton::OnRightDown)
wxEND_EVENT_TABLE()

ZoomButton::ZoomButton(PanelTimeline* panel, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxBitmapButton(panel, id, wxBitmap(), pos, size, style, wxDefaultValidator, "button"), _panel(panel)
{
}

void ZoomButton::OnLeftDown(wxMouseEvent& event)
{
    prv_Zoom(event, kSteps);
}

void ZoomButton::OnRightDown(wxMouseEvent& event)
{
    prv_Zoom(event, -kSteps);
}

// About the middle of the strip (its own x, not the pane's, which holds the
// buttons too); Ctrl alone doubles the step.
void ZoomButton::prv_Zoom(wxMouseEvent& event, int steps)
{
    _panel->GetInput().ZoomBy(static_cast<float>(steps), event.GetModifiers() == wxMOD_CONTROL,
                              _panel->GetModel().GetHalfWidth());
    _panel->Repaint(false, true);
    event.Skip();
}
