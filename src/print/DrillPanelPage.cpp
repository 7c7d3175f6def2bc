// The drawing of a whole printed page, for the screen, a printer's bitmap and
// a PDF page: the header band, the notes band, the count strip, and the field
// area with the canvas (kept in a picture between repaints on screen), the
// performers, the text boxes and the print arrows.
#include "print/DrillPanel.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "app/Misc.h"
#include "core/Bezier.h"
#include "performers/Group.h"
#include "performers/PerformerList.h"
#include "platform/FontPixelSize.h"
#include "platform/PdfDC.h"
#include "print/DrillPanelGOFunction.h"
#include "print/HighlightTextCtrl.h"
#include "print/TextBoxWrap.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "view/Gui.h"

#include <wx/dcmemory.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>

namespace
{
// Uses an absolute tolerance, so rounding noise in a recomputed scale or origin doesn't discard
// the canvas picture; a NaN never matches.
bool Near(double a, double b)
{
    return std::fabs(a - b) < 1e-06;
}
} // namespace

// Lays the page out for its target, then draws header, notes, count strip, field area and the
// frame over it. The update rectangle goes to DrawGrid alone, which hands it to the performers; a
// null one means no narrowing. DrawGrid changes the device origin and user scale, so both are
// reset after it.
void DrillPanel::DrawDrillPage(wxDC& dc, const wxRect* update)
{
    _printingToPdf = PdfDC::IsPdfDC(dc);
    SetDrillSet(-1);
    const bool screen = !_printing && !_printingToPdf;
    const wxSize client = GetClientSize();
    wxLogDebug("DrillPanel::DrawDrillPage: dc.GetSize()=(%d,%d), GetClientSize()=(%d,%d), _currentDCSize=(%d,%d)",
               dc.GetSize().x, dc.GetSize().y, client.x, client.y, _currentDCSize.x, _currentDCSize.y);
    CalculatePageLayout(screen ? client : dc.GetSize());

    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (screen)
        DrawDesk(dc, _pageWidth);
    // A surface too small for a sheet, or no set to show, stays blank.
    if (!_drillSet || _pageWidth <= 0 || _printableHeight <= 0 || _layout.band <= 0)
        return;

    const wxPoint tl = _layout.topLeft;
    // Holds the right and bottom margin widths, not a corner's position, so it is subtracted from
    // the page width below.
    const wxPoint br = _layout.bottomRight;
    dc.SetDeviceOrigin(tl.x, tl.y);
    double userX = 1.0, userY = 1.0;
    dc.GetUserScale(&userX, &userY);
    const int u = _layout.band;
    const double v = u / 13.6;

    prv_DrawHeader(dc, u);
    if (screen)
        DrawLockIcon(dc, u);
    dc.SetDeviceOrigin(0, 0);
    prv_DrawMeasures(dc, u);
    prv_DrawNotes(dc, u);

    // With a band of 136 pixels v is 10, so the strip starts 890 pixels left of the right margin
    // and 98 below the top margin.
    dc.SetDeviceOrigin(static_cast<int>(_pageWidth - br.x - 89.0 * v), static_cast<int>(u - 3.8 * v + tl.y));
    DrawCountStrip(dc, v, _printingToPdf);

    dc.SetDeviceOrigin(0, 0);
    dc.DestroyClippingRegion();
    const wxRect fieldArea(_fieldAreaOrigin, wxSize(_printableWidth, _printableHeight - 2 * u));
    // Clips while the origin is still zero, so that the rectangle counts in page pixels; canvas,
    // performers and text boxes reaching past the field area can't spill into the bands.
    dc.SetClippingRegion(fieldArea);
    DrawGrid(dc, _printingToPdf, update);
    // These overlays draw with the origin and scale that DrawGrid has left on the DC; objects of
    // another type in the group are passed over.
    if (Group* overlays = _groups.GetGroup("DrillPanel"))
        for (int i = 0; i < _groups.GetGroupSize("DrillPanel"); ++i)
            if (auto* function = dynamic_cast<DrillPanelGOFunction*>(overlays->GetObjectAt(i).get()))
                function->Draw(*this, dc);
    dc.DestroyClippingRegion();
    dc.SetDeviceOrigin(0, 0);
    dc.SetUserScale(userX, userY);

    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    wxPen frame(screen && _pageViewLocked ? *wxRED : *wxBLACK, 1, wxPENSTYLE_SOLID);
    frame.SetCap(wxCAP_BUTT);
    dc.SetPen(frame);
    dc.DrawRectangle(fieldArea);

    DrawNoPerformersNote(dc, v, _printingToPdf);
    dc.SetDeviceOrigin(0, 0);
}

