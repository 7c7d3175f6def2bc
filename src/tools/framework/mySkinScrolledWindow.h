#pragma once
// A scrolled window of the wizard pages that shows, behind its content, the
// part of the wizard background that lies behind it on the page; the
// scroll position does not move the background. Its labels and skinned
// controls show the same background behind them.

#include "platform/SkinBackdrop.h"

#include <wx/scrolwin.h>

class mySkinScrolledWindow : public wxScrolledWindow, public SkinBackdrop
{
public:
    mySkinScrolledWindow(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxHSCROLL | wxVSCROLL,
                         const wxString& name = "scrolledWindow");

    virtual void OnPaint(wxPaintEvent& event);
    void PaintBackdrop(wxDC& dc, const wxRect& area) override;

private:
    void OnPaintEvent(wxPaintEvent& event) { OnPaint(event); }

    wxDECLARE_EVENT_TABLE();
};
