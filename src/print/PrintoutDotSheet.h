#pragma once
// Dot sheets as a toolkit printout: for each performer to print, a sheet of
// where the performer stands at each set or subset of the range (the side,
// the yard line, front to back), with the counts in and out and the step
// size. The page table (see DotSheetPages) is made by GetPageInfo and drawn
// page by page by DrawDotSheet, onto a printer, a PDF page or the
// printed-page view. All its options are the global settings' dot-sheet
// options.

#include "core/DrillTime.h"
#include "print/DotSheetPages.h"

#include <wx/print.h>

#include <string>
#include <vector>

class DrillSetListSingleton;
class PerformerGroup;
class PerformerListSingleton;
class wxFrame;

class PrintoutDotSheet : public wxPrintout
{
public:
    PrintoutDotSheet(wxFrame* frame, int fontSize, const wxString& title);
    ~PrintoutDotSheet() override;

    // Taken at the next GetPageInfo and the next drawing (5 to 25).
    void SetFontSize(int size);
    int GetFontSize() const { return _fontSize; }
    // The sheets run from the begin's row to the end's (set and subset).
    void SetRange(const DrillTime& begin, const DrillTime& end);
    bool IsRangeSet() const { return _rangeSet; }

    // The selection when "Selected Performers" is chosen and something is
    // selected, else every performer of the first subset of set 1. Owned
    // by the caller.
    PerformerGroup* GetPerformersToPrint() const;
    void CountPeopleAndProps(int& people, int& props) const;
    static int GetRowsPerPage(int fontSize) { return DotSheetRequest::RowsPerPage(fontSize); }
    // The sheet font's pixel height: size x scale.
    void SetFontHeight(int size, float scale);
    const wxFont& GetFont() const { return *_font; }

    // Draws a page (from 1) of the table; a width below 1 means the DC's.
    void DrawDotSheet(wxDC& dc, int page, int width);
    static void DrawCentredText(wxDC& dc, const wxString& text, int x, int y);
    void DrawStepSizeText(wxDC& dc, const wxString& text, int x, int y);

    const std::vector<DotSheetPage>& GetPages() const { return _pages; }
    int GetPageCount() const { return _pageCount; }

    bool OnBeginDocument(int startPage, int endPage) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    // Builds the page table: pages 1 to the count (at least 1).
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;

private:
    wxFont* _font;
    int _pageCount = 0;
    int _fontSize;
    bool _rangeSet = false;
    DrillTime _rangeBegin{1, 0, 0};
    DrillTime _rangeEnd{1, 0, 0};
    std::vector<DotSheetPage> _pages;
    DrillSetListSingleton* _drillSetList;
    PerformerListSingleton* _performerList;
};
