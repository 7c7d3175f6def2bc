/*
 * Prints the drill one page at a time through a bitmap in memory. The set list turns the page
 * number into a set and a subset, which are made current and drawn by the panel; the bitmap is
 * then stretched over the target. SetDrillPanel has to come before printing, as OnPrintPage gives
 * up without a panel, which is borrowed rather than owned.
 */
#include "print/DrillPrintout.h"

#include "print/DrillPanel.h"
#include "sets/DrillSetListSingleton.h"

#include <wx/dcmemory.h>
#include <wx/log.h>

DrillPrintout::DrillPrintout(const wxString& title)
    : wxPrintout(title)
    , _drillSetList(&GetDrillSetList())
    , _font(new wxFont(1500, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, wxEmptyString,
                       wxFONTENCODING_DEFAULT))
{
}

DrillPrintout::~DrillPrintout()
{
    delete _font;
}

bool DrillPrintout::OnBeginDocument(int startPage, int endPage)
{
    return wxPrintout::OnBeginDocument(startPage, endPage);
}

bool DrillPrintout::HasPage(int page)
{
    return page >= 1 && page <= _drillSetList->GetNumberOfPages();
}

void DrillPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    *minPage = 1;
    *maxPage = _drillSetList->GetNumberOfPages();
    *pageFrom = 1;
    *pageTo = _drillSetList->GetNumberOfPages();
}

wxSize DrillPrintout::BitmapSize(const wxSize& paper)
{
    wxSize size = paper;
    // Halves both sides together to keep the proportions: 10200 by 13200 becomes 5100 by 6600,
    // then 2550 by 3300.
    while (size.x > kMaxBitmapWidth)
        size = wxSize(size.x / 2, size.y / 2);
    return size;
}

bool DrillPrintout::OnPrintPage(int page)
{
    wxDC* target = GetDC();
    if (!target || !_drillPanel)
        return false;
    int set = 1, subset = 0;
    // The toolkit counts pages from 1, the set list from 0.
    _drillSetList->GetSetAndSubsetFromPage(page - 1, &set, &subset);
    const wxRect paper = GetLogicalPaperRect();
    wxLogDebug("DrillPrintout::OnPrintPage: pageSize (%d, %d)", paper.width, paper.height);
    const wxSize size = BitmapSize(paper.GetSize());
    if (size.x <= 0 || size.y <= 0)
        return false;
    wxBitmap bitmap(size.x, size.y);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.SetFont(*_font);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.SetMapMode(wxMM_TEXT);
    dc.Clear();
    _drillSetList->SetCurrentSetSubsetAndCount(set, subset, 0);
    // While this is on, DrawDrillPage takes its size from the bitmap instead of the window; it is
    // turned off again for later screen drawing.
    _drillPanel->SetPrinting(true);
    _drillPanel->DrawDrillPage(dc, nullptr);
    _drillPanel->SetPrinting(false);
    const wxSize targetSize = target->GetSize();
    target->StretchBlit(0, 0, targetSize.x, targetSize.y, &dc, 0, 0, size.x, size.y, wxCOPY, false, -1, -1);
    dc.SelectObject(wxNullBitmap);
    return true;
}
