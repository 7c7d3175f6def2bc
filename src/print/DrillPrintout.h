#pragma once
// The drill's printed pages as a toolkit printout, for the printer and the
// print preview: page n (from 1) is the set and subset the set list counts as
// that page. Each page is made current, drawn by the printed-page view into
// a bitmap at the paper's resolution (halved while wider than 4400 pixels)
// and stretched onto the printer's page. A printed page leaves the document
// at that page; the Print command takes it back afterwards.

#include <wx/font.h>
#include <wx/print.h>

class DrillPanel;
class DrillSetListSingleton;
class wxFrame;

class DrillPrintout : public wxPrintout
{
public:
    static constexpr int kMaxBitmapWidth = 4400;

    explicit DrillPrintout(const wxString& title);
    ~DrillPrintout() override;

    void SetDrillPanel(DrillPanel* panel) { _drillPanel = panel; }
    void SetFrame(wxFrame* frame) { _frame = frame; }

    bool OnBeginDocument(int startPage, int endPage) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;

    // The bitmap a paper rectangle of that size is drawn into: halved while
    // its width is above kMaxBitmapWidth.
    static wxSize BitmapSize(const wxSize& paper);

private:
    DrillSetListSingleton* _drillSetList;
    wxFrame* _frame = nullptr;
    DrillPanel* _drillPanel = nullptr;
    wxFont* _font;
};
