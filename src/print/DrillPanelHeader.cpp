// The header band of a printed page: the logo, the show, production, writer
// and print date, the measures and rehearsal mark of the page, and the count
// strip; and the two notes a page can carry instead ("This page will not
// print", no visible performers).
#include "print/DrillPanel.h"

#include "app/Misc.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "platform/FontPixelSize.h"
#include "print/CountStripLayout.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionInfoSource.h"
#include "sets/ProductionSegment.h"

#include "core/SeamSlot.h"

#include <wx/datetime.h>
#include <wx/intl.h>

namespace
{
// The logo's place and size in device pixels, plus the factor that scales the bitmap to that size.
// The defaults stand for no logo: no width, and a scale of 1.
struct LogoPlace
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double scale = 1.0;
};

// Fits the logo to three quarters of u in height, keeps its proportions and sets it against the
// right edge of the printable width. With u = 100, a 300 x 150 bitmap, a printable width of 1000
// and topLeft.x = 20, the height is 75, the scale 0.5, the width 150 and x = 1000 - 150 + 20 =
// 870. Without a usable bitmap the width is 0 but the height is still 75, so prv_DrawMeasures can
// place its caption all the same.
LogoPlace PlaceLogo(const wxBitmap& logo, int u, int printableWidth, const wxPoint& topLeft)
{
    LogoPlace place;
    place.height = static_cast<int>(static_cast<float>(u) * 0.75f);
    if (logo.IsOk() && logo.GetHeight() > 0)
    {
        place.scale = static_cast<float>(place.height) / logo.GetHeight();
        place.width = static_cast<int>(logo.GetWidth() * place.scale);
    }
    place.x = printableWidth - place.width + topLeft.x;
    place.y = topLeft.y;
    return place;
}

// Draws the text centred on x, its top at y.
void DrawCentredOn(wxDC& dc, const wxString& text, int x, int y, bool pdf)
{
    srd::misc::DrawTextAt(dc, text, wxPoint(x - dc.GetTextExtent(text).x / 2, y), pdf);
}
} // namespace

// Draws the logo first, then four lines of text from the top left downwards. It leaves its last
// font size and normal weight in the shared _font, so later drawing has to set its own.
void DrillPanel::prv_DrawHeader(wxDC& dc, int u)
{
    prv_ReadImages();
    const wxPoint tl = _layout.topLeft;
    const LogoPlace logo = PlaceLogo(_logoBitmap, u, _printableWidth, tl);
    if (_logoBitmap.IsOk() && logo.width > 0)
    {
        // Origin and scale are moved so that the bitmap can be drawn at (0, 0) and comes out at
        // the logo's place and size. Both must be put back before the text, which is positioned
        // from the top left at scale 1.
        dc.SetDeviceOrigin(logo.x, logo.y);
        dc.SetUserScale(logo.scale, logo.scale);
        dc.DrawBitmap(_logoBitmap, 0, 0, false);
        dc.SetUserScale(1.0, 1.0);
        dc.SetDeviceOrigin(tl.x, tl.y);
    }

    const ProductionInfo* info = SeamSlot<ProductionInfoSource>::Get().GetProductionInfo();
    const ProductionSegment* production = info ? info->GetSegment(-1) : nullptr;
    // 88 mm in pixels, the width at which the name, title and writer are cut off with "...".
    const int w88 = static_cast<int>(static_cast<float>(_pixelsPerMM * 88.0));
    const bool pdf = _printingToPdf;
    _font->SetWeight(wxFONTWEIGHT_NORMAL);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetTextForeground(*wxBLACK);
    // For a u below 4 the division gives 0, which is no usable pixel size, so the font keeps the
    // size it had.
    if (u / 4 > 0)
        FontPixelSize::Set(*_font, wxSize(0, u / 4));
    AdjustFontForPdf();
    dc.SetFont(*_font);
    // The lines step down by fractions of u. With u = 120 the name is at y = 0, the title at 34,
    // the writer at 34 + 40 = 74 and the date at 74 + 24 = 98. The steps are taken even when a
    // text is absent, so the other lines stay where they are.
    wxPoint p(0, 0);
    if (info)
        srd::misc::DrawTextAt(dc, srd::misc::FitTextToWidth(dc, info->GetName(), w88, "..."), p, pdf);
    p.y = static_cast<int>(p.y + u / 3.5);
    if (production)
        srd::misc::DrawTextAt(dc, srd::misc::FitTextToWidth(dc, production->GetTitle(), w88, "..."), p, pdf);
    if (u / 6 > 0)
        FontPixelSize::Set(*_font, wxSize(0, u / 6));
    AdjustFontForPdf();
    dc.SetFont(*_font);
    p.y += u / 3;
    if (production)
        srd::misc::DrawTextAt(dc, srd::misc::FitTextToWidth(dc, production->GetWriter(), w88, "..."), p, pdf);
    p.y += u / 5;
    // The date is the moment of drawing, so an on-screen page shows today's date as well.
    srd::misc::DrawTextAt(dc, wxString(_("Printed on: ")) + wxDateTime::Now().Format("%Y.%m.%d"), p, pdf);
}