// Draws the notes in the band at the bottom of the printable area. A PDF gets lines wrapped here,
// the printer's bitmap gets the text unwrapped and cut at the margin, and the screen gets an edit
// control moved into place.
void DrillPanel::prv_DrawNotes(wxDC& dc, int u)
{
    _font->SetWeight(wxFONTWEIGHT_NORMAL);
    // A band under 6 pixels would give a font height of zero, so the font then keeps its former
    // size; a band of 120 gives 20.
    if (u / 6 > 0)
        FontPixelSize::Set(*_font, wxSize(0, u / 6));
    dc.SetFont(*_font);
    dc.SetTextForeground(*wxBLACK);
    const Subset* subset = _drillSet->GetSubset(-1);
    const wxString notes = subset ? subset->GetNotes() : wxString();
    const wxPoint tl = _layout.topLeft;
    const int top = _printableHeight + tl.y - u;
    if (_printingToPdf)
    {
        // A cell from the left to the right margin, at most six lines.
        const int lineHeight = std::max(u / 6, 1);
        const WrappedText wrapped = FormatTextBoxString(
            notes, _printableWidth, [&dc](const wxString& text) { return dc.GetTextExtent(text).x; });
        const wxArrayString lines = wxSplit(wrapped.text, '\n', '\0');
        const int y = static_cast<int>(top + 2.0 * _pixelsPerMM);
        for (std::size_t i = 0; i < lines.size() && i < 6; ++i)
            srd::misc::DrawTextAt(dc, lines[i], wxPoint(tl.x, y + static_cast<int>(i) * lineHeight), true);
        return;
    }
    if (_printing)
    {
        dc.SetDeviceOrigin(tl.x, top);
        dc.SetClippingRegion(0, 0, _printableWidth, u + 24);
        dc.DrawText(notes, 0, 5);
        dc.DestroyClippingRegion();
        dc.SetDeviceOrigin(0, 0);
        return;
    }
    // On screen the notes are typed in place; the control keeps the caret
    // while its text is the subset's.
    if (_notesCtrl->GetValue() != notes)
    {
        // ChangeValue sends no text event, so filling the control isn't taken for typing.
        _notesCtrl->ChangeValue(notes);
        _notesCtrl->SetInsertionPointEnd();
    }
    const wxRect place(tl.x, top + 5, _printableWidth, u + 24);
    // Place, font and visibility are touched only on a difference, because this runs with each
    // screen drawing and a changed control can ask for another repaint.
    if (_notesCtrl->GetRect() != place)
        _notesCtrl->SetSize(place);
    if (_notesCtrl->GetFont() != *_font)
        _notesCtrl->SetFont(*_font);
    if (!_notesCtrl->IsShown())
        _notesCtrl->Show();
}

// Works in canvas-image pixels: a page pixel is a canvas pixel times s plus the origin. The canvas
// goes down first, then performers, text boxes and arrows over it.
void DrillPanel::DrawGrid(wxDC& dc, bool pdf, const wxRect* update)
{
    const PageView view = prv_ShownView();
    const std::pair<double, double>& scale = view.GetPrintUserScale();
    const VECTOR2& origin = view.GetPrintOrigin();
    const float s = static_cast<float>(scale.second * _fitScale);
    // Rejects NaN as well as zero and negative scales; s is a divisor in toField.
    if (!(s > 0.0f))
        return;
    const int ox = static_cast<int>(origin.x * _fitScale);
    const int oy = static_cast<int>(origin.y * _fitScale) + (pdf ? 2 : 0);
    const CanvasFrame canvas = CanvasFrame::Of(*_gui);

    // The damaged area in hundredths of field units, grown by half a unit.
    wxRect visible;
    const bool partial = update && !update->IsEmpty() && s != 0.0f;
    if (partial)
    {
        // Runs the page mapping backwards and turns the y axis over. With ox 50, s 0.5 and a
        // centre at 1000, pixel 600 becomes (1100 - 1000) / 100, or field x 1.
        const auto toField = [&](int px, int py) {
            return VECTOR2((((px - ox) / s) - canvas.centre.x) / 100.0f, (((py - oy) / s) - canvas.centre.y) / -100.0f);
        };
        const VECTOR2 a = toField(update->GetLeft(), update->GetTop());
        const VECTOR2 b = toField(update->GetRight(), update->GetBottom());
        // The turned y axis makes the rectangle's top the larger field y, so the corners are
        // sorted first.
        const float minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
        const float minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
        visible = wxRect(static_cast<int>((minX - 0.5f) * 100.0f), static_cast<int>((minY - 0.5f) * 100.0f),
                         static_cast<int>((maxX - minX + 1.0f) * 100.0f), static_cast<int>((maxY - minY + 1.0f) * 100.0f));
    }

    const bool screen = !_printing && !pdf;
    const bool grid = GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->GetShowGrid();
    const wxSize area(_printableWidth, _printableHeight - 2 * _layout.band);
    if (screen && grid)
    {
        // The picture is reused while scale, origin, size and place all match. A change in what
        // the canvas shows alters none of them, so it must clear _canvasCacheValid to be seen.
        const bool usable = _canvasCacheValid && _canvasCache.IsOk() && Near(_cacheUserScale.first, scale.first) &&
                            Near(_cacheUserScale.second, scale.second) && Near(_cacheScale, s) &&
                            Near(_cacheOrigin.x, origin.x) && Near(_cacheOrigin.y, origin.y) && _cacheSize == area &&
                            _cacheFieldAreaOrigin == _fieldAreaOrigin;
        if (!usable)
            RebuildCanvasCache(scale, s, origin, area);
    }
    // The picture is already in page pixels, so it is copied before the canvas scale is set.
    if (screen && grid && _canvasCacheValid)
    {
        wxLogDebug("deviceOriginX: %d, deviceOriginY: %d", _fieldAreaOrigin.x, _fieldAreaOrigin.y);
        wxLogDebug("gridViewAreaTopLeft: %d, %d", _fieldAreaOrigin.x, _fieldAreaOrigin.y);
        dc.SetDeviceOrigin(0, 0);
        dc.DrawBitmap(_canvasCache, _fieldAreaOrigin.x, _fieldAreaOrigin.y, false);
    }
    dc.SetDeviceOrigin(ox, oy);
    dc.SetUserScale(s, s);
    // A PDF always shows the canvas; the screen's comes from its picture
    // when it has one.
    if (pdf || (grid && !(screen && _canvasCacheValid)))
        _gui->CreateCanvasImage(dc, pdf);

    // Performers off the field (a front ensemble, a drum major) are drawn
    // where they stand; those waiting in the bull pen are left out.
    _pls->SetCanvasImageCentre(canvas.centre);
    _pls->DrawAllPerformersOnDC(dc, pdf, -1, -1, partial ? &visible : nullptr, dc.GetGraphicsContext(), !screen);
    DrawTextBoxes(dc, pdf);
    DrawPrintArrows(dc);
}

