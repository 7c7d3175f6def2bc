#pragma once
// A scrolled window of the wizard pages that shows, behind its content, the
// part of the wizard background that lies behind it on the page; the
// scroll position does not move the background.

#include <wx/scrolwin.h>

class mySkinScrolledWindow : public wxScrolledWindow
{
public:
    mySkinScrolledWindow(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxHSCROLL | wxVSCROLL,
                         const wxString& name = "scrolledWindow");

    virtual void OnPaint(wxPaintEvent& event);

private:
    void OnPaintEvent(wxPaintEvent& event) { OnPaint(event); }

    wxDECLARE_EVENT_TABLE();
};
