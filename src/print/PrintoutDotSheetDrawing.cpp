// One page of the dot sheets: per sheet three header lines (production and
// performer, program and print date, column headers), then a row per set or
// subset with its label, the performer's position, the rehearsal mark, the
// measures, the counts in and out and the step size. A row where the
// performer stands where the row before left him is grey, every other row
// is shaded. PDF text stands on its baseline: into a PDF every line lies one
// font size lower, and the shading starts nearer above it.
#include "print/PrintoutDotSheet.h"

#include "app/GlobalSettings.h"
#include "app/Misc.h"
#include "core/SeamSlot.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "platform/FontPixelSize.h"
#include "platform/PdfDC.h"
#include "print/DotSheetColumns.h"
#include "print/DotSheetRows.h"
#include "print/PageSetupSource.h"
#include "print/StepSizeText.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionInfoSource.h"
#include "sets/ProductionSegment.h"
#include "view/Gui.h"

#include <wx/datetime.h>
#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace
{
// Text colour for a repeated position and for the note that the performer doesn't stop; the
// all-black setting turns it off.
const wxColour kRepeatedGrey(110, 110, 110);

// The headers of the two position columns.
std::pair<wxString, wxString> PositionHeaders(const GlobalSettings& settings, int format)
{
    if (!settings.GetDotfolioFormat())
        return {_("Left-Right"), _("Front-Back")};
    // Any format value above 1 takes the short labels even when the short-names setting is off;
    // the row options in DrawDotSheet follow the same rule, so headers and rows match.
    const bool shortForm = settings.GetShortGridNames() || format > 1;
    const auto label = [&](int index) { return settings.GetDirectionLabel(index, shortForm); };
    return {label(GlobalSettings::kLabelStageLeft) + "-" + label(GlobalSettings::kLabelStageRight),
            label(GlobalSettings::kLabelFrontHash) + "-" + label(GlobalSettings::kLabelBackHash)};
}

wxString ProductionTitle()
{
    // Without production info or a segment the title is empty, and the header line simply has
    // nothing at its right end.
    const ProductionInfo* info = SeamSlot<ProductionInfoSource>::Get().GetProductionInfo();
    const ProductionSegment* production = info ? info->GetSegment(-1) : nullptr;
    return production ? production->GetTitle() : wxString();
}
} // namespace

void PrintoutDotSheet::DrawCentredText(wxDC& dc, const wxString& text, int x, int y)
{
    // Here x is the middle of the text: 40 wide at x 100 starts at 80.
    dc.DrawText(text, x - dc.GetTextExtent(text).x / 2, y);
}

void PrintoutDotSheet::DrawStepSizeText(wxDC& dc, const wxString& text, int x, int y)
{
    // The DC's font is kept and put back at the end, since the rest of this row and the rows after
    // it are drawn with whatever font the DC holds.
    const wxFont kept = dc.GetFont();
    if (!GlobalSettings::GetInstance()->GetExpressiveStepSize())
    {
        DrawCentredText(dc, text, x, y);
        return;
    }
    const StepSizeLook look = ClassifyStepSizeText(text);
    if (look != StepSizeLook::Plain)
    {
        wxFont font = kept;
        const int height = FontPixelSize::Get(kept).y;
        font.SetWeight(look == StepSizeLook::Small ? wxFONTWEIGHT_LIGHT : wxFONTWEIGHT_BOLD);
        // The height is cut to whole pixels: from 11, a small step gets 9 (9.35) and a large one
        // 12 (12.65).
        FontPixelSize::Set(font, wxSize(0, static_cast<int>(height * (look == StepSizeLook::Small ? 0.85 : 1.15))));
        dc.SetFont(font);
    }
    DrawCentredText(dc, text, x, y);
    dc.SetFont(kept);
}

