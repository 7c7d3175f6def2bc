#include "print/PageSetupSource.h"

#include "app/GlobalSettings.h"
#include "core/SeamSlot.h"

#include <wx/cmndata.h>

PaperSetup CurrentPaper()
{
    wxPrintData& print = GlobalSettings::GetInstance()->GetPrintData();
    const bool landscape = print.GetOrientation() == wxLANDSCAPE;
    if (wxPageSetupDialogData* setup = SeamSlot<PageSetupSource>::Get().GetPageSetupData())
        return PaperSetup::From(*setup, landscape);
    wxPageSetupDialogData fallback(print);
    fallback.SetMarginTopLeft(wxPoint(10, 10));
    fallback.SetMarginBottomRight(wxPoint(10, 10));
    return PaperSetup::From(fallback, landscape);
}
