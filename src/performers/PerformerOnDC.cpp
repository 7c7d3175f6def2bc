// Drawing one performer on a device context: the marker image at its dot,
// the highlight of a selected performer, and the label with its leader line,
// for printed pages, PDF and the page view.
#include "performers/Performer.h"


#include "app/GlobalSettings.h"
#include "app/Misc.h"
#include "equipment/PropBase.h"
#include "performers/PerformerList.h"
#include "performers/PerformerMarker.h"
#include "platform/PdfDC.h"
#include "core/SeamSlot.h"
#include "core/ViewServices.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/log.h>

namespace
{
// Markers taller than this are signs that stand above their dot.
constexpr int kTallMarker = 64;
constexpr int kTallMarkerShift = 16;
// A PDF places the marker picture one pixel up and to the left of where a
// screen or printer puts it.
constexpr int kPdfMarkerShift = -1;

// The leaders' colour, looked up by its name once: the lookup parses the
// name, and a page draws a leader for every performer.
const wxColour& LeaderColour()
{
    static const wxColour colour("DARK GREY");
    return colour;
}
} // namespace

wxPoint Performer::GetPixelPosition() const
{
    const wxPoint centre = PerformerListSingleton::GetInstance()->GetCanvasImageCentre();
    const VECTOR3 p = GetPosition();
    return wxPoint(static_cast<int>(p.x * 100.0f) + centre.x, static_cast<int>(p.y * -100.0f) + centre.y);
}

wxRect Performer::GetMarkerRectOnDC(const wxPoint& dot, const wxSize& bitmap)
{
    const int w = bitmap.GetWidth();
    const int h = bitmap.GetHeight();
    return wxRect(dot.x - w / 4, dot.y - h / 4 + (h > kTallMarker ? kTallMarkerShift : 0), w / 2, h / 2);
}

void Performer::DrawOnDC(wxDC& dc, int set, int subset, bool printing, bool isPdf, wxMemoryDC* memory,
                         wxGraphicsContext* gc)
{
    if (_hasProp)
    {
        DrawPropOnDC(dc, set, subset, printing);
        return;
    }
    const wxPoint at = GetPixelPosition();
    if (IsSelected() && !printing)
        SeamSlot<ViewServices>::Get().DrawSelectionBitmap(dc, at);

    wxBitmap bitmap = _markerBitmap;
    if (GlobalSettings::GetInstance()->GetColorAllPerformers())
    {
        const PerformerMarker* marker = SeamSlot<ViewServices>::Get().GetPerformerMarker(_marker);
        if (!marker)
        {
            wxLogError(isPdf ? "Performer::Draw(dc) failed. Marker does not exist!"
                             : "Performer::Draw(dc) failed.  Marker does not exist!");
            return;
        }
        bitmap = marker->GetBitmap();
    }
    if (bitmap.IsOk())
    {
        const int w = bitmap.GetWidth();
        const int h = bitmap.GetHeight();
        const wxRect target = GetMarkerRectOnDC(at, bitmap.GetSize());
        const wxPoint topLeft = target.GetTopLeft();
        if (PdfDC* pdf = PdfDC::Of(dc))
            pdf->DrawPicture(bitmap, wxRect(topLeft + wxPoint(kPdfMarkerShift, kPdfMarkerShift), target.GetSize()));
        else if (gc)
            gc->DrawBitmap(bitmap, topLeft.x, topLeft.y, target.width, target.height);
        else if (printing)
        {
            // Printer device contexts scale bitmaps themselves; a stretch
            // blit would lose the mask.
            const wxPoint origin = dc.GetDeviceOrigin();
            double sx = 1.0, sy = 1.0;
            dc.GetUserScale(&sx, &sy);
            dc.SetDeviceOrigin(dc.LogicalToDeviceX(topLeft.x), dc.LogicalToDeviceY(topLeft.y));
            dc.SetUserScale(sx / 2.0, sy / 2.0);
            dc.DrawBitmap(bitmap, 0, 0, true);
            dc.SetUserScale(sx, sy);
            dc.SetDeviceOrigin(origin.x, origin.y);
        }
        else
        {
            wxMemoryDC scratch;
            wxMemoryDC& source = memory ? *memory : scratch;
            source.SelectObjectAsSource(bitmap);
            dc.StretchBlit(topLeft.x, topLeft.y, target.width, target.height, &source, 0, 0, w, h, wxCOPY, true);
            source.SelectObject(wxNullBitmap);
        }
    }
    // Set only when it changes: a graphics context's device context makes a
    // new pen at every setting, and the performers draw their leaders alike.
    const wxPen leader(LeaderColour(), 1);
    if (dc.GetPen() != leader)
        dc.SetPen(leader);
    DrawLabelOnDC(dc, set, subset, at.x, at.y, isPdf);
}

void Performer::DrawLabelOnDC(wxDC& dc, int set, int subset, int x, int y, bool isPdf)
{
    const wxString text = wxString::FromUTF8(_tag.c_str());
    wxCoord tw = 0, th = 0;
    dc.GetTextExtent(text, &tw, &th);
    const VECTOR2 o = GetLabelOffset(set, subset);
    dc.SetTextBackground(wxColour(0, 0, 0, 0));
    srd::misc::DrawTextAt(dc, text, wxPoint(static_cast<int>(x - (tw / 2 + o.x)), static_cast<int>(y + (o.y - th / 2))),
                          isPdf);
    dc.DrawLine(wxPoint(x, y), wxPoint(static_cast<int>(x - 0.85f * o.x), static_cast<int>(y + 0.85f * o.y)));
}

void Performer::DrawPropOnDC(wxDC& dc, int set, int subset, bool printing)
{
    if (!_prop)
        return;
    const wxPoint at = GetPixelPosition();
    _prop->Draw2D(dc, printing, IsSelected(), _upperBodyAngle, at);
    DrawLabelOnDC(dc, set, subset, at.x, at.y, PdfDC::IsPdfDC(dc));
}
