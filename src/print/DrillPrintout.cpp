#include "print/DrillPrintout.h"

#include "core/DrillTime.h"
#include "print/DrillPanel.h"
#include "sets/DrillSetListSingleton.h"

DrillPrintout::DrillPrintout(const wxString& title) : wxPrintout(title)
{
}

bool DrillPrintout::HasPage(int page)
{
    return page >= 1 && page <= GetDrillSetList().GetNumberOfPages();
}

void DrillPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    const int pages = GetDrillSetList().GetNumberOfPages();
    *minPage = pages > 0 ? 1 : 0;
    *maxPage = pages;
    *pageFrom = *minPage;
    *pageTo = pages;
}

bool DrillPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc || !_drillPanel || !HasPage(page))
        return false;
    DrillSetListSingleton& sets = GetDrillSetList();
    const DrillTime before = sets.GetCurrentDrillTime();
    int set = 1, subset = 0;
    sets.GetSetAndSubsetFromPage(page - 1, &set, &subset);
    sets.SetCurrentSetSubsetAndCount(set, subset, 0);
    const bool printing = _drillPanel->IsPrinting();
    _drillPanel->SetPrinting(true);
    _drillPanel->DrawDrillPage(*dc);
    _drillPanel->SetPrinting(printing);
    sets.SetCurrentSetAndCount(before.GetSet(), before.GetCount());
    return true;
}
