#pragma once
// The drill's printed pages as a toolkit printout: page n shows the set and
// subset the set list counts as that page, drawn by the printed-page view.
// Drawing a page leaves the document at the set, subset and count it was
// at, so a preview can page back and forth while the user edits.

#include <wx/print.h>

class DrillPanel;
class wxFrame;

class DrillPrintout : public wxPrintout
{
public:
    explicit DrillPrintout(const wxString& title);

    void SetDrillPanel(DrillPanel* panel) { _drillPanel = panel; }
    void SetFrame(wxFrame* frame) { _frame = frame; }

    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;

private:
    DrillPanel* _drillPanel = nullptr;
    wxFrame* _frame = nullptr;
};
