/*
 * Keeps the options and the page table of the dot-sheet printout and answers the print framework's
 * questions about its pages. GetPageInfo gathers the performers' names, the format and the range
 * into a request and builds the table from it; HasPage and OnPrintPage then work on that result.
 * Font size and range must therefore be set before GetPageInfo, and until it has run the page
 * count is 0 and HasPage refuses every page.
 */
#include "print/PrintoutDotSheet.h"

#include "app/GlobalSettings.h"
#include "core/InterfaceLanguage.h"
#include "core/SeamSlot.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "platform/FontPixelSize.h"
#include "sets/DrillSetListSingleton.h"
#include "view/Gui.h"

#include <wx/dc.h>
#include <wx/log.h>

// The frame the sheets are printed for is not needed to lay them out.
PrintoutDotSheet::PrintoutDotSheet(wxFrame* /*frame*/, int fontSize, const wxString& title)
    : wxPrintout(title)
    , _fontSize(DotSheetRequest::ClampFontSize(fontSize))
    , _drillSetList(&GetDrillSetList())
    , _performerList(PerformerListSingleton::GetInstance())
{
    // The 11 is only a starting size: GetPageInfo and DrawDotSheet both set the height from
    // _fontSize before the font is used.
    if (SeamSlot<InterfaceLanguage>::Get().IsChinese())
        _font = new wxFont(wxFontInfo(11).FaceName(Gui::kChineseFace));
    else
    {
        _font = new wxFont(wxFontInfo().Family(wxFONTFAMILY_SWISS));
        _font->SetPixelSize(wxSize(0, 11));
    }
}

PrintoutDotSheet::~PrintoutDotSheet()
{
    delete _font;
}

void PrintoutDotSheet::SetFontSize(int size)
{
    _fontSize = DotSheetRequest::ClampFontSize(size);
}

void PrintoutDotSheet::SetRange(const DrillTime& begin, const DrillTime& end)
{
    // The middle value of each time is put to 0, so a range is marked by set and subset alone.
    _rangeBegin = DrillTime(begin.set, 0, begin.subset);
    _rangeEnd = DrillTime(end.set, 0, end.subset);
    _rangeSet = true;
}

PerformerGroup* PrintoutDotSheet::GetPerformersToPrint() const
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    // The selection is copied because the caller deletes what it gets, and the list's own group
    // must survive that. A null selection falls through to the performers of the first subset.
    if (GlobalSettings::GetInstance()->GetDotSheetPerformers() == 1)
        if (const PerformerGroup* selection = list->GetSelectionGroup(false))
            return new PerformerGroup(*selection);
    return list->GetPerformersWithSubset(1, 0);
}

void PrintoutDotSheet::CountPeopleAndProps(int& people, int& props) const
{
    people = props = 0;
    std::unique_ptr<PerformerGroup> group(GetPerformersToPrint());
    // A null group leaves both counts at 0, and an index without a performer is counted in
    // neither.
    for (int i = 0; group && i < group->GetCount(); ++i)
        if (const auto performer = group->GetPerformerAt(i))
            ++(performer->HasProp() ? props : people);
}

void PrintoutDotSheet::SetFontHeight(int size, float scale)
{
    FontPixelSize::Set(*_font, wxSize(0, static_cast<int>(size * scale)));
}

bool PrintoutDotSheet::OnBeginDocument(int startPage, int endPage)
{
    return wxPrintout::OnBeginDocument(startPage, endPage);
}

bool PrintoutDotSheet::HasPage(int page)
{
    return page >= 1 && page <= _pageCount;
}

bool PrintoutDotSheet::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc)
    {
        wxLogError("PrintoutDotSheet::OnPrintPage: Cannot Create dc.");
        return false;
    }
    // Width 0 makes the drawing take the DC's own width.
    DrawDotSheet(*dc, page, 0);
    return true;
}

void PrintoutDotSheet::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    SetFontHeight(_fontSize, 1.0f);
    GlobalSettings* settings = GlobalSettings::GetInstance();
    DotSheetRequest request;
    request.fontSize = _fontSize;
    request.format = settings->GetDotSheetFormat();
    request.mergeHalts = settings->GetMergeSubsetHalts();
    request.rangeSet = _rangeSet;
    request.begin = _rangeBegin;
    request.end = _rangeEnd;
    std::unique_ptr<PerformerGroup> group(GetPerformersToPrint());
    for (int i = 0; group && i < group->GetCount(); ++i)
        if (const auto performer = group->GetPerformerAt(i))
            request.performers.push_back(performer->GetName());
        else
            wxLogWarning("PrintoutDotSheet::GetPageInfo performer at %i doesn't exist", i);
    _pages = BuildDotSheetPages(request);
    // An empty table still counts as one page, so that DrawDotSheet is called for it and can print
    // its "No dots to display" note.
    _pageCount = std::max(1, static_cast<int>(_pages.size()));
    *minPage = 1;
    *maxPage = _pageCount;
    *pageFrom = 1;
    *pageTo = _pageCount;
}