void DrillPanel::RebuildCanvasCache(const std::pair<double, double>& scale, float s, const VECTOR2& origin,
                                    const wxSize& area)
{
    // An empty or very large area gets no bitmap, and clearing the flag sends DrawGrid to direct
    // drawing.
    if (area.x > 10000 || area.y > 10000 || area.x <= 0 || area.y <= 0)
    {
        _canvasCacheValid = false;
        return;
    }
    _canvasCache = wxBitmap(area.x, area.y);
    {
        wxMemoryDC dc(_canvasCache);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetClippingRegion(0, 0, area.x, area.y);
        // Shifts the canvas so that the bitmap's corner is the field area's: an origin at 300 with
        // the area at 40 becomes 260.
        dc.SetDeviceOrigin(static_cast<int>(origin.x * _fitScale - _fieldAreaOrigin.x),
                           static_cast<int>(origin.y * _fitScale - _fieldAreaOrigin.y));
        dc.SetUserScale(s, s);
        _gui->CreateCanvasImage(dc, false);
        dc.DestroyClippingRegion();
        dc.SelectObject(wxNullBitmap);
    }
    _cacheUserScale = scale;
    _cacheOrigin = origin;
    _cacheScale = s;
    _cacheSize = area;
    _cacheFieldAreaOrigin = _fieldAreaOrigin;
    _canvasCacheValid = true;
}

// Works in canvas-image pixels, so it relies on the origin and scale set by DrawGrid. The shaft is
// a straight line between the curve's ends, whatever its bend.
void DrillPanel::DrawPrintArrows(wxDC& dc)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    if (sets.GetNumberOfSets() == 0)
        return;
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxBLACK_BRUSH);
    for (const boost::shared_ptr<Bezier>& arrow : sets.GetDrillSetAt(-1)->GetPrintArrows())
    {
        if (!arrow)
            continue;
        const VECTOR3 from = FieldToCanvasImage(arrow->GetPointAt(0.0f));
        const VECTOR3 to = FieldToCanvasImage(arrow->GetPointAt(1.0f));
        const wxPoint a(static_cast<int>(from.x), static_cast<int>(from.y));
        const wxPoint b(static_cast<int>(to.x), static_cast<int>(to.y));
        dc.DrawLine(a, b);
        const float angle = -arrow->GetAngleAt(0.99f);
        wxPoint head[3];
        const VECTOR2 corners[3] = {VECTOR2(0.0f, 10.0f), VECTOR2(20.0f, -10.0f), VECTOR2(-20.0f, -10.0f)};
        for (int i = 0; i < 3; ++i)
        {
            const VECTOR2 turned = Vector2Rotate(corners[i], angle);
            head[i] = wxPoint(static_cast<int>(turned.x), static_cast<int>(turned.y));
        }
        // The corners lie around zero and the offset moves them to the end point: unturned, with b
        // at (100, 200), they land on (100, 210), (120, 190) and (80, 190).
        dc.DrawPolygon(3, head, b.x, b.y, wxODDEVEN_RULE);
        dc.DrawCircle(a, 10);
    }
}