// Scales the DC so that the page's rows fit the target, then draws the page's sheets one after
// another. The running y and the quadrant carry over from sheet to sheet and decide where the next
// one starts. GetPageInfo must have built the table first.
void PrintoutDotSheet::DrawDotSheet(wxDC& dc, int page, int width)
{
    const bool pdf = PdfDC::IsPdfDC(dc);
    // The PDF page draws fonts at the screen's size: the sheet's font is
    // the same on every target, so the texts keep within their columns.
    const int f = _fontSize;
    // The font is shared between calls, and the empty-page branch below leaves it at double
    // height, so each drawing starts by setting it again.
    SetFontHeight(f, 1.0f);
    dc.SetTextBackground(wxColour(0, 0, 0, 0));
    GlobalSettings& settings = *GlobalSettings::GetInstance();
    const int format = settings.GetDotSheetFormat();
    const int rows = GetRowsPerPage(f);
    // The pitch from line to line, also the height of a shaded row: font size 11 gives 17.
    const int h = f + 6;

    const PaperSetup paper = CurrentPortraitPaper();
    const wxSize target = dc.GetSize();
    const int w = width < 1 ? target.x : width;
    if (w <= 0 || target.y <= 0 || paper.width <= 0.0)
        return;
    // Target pixels per unit of paper width: 420 pixels across a paper 210 wide give 2, so a left
    // margin of 10 moves the device origin by 20.
    const double s = w / paper.width;
    dc.SetDeviceOrigin(static_cast<int>(paper.left * s), static_cast<int>(paper.top * s));
    const double u = (target.y - paper.bottom * s) / (h * rows);
    // Written as a negated comparison, the test turns away NaN as well as zero and negative
    // scales.
    if (!(u > 0.0))
        return;
    dc.SetUserScale(u, u);
    // From here on lengths are in scaled units, hence the division by u: 420 pixels less margins
    // of 40 leave 380, which at u 0.5 is a page width of 760.
    const double pageWidth = (w - (paper.left + paper.right) * s) / u;
    const double pageHeight = (target.y - (paper.top + paper.bottom) * s) / u;

    // An empty table still reports one page, so page 1 can arrive here with nothing to index.
    if (_pages.empty() || page < 1 || page > static_cast<int>(_pages.size()))
    {
        SetFontHeight(f, 2.0f);
        dc.SetFont(*_font);
        DrawCentredText(dc, _("No dots to display"), static_cast<int>(pageWidth / 2), target.y / 2);
        return;
    }

    const bool halves = format == DotSheetRequest::kHalves || format == DotSheetRequest::kQuarters;
    const double sheetWidth = halves ? pageWidth / 2.0 : pageWidth;
    // Quadrants 0 and 1 are the upper left and right, 2 and 3 the lower left and right. Halves use
    // only 0 and 1, and the remaining formats stay at 0.
    int quadrant = 0;
    VECTOR3 previous(0.0f, 0.0f, 0.0f);
    int y = 0;
    const int lowered = pdf ? f : 0;
    dc.SetFont(*_font);
    // Fill for the shaded rows, without an outline. It is set once, as nothing in the loop changes
    // the brush or the pen.
    dc.SetBrush(wxBrush(wxColour(220, 220, 220)));
    dc.SetPen(*wxTRANSPARENT_PEN);

    const bool allBlack = settings.GetAllTextBlack();
    DotSheetRowOptions rowOptions;
    rowOptions.shortNames = settings.GetShortGridNames() || format > 1;
    rowOptions.mergeHalts = settings.GetMergeSubsetHalts();
    const DotSheetColumns columns = DotSheetColumns::For(settings.GetShowRehearsalMark(), settings.GetShowMeasures(),
                                                         settings.GetShowCountsOut(), settings.GetShowStepSize());
    // Column positions are fractions of the sheet width, so the same columns serve full, half and
    // quarter sheets: 0.5 on a sheet 400 wide is 200. Passing true is for text drawn from its left
    // edge, false for text centred on the column.
    const auto at = [&](int key, bool leftEdge) {
        return static_cast<int>(sheetWidth * columns.GetPosition(key, leftEdge));
    };
    // The room a column has, from its share of the total: width 1 of 8 on a sheet 400 wide is 50.
    // Rehearsal marks and measures are cut to it so they don't run into the next column.
    const auto fitted = [&](int key) { return static_cast<int>(sheetWidth * columns.GetWidth(key) / columns.GetTotal()); };
    const std::pair<wxString, wxString> positionHeaders = PositionHeaders(settings, format);

    for (const DotSheetEntry& entry : _pages[static_cast<std::size_t>(page - 1)])
    {
        // The cast cuts toward zero, so a left sheet starts at -2, and a right one on a page 760
        // wide at 382.
        const int x = quadrant == 1 || quadrant == 3 ? static_cast<int>(pageWidth / 2 + 2.5) : static_cast<int>(-2.5);
        // Changing _font does not change the font the DC already holds, so SetFont has to follow
        // each change of weight. The three header lines are bold and the rows normal.
        _font->SetWeight(wxFONTWEIGHT_BOLD);
        dc.SetFont(*_font);
        const boost::shared_ptr<Performer> performer =
            _performerList->GetPerformerByName(wxString::FromUTF8(entry.GetPerformerName()));
        // Skipping comes before y and the quadrant advance, so the next performer found takes this
        // place and no gap is left.
        if (!performer)
            continue;
        // The width is measured with the DC's current bold font, and x is added so that the text
        // ends at this sheet's right edge, not the page's.
        const auto rightAligned = [&](const wxString& text) {
            dc.DrawText(text, static_cast<int>(sheetWidth - dc.GetTextExtent(text).x + x), lowered + y);
        };
        rightAligned(ProductionTitle());
        const wxString tag = wxString::FromUTF8(performer->GetTag());
        dc.DrawText(settings.GetShowRealNames()
                        ? wxString(_("Name: ")) + performer->GetDisplayName() + _("  Label: ") + tag
                        : wxString(_("Label: ")) + tag,
                    x, lowered + y);
        y += h;
        rightAligned("Stridera");
        dc.DrawText(wxString(_("Printed on: ")) + wxDateTime::Now().Format("%Y.%m.%d"), x, lowered + y);
        y += h;
        dc.DrawText(_("Set"), x, lowered + y);
        if (columns.Has(DotSheetColumns::kRehearsalMark))
            dc.DrawText(_("RM"), x + at(DotSheetColumns::kRehearsalMark, true), lowered + y);
        if (columns.Has(DotSheetColumns::kMeasures))
            dc.DrawText(_("Measures"), x + at(DotSheetColumns::kMeasures, true), lowered + y);
        DrawCentredText(dc, _("Cts In"), x + at(DotSheetColumns::kCountsIn, false), lowered + y);
        dc.DrawText(positionHeaders.first, x + at(DotSheetColumns::kLeftRight, true), lowered + y);
        dc.DrawText(positionHeaders.second, x + at(DotSheetColumns::kFrontBack, true), lowered + y);
        if (columns.Has(DotSheetColumns::kCountsOut))
            DrawCentredText(dc, _("Cts Out"), x + at(DotSheetColumns::kCountsOut, false), lowered + y);
        if (columns.Has(DotSheetColumns::kStepSize))
            DrawCentredText(dc, _("Stepsize"), x + at(DotSheetColumns::kStepSize, false), lowered + y);
        _font->SetWeight(wxFONTWEIGHT_NORMAL);
        dc.SetFont(*_font);

        for (const DotSheetRow& row : MakeDotSheetRows(*performer, entry, previous, rowOptions))
        {
            // Stepping down before drawing puts the first row one line below the column headers.
            y += h;
            const int line = lowered + y;
            // The rectangle is placed from y and not from the lowered line, because only text is
            // shifted for the PDF baseline. It is drawn first so that the texts lie on top of it.
            if (row.shaded)
                dc.DrawRectangle(x, static_cast<int>(y - (pdf ? 2 : 3)), static_cast<int>(sheetWidth), h);
            dc.DrawText(row.label, x + at(DotSheetColumns::kSet, true), line);
            if (row.stops)
            {
                if (row.repeated && !allBlack)
                    dc.SetTextForeground(kRepeatedGrey);
                dc.DrawText(row.leftRight, x + at(DotSheetColumns::kLeftRight, true), line);
                dc.DrawText(row.frontBack, x + at(DotSheetColumns::kFrontBack, true), line);
            }
            else
            {
                if (!allBlack)
                    dc.SetTextForeground(kRepeatedGrey);
                // The note stands midway between the centres of the two position columns, whose
                // places it takes: centres at 200 and 300 put it at 250.
                DrawCentredText(dc, _("You don't stop on this subset"),
                                x + (at(DotSheetColumns::kLeftRight, false) + at(DotSheetColumns::kFrontBack, false)) / 2,
                                line);
            }
            // The DC keeps its text colour, so without this the remaining columns and the
            // following rows would turn grey too. Only the position texts or the note are ever
            // grey; the label is drawn before the change.
            dc.SetTextForeground(*wxBLACK);
            if (columns.Has(DotSheetColumns::kRehearsalMark) && !row.rehearsalMark.empty())
                dc.DrawText(srd::misc::FitTextToWidth(dc, row.rehearsalMark, fitted(DotSheetColumns::kRehearsalMark), ".."),
                            x + at(DotSheetColumns::kRehearsalMark, true), line);
            if (columns.Has(DotSheetColumns::kMeasures))
                dc.DrawText(srd::misc::FitTextToWidth(dc, row.measures, fitted(DotSheetColumns::kMeasures), ".."),
                            x + at(DotSheetColumns::kMeasures, true), line);
            // The counts in have no Has test, here or in the header: like the set and position
            // columns they are always drawn.
            DrawCentredText(dc, row.countsIn, x + at(DotSheetColumns::kCountsIn, false), line);
            if (columns.Has(DotSheetColumns::kCountsOut))
                DrawCentredText(dc, row.countsOut, x + at(DotSheetColumns::kCountsOut, false), line);
            if (columns.Has(DotSheetColumns::kStepSize) && !row.stepSize.empty())
                DrawStepSizeText(dc, row.stepSize, x + at(DotSheetColumns::kStepSize, false), line);
        }
        // One step leaves the last row and the other leaves a blank line before a sheet that
        // follows below.
        y += 2 * h;
        if (format == DotSheetRequest::kHalves)
            quadrant = (quadrant + 1) % 2;
        else if (format == DotSheetRequest::kQuarters)
            quadrant = (quadrant + 1) % 4;
        // Sheets beside or below the first ignore how long the one before was: quadrant 1 goes
        // back to the top, 2 and 3 start at half the page height.
        if (format == DotSheetRequest::kHalves || format == DotSheetRequest::kQuarters)
        {
            if (quadrant == 1)
                y = 0;
            else if (quadrant == 2 || quadrant == 3)
                y = static_cast<int>(pageHeight / 2);
        }
    }
}
