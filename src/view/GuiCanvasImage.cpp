// The canvas of the printed page, drawn with 2D calls in canvas-image
// pixels: 10 to the foot, x to stage left, y towards the front.
#include "view/Gui.h"

#include "app/GlobalSettings.h"
#include "app/Misc.h"
#include "core/InterfaceLanguage.h"
#include "core/SeamSlot.h"
#include "platform/FontPixelSize.h"
#include "platform/PenLines.h"

#include <wx/dc.h>
#include <wx/intl.h>

#include <cmath>

namespace
{
// The upper and lower hash rows of a football field, pixels below the
// canvas top.
struct HashRows
{
    // Compared with the canvas's field type; a type that has no row here falls back to 600 and
    // 1000 in CreateCanvasImage.
    int type;
    double back;
    double front;
};
const HashRows kHashRows[] = {{417, 600.0, 1000.0}, {418, 533.3, 1066.6}, {420, 600.0, 975.0},
                              {421, 525.0, 1050.0}, {422, 720.0, 1230.0}, {423, 709.0, 893.0}};

// Cuts fractions off towards zero rather than rounding: 62.5 becomes 62 and -0.5 becomes 0.
wxPoint At(double x, double y)
{
    return wxPoint(static_cast<int>(x), static_cast<int>(y));
}

void Line(PenLines& lines, double x1, double y1, double x2, double y2)
{
    lines.Add(At(x1, y1), At(x2, y2));
}

bool ChineseInterface()
{
    return SeamSlot<InterfaceLanguage>::Get().IsChinese();
}
} // namespace

