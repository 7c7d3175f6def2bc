#pragma once
// The button beside the timeline strip that zooms it about its middle: the
// left button zooms in, the right button out, six wheel notches at a time.
// The press still goes on so that the button shows it.

#include <wx/bmpbuttn.h>

class PanelTimeline;

class ZoomButton : public wxBitmapButton
{
public:
    static constexpr int kSteps = 6;

    ZoomButton(PanelTimeline* panel, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = 0);

private:
    void OnLeftDown(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void prv_Zoom(wxMouseEvent& event, int steps);

    PanelTimeline* _panel;

    wxDECLARE_EVENT_TABLE();
};
