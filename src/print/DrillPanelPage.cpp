// The printed page: the set's heading above the field, every shown
// performer's dot and label on it, scaled to whatever the device context
// offers (the screen, a printer page or a PDF page).
#include "print/DrillPanel.h"

#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "view/Gui.h"

#include <wx/dcclient.h>
#include <wx/intl.h>

#include <algorithm>

namespace
{
// Room around the canvas image for the numbers and the side labels, in
// canvas-image pixels (10 to the foot).
constexpr double kImageMargin = 300.0;
// A dot's radius and its label's height in canvas-image pixels.
constexpr int kDotRadius = 14;
constexpr int kLabelHeight = 60;

struct ImageBounds
{
    double left, top, width, height;
};

ImageBounds CanvasImageBounds(const Gui& gui)
{
    const CanvasModel& canvas = gui.GetCanvas();
    const double cw = canvas.GetCanvasSize().x * 200.0;
    const double ch = canvas.GetCanvasSize().y * 200.0;
    const double mw = canvas.GetMajorDistances().first * 10.0;
    const double md = canvas.GetMajorDistances().second * 10.0;
    return {-mw - kImageMargin, -kImageMargin, cw + 2.0 * (mw + kImageMargin), ch + 2.0 * (md + kImageMargin)};
}

wxString PageHeading(int set, int subset)
{
    if (subset <= 0)
        return wxString::Format(_("Set %d"), set);
    return wxString::Format(_("Set %d, subset %d"), set, subset);
}

void DrawPerformers(wxDC& dc, const Gui& gui, int set, int subset)
{
    const std::pair<int, int> centre = gui.GetCanvas().GetCanvasImageCenter();
    wxFont font(wxFontInfo().Family(wxFONTFAMILY_SWISS));
    font.SetPixelSize(wxSize(0, kLabelHeight));
    dc.SetFont(font);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.SetTextForeground(*wxBLACK);
    for (const auto& performer : PerformerListSingleton::GetPerformers())
    {
        if (!performer || !performer->IsShown())
            continue;
        const VECTOR3 p = performer->GetPositionAtSubset(set, subset);
        const wxPoint at(static_cast<int>(p.x * 100.0f) + centre.first, centre.second - static_cast<int>(p.y * 100.0f));
        dc.DrawCircle(at, kDotRadius);
        dc.DrawText(wxString::FromUTF8(performer->GetTag()), at.x + 2 * kDotRadius, at.y - kLabelHeight);
    }
}
} // namespace

void DrillPanel::DrawDrillPage(wxDC& dc)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    Gui* gui = Gui::GetInstance();
    const wxSize page = dc.GetSize();
    if (!gui || page.x <= 0 || page.y <= 0)
        return;

    const int margin = std::max(4, std::min(page.x, page.y) / 25);
    wxFont headingFont(wxFontInfo().Family(wxFONTFAMILY_SWISS).Bold());
    headingFont.SetPixelSize(wxSize(0, std::max(8, margin)));
    dc.SetFont(headingFont);
    dc.SetTextForeground(*wxBLACK);
    const wxString heading = PageHeading(set, subset);
    dc.DrawText(heading, margin, margin / 2);
    const int top = margin / 2 + dc.GetTextExtent(heading).y + margin / 2;

    const ImageBounds bounds = CanvasImageBounds(*gui);
    const double scale = std::min((page.x - 2.0 * margin) / bounds.width, (page.y - top - margin) / bounds.height);
    if (scale <= 0.0)
        return;
    double userX = 1.0, userY = 1.0;
    dc.GetUserScale(&userX, &userY);
    const wxPoint origin = dc.GetDeviceOrigin();
    const double left = margin + (page.x - 2.0 * margin - bounds.width * scale) / 2.0 - bounds.left * scale;
    dc.SetDeviceOrigin(origin.x + static_cast<int>(left * userX),
                       origin.y + static_cast<int>((top - bounds.top * scale) * userY));
    dc.SetUserScale(userX * scale, userY * scale);
    gui->CreateCanvasImage(dc, false);
    DrawPerformers(dc, *gui, set, subset);
    dc.SetUserScale(userX, userY);
    dc.SetDeviceOrigin(origin.x, origin.y);
}

void DrillPanel::CenterPage()
{
    // The page is drawn fitted to the view, so it is always centred.
    SetPageDirty(true);
    Redraw();
}

void DrillPanel::Zoom(int amount)
{
    _zoom = std::clamp(_zoom * (1.0 + amount / 15.0), kMinZoom, kMaxZoom);
    Redraw();
}

void DrillPanel::prv_OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // The page fitted to the view, scaled about the view's centre.
    const wxSize size = dc.GetSize();
    dc.SetDeviceOrigin(static_cast<int>(size.x / 2.0 * (1.0 - _zoom)), static_cast<int>(size.y / 2.0 * (1.0 - _zoom)));
    dc.SetUserScale(_zoom, _zoom);
    DrawDrillPage(dc);
    SetPageDirty(false);
}
