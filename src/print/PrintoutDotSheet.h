#pragma once
// Per-performer dot sheets as a toolkit printout: one page per shown
// performer, one line per set of the range with the performer's position
// on the field at the set's first count.

#include "core/DrillTime.h"

#include <wx/print.h>

class wxFrame;

class PrintoutDotSheet : public wxPrintout
{
public:
    PrintoutDotSheet(wxFrame* frame, int textSize, const wxString& title);

    // Limits the sheets to the sets from `from` to `to`, both included.
    void SetSetRange(const DrillTime& from, const DrillTime& to);
    int GetFirstSet() const { return _firstSet; }
    int GetLastSet() const { return _lastSet; }

    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;

    // The lines of one performer's sheet, heading first.
    wxArrayString GetSheetLines(int performerIndex) const;

private:
    int prv_PageCount() const;

    int _textSize;
    int _firstSet = 1;
    int _lastSet = 1;
};