// Paints in layers, each over the last: floor texture, small grid lines, major grid lines with
// labels, football markings, border, then the two words. The canvas itself spans y from md to ch +
// md. Grid lines, labels and words reach beyond it, also to negative coordinates, so the context's
// origin must leave a margin on the left and above.
void Gui::CreateCanvasImage(wxDC& dc, bool pdf)
{
    // Must come first: both fonts are dereferenced below.
    if (!_largeFont)
        prv_MakeFonts();
    const CanvasModel& canvas = _canvas;
    const CanvasColourSet& colours = canvas.GetPrintColours();
    const double mw = canvas.GetMajorDistances().first * 10.0;
    const double md = canvas.GetMajorDistances().second * 10.0;
    // With no minor divisions the gap is 0, which avoids a division by zero.
    const double nw = canvas.GetMinorDivisionsWidth() > 0 ? mw / canvas.GetMinorDivisionsWidth() : 0.0;
    // A canvas size unit is 20 feet, thus 200 pixels: a size of 18 by 8 gives 3600 by 1600.
    const double cw = canvas.GetCanvasSize().x * 200.0;
    const double ch = canvas.GetCanvasSize().y * 200.0;
    const int cx = static_cast<int>(cw / 2.0);
    const int cy = static_cast<int>(ch / 2.0 + md);
    wxPen pen(colours.majorColor.GetWxColour(), 12, wxPENSTYLE_SOLID);
    // Butt caps end a line exactly at its end point; other caps would push wide lines half a pen
    // width further.
    pen.SetCap(wxCAP_BUTT);
    dc.SetPen(pen);

    GlobalSettings* settings = GlobalSettings::GetInstance();
    if (canvas.IsUsingTexture() && settings->GetShowCanvasTextures() && _floorBitmap.IsOk())
    {
        double sx = 1.0, sy = 1.0;
        dc.GetUserScale(&sx, &sy);
        const double bx = cw / _floorBitmap.GetWidth();
        const double by = ch / _floorBitmap.GetHeight();
        // Multiplied into the caller's scale, so the bitmap spans the canvas whatever the zoom:
        // 1800 bitmap pixels on a 3600 canvas give bx = 2. The offset is divided by the same
        // factor because it gets scaled too, and so lands at md.
        dc.SetUserScale(bx * sx, by * sy);
        dc.DrawBitmap(_floorBitmap, 0, static_cast<int>(md / by), false);
        // Without this, everything drawn later would be stretched like the bitmap.
        dc.SetUserScale(sx, sy);
    }

    // The lines of each pen are stroked together, before the pen changes or
    // anything is drawn over them.
    PenLines lines(dc);
    const bool grid = settings->GetCurrentDisplaySettings()->GetShowGrid();
    if (grid)
    {
        CanvasGridIterator& depth = _canvas.GetDepthIterator();
        CanvasGridIterator& width = _canvas.GetWidthIterator();
        // The iterators belong to the canvas and keep their position between calls. One reset
        // serves both the small and the major walk below.
        depth.Reset();
        width.Reset();
        dc.SetBrush(*wxBLACK_BRUSH);
        pen.SetWidth(1);
        pen.SetColour(colours.stepColor.GetWxColour());
        dc.SetPen(pen);
        while (depth.HasNextSmall())
        {
            // As a float, 149.99999999 becomes 150, where At alone would cut it to 149.
            const double y = static_cast<float>(depth.GetNextSmallInImage());
            Line(lines, -mw, y, cw + mw, y);
        }
        while (width.HasNextSmall())
        {
            const double x = static_cast<float>(width.GetNextSmallInImage());
            Line(lines, x, 0.0, x, ch + 2.0 * md);
        }
        lines.Flush();
        pen.SetColour(colours.minorColor.GetWxColour());
        pen.SetWidth(4);
        dc.SetPen(pen);
        while (width.HasNext())
        {
            const double x = width.GetNextInImage();
            Line(lines, x, 0.0, x, ch + 2.0 * md);
            wxString label;
            // On a football field the label stays empty, so the loop only queues the line.
            if (canvas.IsCustom())
                width.GetGridMarkerPruned(label);
            if (label.empty())
                continue;
            lines.Flush();
            dc.SetFont(*_smallFont);
            const wxSize size = dc.GetTextExtent(label);
            const int w = size.x / 2, h = size.y / 2;
            // Half a text height separates the label from the line ends: with a height of 20 it
            // starts 10 pixels below them. The copy at the back is upside down and runs left and
            // up from its anchor, hence x + w and -10.
            srd::misc::DrawRotatedTextAt(dc, label, At(x - w, ch + 2.0 * md + size.y - h), 0.0, pdf);
            srd::misc::DrawRotatedTextAt(dc, label, At(x + w, -(size.y - h)), 180.0, pdf);
        }
        while (depth.HasNext())
        {
            const double y = depth.GetNextInImage();
            Line(lines, -mw, y, cw + mw, y);
            wxString label;
            if (canvas.IsCustom())
                depth.GetGridMarkerPruned(label);
            if (label.empty())
                continue;
            lines.Flush();
            dc.SetFont(*_smallFont);
            const wxSize size = dc.GetTextExtent(label);
            // Side labels stand one minor column beyond the line ends. The right one is turned
            // round, so its anchor is its far end.
            srd::misc::DrawRotatedTextAt(dc, label, At(-size.x - (mw + nw), y - size.y / 2), 0.0, pdf);
            srd::misc::DrawRotatedTextAt(dc, label, At(cw + mw + nw + size.x, y + size.y / 2), 180.0, pdf);
        }
    }

    // Lines queued since the last label still need the minor pen, which changes next.
    lines.Flush();
    if (!canvas.IsCustom())
    {
        pen.SetColour(colours.majorColor.GetWxColour());
        double back = 600.0, front = 1000.0;
        for (const HashRows& rows : kHashRows)
            if (rows.type == canvas.GetFieldType())
            {
                back = rows.back;
                front = rows.front;
            }
        // The rows are measured from the canvas top, which lies at md: with md = 50, type 417 gets
        // 650 and 1050.
        back += md;
        front += md;
        pen.SetWidth(5);
        dc.SetPen(pen);
        const double tick = md / 3.0;
        // Yard lines stand 15 feet apart, starting 30 feet in from either side: a width of 3600
        // gives 21 lines, from 300 to 3300.
        for (double x = 300.0; x <= cw - 300.0; x += 150.0)
        {
            Line(lines, x - 37.5, back, x + 37.5, back);
            Line(lines, x - 37.5, front, x + 37.5, front);
            Line(lines, x, md, x, ch + md);
            // The last yard line has no gap after it, so no ticks follow.
            if (!(x < cw - 300.0))
                continue;
            // Four ticks, one yard (30 pixels) apart, divide the gap. Those on the sidelines point
            // into the field, those on the hash rows away from its middle.
            for (int j = 1; j <= 4; ++j)
            {
                const double xj = x + 30.0 * j;
                Line(lines, xj, md, xj, md + tick);
                Line(lines, xj, ch + md, xj, ch + md - tick);
                Line(lines, xj, back, xj, back - tick);
                Line(lines, xj, front, xj, front + tick);
            }
        }
        lines.Flush();

        // A copy, so that resizing leaves the shared large font as it is.
        wxFont numbers(*_largeFont);
        FontPixelSize::Set(numbers, wxSize(0, pdf ? 110 : 80));
        dc.SetFont(numbers);
        dc.SetTextForeground(colours.fieldNumbersColor.GetWxColour());
        dc.SetTextBackground(wxColour(0, 0, 0, 0));
        // Thirty pixels to the yard, counted from both goal lines: on a width of 3600, 0 falls on
        // 300 and 3300, and 50 on 1800 from either side.
        for (int n = 50; n >= 0; n -= 5)
        {
            const wxString text = wxString::Format("%d", n);
            wxCoord w = 0, h = 0, descent = 0, leading = 0;
            dc.GetTextExtent(text, &w, &h, &descent, &leading);
            // Hides the hash row of the same name. Both number rows keep the tops of their digits
            // towards the middle of the field, 283 pixels from the nearer edge, before the leading
            // is added at the back.
            const double front = ch - 283.0 + md;
            const double backRow = md + leading + 283.0;
            for (const double x : {30.0 * n + 300.0, cw - (30.0 * n + 300.0)})
            {
                srd::misc::DrawTextAt(dc, text, At(x - w / 2, front), pdf);
                srd::misc::DrawRotatedTextAt(dc, text, At(x + w / 2, backRow), 180.0, pdf);
            }
        }

        pen.SetWidth(1);
        dc.SetPen(pen);
        // The cross takes the brush in effect; a new context has none.
        if (!dc.GetBrush().IsOk())
            dc.SetBrush(*wxBLACK_BRUSH);
        // Two slim four-cornered strokes, mirrored top to bottom, cross at the field's centre
        // within 60 by 40 pixels.
        const wxPoint first[4] = {At(cx - 30, cy - 20), At(cx - 17.5, cy - 15), At(cx + 30, cy + 20),
                                  At(cx + 17.5, cy + 15)};
        const wxPoint second[4] = {At(cx - 30, cy + 20), At(cx - 17.5, cy + 15), At(cx + 30, cy - 20),
                                   At(cx + 17.5, cy - 15)};
        dc.DrawPolygon(4, first, 0, 0, wxODDEVEN_RULE);
        dc.DrawPolygon(4, second, 0, 0, wxODDEVEN_RULE);
    }

    // The border keeps the colour in effect.
    pen.SetWidth(canvas.GetOutlineThickness());
    dc.SetPen(pen);
    // A filled rectangle would cover all that is drawn so far.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, static_cast<int>(md), static_cast<int>(cw), static_cast<int>(ch));

    dc.SetTextForeground(colours.majorColor.GetWxColour());
    wxFont words = ChineseInterface() ? wxFont(wxFontInfo(20).FaceName(kChineseFace)) : wxFont(*_smallFont);
    FontPixelSize::Set(words, wxSize(0, canvas.IsCustom() ? 15 : 45));
    dc.SetFont(words);
    dc.SetTextBackground(wxColour(0, 0, 0, 0));
    srd::misc::DrawTextCentred(dc, _("Front"), At(cx, ch + 2.0 * md), pdf);
    const wxString back = _("Back");
    // Raised by its own height, the word stands above the lines, which begin at y = 0.
    srd::misc::DrawTextCentred(dc, back, At(cx, -dc.GetTextExtent(back).y), pdf);
}
