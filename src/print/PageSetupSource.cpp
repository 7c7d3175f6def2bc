/*
 * Builds the paper from the installed page setup, or from the stored print settings when there is
 * none, reading them afresh at each call.
 */
#include "print/PageSetupSource.h"

#include "app/GlobalSettings.h"
#include "core/SeamSlot.h"

#include <wx/cmndata.h>

namespace
{
PaperSetup PaperOf(bool landscape)
{
    wxPrintData& print = GlobalSettings::GetInstance()->GetPrintData();
    if (wxPageSetupDialogData* setup = SeamSlot<PageSetupSource>::Get().GetPageSetupData())
        return PaperSetup::From(*setup, landscape);
    wxPageSetupDialogData fallback(print);
    fallback.SetMarginTopLeft(wxPoint(10, 10));
    fallback.SetMarginBottomRight(wxPoint(10, 10));
    return PaperSetup::From(fallback, landscape);
}
} // namespace

PaperSetup CurrentPaper()
{
    return PaperOf(GlobalSettings::GetInstance()->GetPrintData().GetOrientation() == wxLANDSCAPE);
}

PaperSetup CurrentPortraitPaper()
{
    // Passes false whatever the stored orientation, so width and height stay as the setup gives
    // them.
    return PaperOf(false);
}
