// The dot sheet panel's output: the summary asked before printing or
// writing a PDF, the print through the print dialog, the PDF written page by
// page with a progress display that can stop it, and the preview.
#include "tools/print/ToolPDSPanel.h"

#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "files/ProgressSink.h"
#include "performers/PerformerList.h"
#include "platform/PdfDC.h"
#include "platform/PrintOutputFile.h"
#include "print/PrintoutDotSheet.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionInfoSource.h"
#include "sets/ProductionSegment.h"
#include "tools/framework/myStaticText.h"
#include "tools/print/DotSheetSummary.h"
#include "tools/print/PrintToolHost.h"

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/paper.h>

namespace
{
// The page of the print settings in points.
wxSize PageSizePoints(const wxPrintData& data)
{
    wxSize tenthsOfMm(2159, 2794);
    if (wxThePrintPaperDatabase)
        if (wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId()))
            tenthsOfMm = paper->GetSize();
    return wxSize(tenthsOfMm.x * 72 / 254, tenthsOfMm.y * 72 / 254);
}

// How far the PDF is after `drawn` pages past the first, of `span` (the
// last page less the first), on the progress display's scale of 1000: the
// first page shows as the start, the last as the end, and a single page,
// whose span is 0, is at once at the end.
int DotSheetPdfProgress(int drawn, int span)
{
    return span > 0 ? drawn * 1000 / span : 1000;
}

// The dot sheets' file name, without its extension.
wxString ProposedName()
{
    const ProductionInfo* info = SeamSlot<ProductionInfoSource>::Get().GetProductionInfo();
    const ProductionSegment* production = info ? info->GetSegment(-1) : nullptr;
    return (production ? production->GetTitle() : wxString()) + "_" + _("DotSheets");
}
} // namespace

bool ToolPDSPanel::ConfirmOutput(bool print)
{
    int people = 0, props = 0;
    _printout->CountPeopleAndProps(people, props);
    const bool selectedOnly = GlobalSettings::GetInstance()->GetDotSheetPerformers() == 1 &&
                              PerformerListSingleton::GetInstance()->GetSelectionCount() > 0;
    const wxString message =
        DotSheetSummary(people, props, selectedOnly, _beginText->GetLabel(), _endText->GetLabel(), print);
    return SeamSlot<UserPrompts>::Get().Ask(message, wxTheApp->GetAppDisplayName(),
                                            wxOK | wxCANCEL | wxICON_INFORMATION) == wxOK;
}

void ToolPDSPanel::OnButtonPrint(wxCommandEvent&)
{
    wxLogStatus("ToolPDSPanel::OnButtonPrint");
    if (!ConfirmOutput(true))
    {
        wxLogStatus("ToolPDSPanel::OnButtonPrint User canceled printing");
        UpdateToolDisplay();
        return;
    }
    PrintToolHost& host = SeamSlot<PrintToolHost>::Get();
    wxPrintDialogData fallback;
    wxPrintDialogData& data = host.GetPrintDialogData() ? *host.GetPrintDialogData() : fallback;
    data.SetFromPage(_firstPage);
    data.SetToPage(_lastPage);
    data.SetPrintData(GlobalSettings::GetInstance()->GetPortraitPrintData());
    PrintOutputFile::Offer(data.GetPrintData(), srd::misc::GetUserDocumentsDir(), ProposedName());
    switch (host.PrintWithDialog(*_printout, data, this))
    {
    case PrintToolHost::PrintResult::Printed:
        // The dot sheets' portrait never becomes the stored orientation.
        GlobalSettings::GetInstance()->SetPrintData(data.GetPrintData(), true);
        break;
    case PrintToolHost::PrintResult::Failed:
        SeamSlot<UserPrompts>::Get().Ask(wxString(_("There was a problem printing.")) + "\n" +
                                             _("Perhaps your current printer is not set correctly"),
                                         wxTheApp->GetAppDisplayName(), wxOK);
        break;
    case PrintToolHost::PrintResult::Cancelled:
        break;
    }
    UpdateToolDisplay();
}

void ToolPDSPanel::OnButtonSavePdf(wxCommandEvent&)
{
    wxLogStatus("ToolPDSPanel::OnButtonSavePdf");
    if (!ConfirmOutput(false))
    {
        wxLogStatus("ToolPDSPanel::OnButtonPrintPdf User canceled printing PDF");
        UpdateToolDisplay();
        return;
    }
    GlobalSettings* settings = GlobalSettings::GetInstance();
    UserPrompts& prompts = SeamSlot<UserPrompts>::Get();
    wxString path = prompts.ChooseFileToSaveNamed(_("Save To PDF"), settings->GetLastDirectory(), ProposedName() + ".pdf",
                                                  _("PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*"));
    if (path.empty())
    {
        wxLogMessage("ToolPDSPanel::OnButtonSavePdf User cancelled printing");
        return;
    }
    settings->SetLastDirectory(path);
    path = PdfDC::WithPdfExtension(path);
    if (wxFileExists(path) && !wxFile::Access(path, wxFile::write))
    {
        prompts.Ask(_("A PDF with that name already exists and cannot be written to (may be open) Aborting."),
                    wxTheApp->GetAppDisplayName(), wxOK);
        return;
    }
    const wxSize page = PageSizePoints(settings->GetPortraitPrintData());
    PdfDC pdf(path, page.x, page.y);
    if (!pdf.IsOk())
    {
        prompts.Tell(pdf.GetFailureMessage(), _("Stridera Error"));
        UpdateToolDisplay();
        return;
    }
    std::unique_ptr<ProgressSink> progress =
        SeamSlot<ProgressSink::Factory>::Get().Open(nullptr, wxTheApp->GetAppDisplayName());
    bool completed = true;
    for (int p = _firstPage; p <= _lastPage; ++p)
    {
        if (p > _firstPage)
            pdf.NextPage();
        _printout->DrawDotSheet(pdf.GetDC(), p, 0);
        if (!progress->Update(DotSheetPdfProgress(p - _firstPage, _lastPage - _firstPage), _("Saving to PDF")))
        {
            if (prompts.Ask(_("Do you really want to cancel PDF saving?"), wxTheApp->GetAppDisplayName(),
                            wxYES_NO | wxICON_QUESTION) == wxYES)
            {
                completed = false;
                break;
            }
            progress->Resume();
        }
    }
    progress->Close();
    // An unfinished document is never put in place: a file already there
    // stays as it was.
    if (!completed)
        wxLogStatus("ToolPDSPanel::OnButtonSavePdf Saving to PDF aborted!");
    else if (pdf.Close())
        wxLogStatus("ToolPDSPanel::OnButtonSavePdf completed");
    else
        prompts.Tell(pdf.GetFailureMessage(), _("Stridera Error"));
    UpdateToolDisplay();
}

void ToolPDSPanel::OnButtonPreview(wxCommandEvent&)
{
    SeamSlot<PrintToolHost>::Get().PreviewDotSheets(_begin, _end);
}