// Builds one bold caption from the measures and the rehearsal mark of the current subset, and
// draws nothing when there is neither.
void DrillPanel::prv_DrawMeasures(wxDC& dc, int u)
{
    prv_ReadImages();
    if (u / 6 >= 1)
        FontPixelSize::Set(*_font, wxSize(0, u / 6));
    AdjustFontForPdf();
    _font->SetWeight(wxFONTWEIGHT_BOLD);
    dc.SetFont(*_font);
    int subset = 0;
    const int set = _dls->GetCurrentSet(&subset);
    wxString caption;
    const wxString measures = _dls->GetMusicalMeasures(set, subset);
    if (!measures.empty())
        caption = wxString(_("mm. ")) + measures;
    if (_dls->HasRehearsalMark(set, subset))
        caption += " " + _dls->GetRehearsalMarkLabel(set, subset);
    if (caption.empty())
        return;
    // The font must already be set on the DC here, since both the fitting to 69 mm and the height
    // below are measured with it.
    caption = srd::misc::FitTextToWidth(dc, caption, static_cast<int>(static_cast<float>(_pixelsPerMM * 69.0)), "...");
    const double h = dc.GetTextExtent(caption).y;
    const LogoPlace logo = PlaceLogo(_logoBitmap, u, _printableWidth, _layout.topLeft);
    const double below = logo.y + logo.height;
    const double x = logo.x + logo.width * 0.38;
    // Puts the bottom of the text halfway between the logo's lower edge and the top of the field
    // area. With the logo ending at 75, the field area starting at 135 and a text height of 20,
    // the midpoint is 105 and y = 85.
    const double y = (_fieldAreaOrigin.y - below) / 2.0 + below - h;
    DrawCentredOn(dc, caption, static_cast<int>(x), static_cast<int>(y), _printingToPdf);
}

