#include "tools/framework/mySkinScrolledWindow.h"

#include "platform/InterfaceBitmaps.h"

#include <wx/dcclient.h>

// clang-format off
wxBEGIN_EVENT_TABLE(mySkinScrolledWindow, wxScrolledWindow)
    EVT_PAINT(mySkinScrolledWindow::OnPaintEvent)
wxEND_EVENT_TABLE()
// clang-format on

mySkinScrolledWindow::mySkinScrolledWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style, const wxString& name)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, style, name);
}

void mySkinScrolledWindow::OnPaint(wxPaintEvent&)
{
    // GTK3 draws only inside the paint handler, so the paint context itself
    // draws the background at minus the window's place on the page.
    wxPaintDC dc(this);
    PaintBackdrop(dc, wxRect(wxPoint(0, 0), GetClientSize()));
}

void mySkinScrolledWindow::PaintBackdrop(wxDC& dc, const wxRect& area)
{
    const wxBitmap& background = InterfaceBitmaps::GetInstance()->GetWizardBackground();
    if (background.IsOk())
    {
        const wxPoint place = GetPosition();
        dc.DrawBitmap(background, -place.x - area.x, -place.y - area.y, false);
    }
}