// Draws the strip around y = 0 of the DC's current origin, with v as the unit for every size;
// negative y lies above the line. CountStripLayout decides what appears and at which x, and this
// method only turns that into lines, dots and text.
void DrillPanel::DrawCountStrip(wxDC& dc, double v, bool pdf)
{
    int subset = 0;
    const int set = _dls->GetCurrentSet(&subset);
    const CountStripLayout strip = CountStripLayout::Compute(CountStripDrill::Of(*_dls, set, subset), v, _pixelsPerMM);
    if (strip.notPrinted)
    {
        // Size and weight are saved because _font is shared by the view's drawings, and they are
        // restored before the early return.
        const wxSize size = FontPixelSize::Get(*_font);
        const wxFontWeight weight = _font->GetWeight();
        if (static_cast<int>(v * 5.0) > 0)
            FontPixelSize::Set(*_font, wxSize(0, static_cast<int>(v * 5.0)));
        _font->SetWeight(wxFONTWEIGHT_BOLD);
        dc.SetTextForeground(wxColour(255, 0, 0));
        const wxColour background = dc.GetTextBackground();
        dc.SetTextBackground(wxColour(240, 240, 240));
        dc.SetFont(*_font);
        srd::misc::DrawTextAt(dc, _("This page will not print"),
                              wxPoint(static_cast<int>(v * -20.0), static_cast<int>(v * -2.0)), pdf);
        _font->SetWeight(weight);
        FontPixelSize::Set(*_font, size);
        dc.SetFont(*_font);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.SetTextBackground(background);
        return;
    }

    dc.SetPen(wxPen(*wxBLACK, static_cast<int>(v / 3.0)));
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.SetTextForeground(*wxBLACK);
    if (static_cast<int>(v * 2.0) > 0)
        FontPixelSize::Set(*_font, wxSize(0, static_cast<int>(v * 2.0)));
    AdjustFontForPdf();
    _font->SetWeight(wxFONTWEIGHT_NORMAL);
    dc.SetFont(*_font);

    // Set and subset ticks cross the line, while count ticks only rise from it. With v = 10 the
    // former run from 10 to -30 and the latter from 0 to -10.
    const int tickBottom = static_cast<int>(v);
    const int tickTop = static_cast<int>(v * -3.0);
    for (int x : strip.setTicks)
        dc.DrawLine(x, tickBottom, x, tickTop);
    for (int x : strip.subsetTicks)
        dc.DrawLine(x, tickBottom, x, tickTop);
    const int r = static_cast<int>(static_cast<float>(v * 0.5));
    for (const CountStripLayout::CountMark& mark : strip.marks)
        switch (mark.kind)
        {
        case CountStripLayout::Mark::Tick:
            dc.DrawLine(mark.x, 0, mark.x, static_cast<int>(v * -1.0));
            break;
        case CountStripLayout::Mark::Dot:
            dc.DrawCircle(mark.x, 0, r);
            break;
        case CountStripLayout::Mark::DoubleDot:
            dc.DrawCircle(mark.x, 0, r);
            // The second dot goes halfway between dotX and the mark: for dotX = 80 and x = 100 it
            // is at 90.
            dc.DrawCircle((mark.dotX + mark.x) / 2, 0, r);
            break;
        }

    for (const CountStripLayout::Label& label : strip.labels)
    {
        const wxString text = label.subset == 0
                                  ? wxString(_("Set ")) + _dls->GetSetLabel(label.set, 0)
                                  : _dls->GetSetLabel(label.set, 0) + _dls->GetSubsetLabel(label.set, label.subset, false);
        // Saved for each label so that the current one's bold type, twice as high, does not carry
        // over to the next label or to the count captions measured later.
        const wxSize size = FontPixelSize::Get(*_font);
        const wxFontWeight weight = _font->GetWeight();
        if (label.current)
        {
            if (static_cast<int>(v * 4.0) > 0)
            {
                FontPixelSize::Set(*_font, wxSize(0, static_cast<int>(v * 4.0)));
                AdjustFontForPdf();
            }
            _font->SetWeight(wxFONTWEIGHT_BOLD);
            dc.SetFont(*_font);
        }
        DrawCentredOn(dc, text, label.x, static_cast<int>(label.top), pdf);
        _font->SetWeight(weight);
        FontPixelSize::Set(*_font, size);
        // The DC keeps the font it was last given, so restoring _font takes effect only once it is
        // set again.
        dc.SetFont(*_font);
    }

    if (strip.hasMarker)
    {
        // A filled triangle standing on the line, given relative to markerX. With v = 10 it is 30
        // wide and its tip is 20 above the line.
        const wxPoint marker[3] = {wxPoint(static_cast<int>(v * -1.5), 0), wxPoint(0, static_cast<int>(v * -2.0)),
                                   wxPoint(static_cast<int>(v * 1.5), 0)};
        dc.DrawPolygon(3, marker, strip.markerX, 0, wxODDEVEN_RULE);
    }

    for (const CountStripLayout::Caption& caption : strip.captions)
    {
        const wxString text = wxString::Format("%d", caption.counts) + _("cts");
        const wxSize extent = dc.GetTextExtent(text);
        // The text is centred in its stretch, with a line on either side that stops v short of the
        // text and of the stretch's end. For 100 to 200, a text width of 40 and v = 10, the text
        // starts at 130 and the lines run from 110 to 120 and from 190 to 180. Captions of a set
        // go below the strip, the others above it.
        const int middle = caption.start + (caption.end - caption.start) / 2;
        const int left = middle - extent.x / 2;
        const int y = caption.ofSet ? extent.y : static_cast<int>(v * -2.0);
        if (caption.ofSet)
            srd::misc::DrawTextAt(dc, text, wxPoint(left, static_cast<int>(v * 1.5)), pdf);
        else
            DrawCentredOn(dc, text, middle, static_cast<int>(v * -4.0), pdf);
        dc.DrawLine(static_cast<int>(caption.start + v), y, static_cast<int>(left - v), y);
        dc.DrawLine(static_cast<int>(caption.end - v), y, static_cast<int>(left + v + extent.x), y);
    }
}

void DrillPanel::DrawNoPerformersNote(wxDC& dc, double v, bool pdf)
{
    // Origin and scale are reset before any return, so the DC is back in plain page pixels even
    // when no note is drawn.
    dc.SetDeviceOrigin(0, 0);
    dc.SetUserScale(1.0, 1.0);
    if (_printing)
        return;
    int subset = 0;
    const int set = _dls->GetCurrentSet(&subset);
    // One shown performer with this subset is enough to suppress the note.
    for (const auto& performer : PerformerListSingleton::GetPerformers())
        if (performer && performer->IsShown() && performer->HasSubset(set, subset))
            return;
    if (static_cast<int>(v * 5.0) > 0)
        FontPixelSize::Set(*_font, wxSize(0, static_cast<int>(v * 5.0)));
    const wxFontWeight weight = _font->GetWeight();
    _font->SetWeight(wxFONTWEIGHT_BOLD);
    dc.SetTextForeground(wxColour(255, 0, 0));
    const wxColour background = dc.GetTextBackground();
    // The text background is painted only in solid mode; transparent mode is set again afterwards
    // so that later text does not get a box behind it.
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    dc.SetTextBackground(*wxWHITE);
    dc.SetFont(*_font);
    srd::misc::DrawTextAt(dc, _("Note: No visible performers currently attached to this subset"),
                          wxPoint(static_cast<int>(v * 10.0), static_cast<int>(v * 50.0)), pdf);
    _font->SetWeight(weight);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextBackground(background);
}
