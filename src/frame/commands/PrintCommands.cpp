#include "frame/commands/PrintCommands.h"

#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "files/ProgressSink.h"
#include "frame/commands/DialogPrintPreview.h"
#include "frame/commands/PrintHost.h"
#include "frame/commands/PrintedPageMode.h"
#include "platform/PdfDC.h"
#include "platform/PrintOutputFile.h"
#include "print/DrillPanel.h"
#include "print/DrillPrintout.h"
#include "print/PrintoutDotSheet.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/print/PrintToolHost.h"

#include <wx/cmndata.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/paper.h>
#include <wx/print.h>
#include <wx/translation.h>

#include <algorithm>
#include <utility>

namespace commands
{
namespace
{
// The height of page the print preview shows at least under its controls.
constexpr int kLeastPageStrip = 100;

// The page of the print settings in points, turned for landscape.
wxSize PageSizePoints(const wxPrintData& data)
{
    wxSize tenthsOfMm(2159, 2794);
    if (wxThePrintPaperDatabase)
        if (wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId()))
            tenthsOfMm = paper->GetSize();
    wxSize points(tenthsOfMm.x * 72 / 254, tenthsOfMm.y * 72 / 254);
    if (data.GetOrientation() == wxLANDSCAPE)
        points = wxSize(points.y, points.x);
    return points;
}

// The chosen file with ".pdf" appended unless its extension is exactly
// "pdf"; an empty text when the user cancelled.
wxString ChoosePdfPath(PrintHost& host)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    const wxString path = SeamSlot<UserPrompts>::Get().ChooseFileToSaveNamed(
        _("Save To PDF"), settings->GetLastDirectory(), host.GetDocumentTitle() + ".pdf",
        _("PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*"));
    if (path.empty())
        return path;
    wxFileName name(path);
    settings->SetLastDirectory(path);
    if (name.GetExt() != "pdf")
        return path + ".pdf";
    return path;
}

// Prints through the print dialog, which offers a file named `name` in the
// folder printed to last, else in the documents folder. When `keep`, what
// the dialog chose is kept for the next print; a preview's print keeps
// nothing. True when it was printed.
bool PrintThroughDialog(wxPrintout& printout, wxPrintDialogData& data, wxWindow* parent, const wxString& name,
                        bool keep)
{
    PrintOutputFile::Offer(data.GetPrintData(), srd::misc::GetUserDocumentsDir(), name);
    switch (SeamSlot<PrintToolHost>::Get().PrintWithDialog(printout, data, parent))
    {
    case PrintToolHost::PrintResult::Printed:
        if (keep)
            GlobalSettings::GetInstance()->SetPrintData(data.GetPrintData(), false);
        return true;
    case PrintToolHost::PrintResult::Failed:
        SeamSlot<UserPrompts>::Get().Ask(
            wxString(_("There was a problem printing.")) + "\n" + _("Perhaps your current printer is not set correctly"),
            _("Stridera"), wxOK);
        return false;
    case PrintToolHost::PrintResult::Cancelled:
        break;
    }
    return false;
}

// The preview frame of either printout pair, whose Print button prints as
// `printer` does, or the message when the toolkit could not make a preview.
bool ShowPreview(wxFrame* frame, wxPrintout* view, wxPrintout* print, wxPrintDialogData& data,
                 DialogPrintPreview::Printer printer)
{
    auto* preview = new DialogPrintPreview(view, print, &data, std::move(printer));
    if (!preview->IsOk())
    {
        delete preview;
        SeamSlot<UserPrompts>::Get().Ask(
            wxString(_("There was a problem previewing.")) + "\n" + _("Perhaps your current printer is not set correctly?"),
            _("Previewing"), wxOK);
        return false;
    }
    auto* previewFrame = new wxPreviewFrame(preview, frame, _("Drill Print Preview"), wxPoint(100, 100),
                                            wxSize(850, 700), wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT,
                                            "frame");
    previewFrame->Centre(wxBOTH);
    previewFrame->Initialize();
    // The least size holds the control bar whole over a strip of the page:
    // the toolkit's own least size leaves the bar a row of text high, and a
    // window manager may show the frame at its least size before its own.
    const wxSize bar = previewFrame->GetControlBar()->GetBestSize();
    previewFrame->SetMinClientSize(wxSize(bar.x, bar.y + kLeastPageStrip));
    // The preview takes the keyboard once it is on the screen (where its
    // own keys, Escape to close it among them, work): a window the program
    // opens from a menu is not always given it by the window manager.
    previewFrame->Bind(wxEVT_SHOW, [previewFrame](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            previewFrame->CallAfter([previewFrame] { previewFrame->Raise(); });
    });
    previewFrame->Show(true);
    return true;
}

DrillPrintout* MakeDrillPrintout(PrintHost& host, wxFrame* frame)
{
    auto* printout = new DrillPrintout(_("Stridera Drill"));
    printout->SetDrillPanel(host.GetDrillPanel());
    printout->SetFrame(frame);
    return printout;
}

// Draws the pages; false when the user aborted them.
bool DrawPdfPages(PrintHost& host, PdfDC& pdf, int firstPage, int lastPage)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    DrillPanel* panel = host.GetDrillPanel();
    std::unique_ptr<ProgressSink> progress =
        SeamSlot<ProgressSink::Factory>::Get().Open(nullptr, _("Printing to PDF"));
    const int span = lastPage - firstPage;
    for (int page = firstPage; page < lastPage; ++page)
    {
        int set = 1, subset = 0;
        sets.GetSetAndSubsetFromPage(page, &set, &subset);
        // The window is told once, when the printed-page mode puts the
        // position back.
        sets.MoveForOutput(set, subset);
        if (page > firstPage)
            pdf.NextPage();
        if (panel)
            panel->DrawDrillPage(pdf.GetDC());
        const int step = std::min(page - firstPage, span - 1);
        if (!progress->Update(step * 1000 / span, wxString()))
        {
            const int answer = SeamSlot<UserPrompts>::Get().Ask(_("Do you really want to cancel PDF printing?"),
                                                                 _("Stridera"), wxYES_NO | wxICON_QUESTION);
            if (answer == wxYES)
                return false;
            progress->Resume();
        }
    }
    progress->Close();
    return true;
}
} // namespace

bool PrintToPdf(PrintHost& host, int firstPage, int lastPage)
{
    const int total = GetDrillSetList().GetNumberOfPages();
    if (firstPage < 0 || lastPage > total || firstPage >= lastPage)
    {
        wxLogError("DrillFrame::PrintToPdf Page range is invalid! pageStart=%d, pageEnd=%d, TotalPages=%d", firstPage,
                   lastPage, total);
        return false;
    }
    const wxString path = ChoosePdfPath(host);
    if (path.empty())
    {
        wxLogMessage("DrillFrame::PrintToPdf User cancelled printing");
        return false;
    }
    if (wxFileExists(path) && !wxFile::Access(path, wxFile::write))
    {
        SeamSlot<UserPrompts>::Get().Ask(
            _("A PDF with that name already exists and cannot be written to (may be open) Aborting."), _("Stridera"),
            wxOK);
        return false;
    }
    if (wxWindow* window = host.GetWindow())
    {
        window->Refresh(false);
        window->Update();
    }
    PrintedPageMode mode(host);
    const wxSize page = PageSizePoints(GlobalSettings::GetInstance()->GetPrintData());
    PdfDC pdf(path, page.x, page.y);
    if (!pdf.IsOk())
    {
        SeamSlot<UserPrompts>::Get().Tell(pdf.GetFailureMessage(), _("Stridera Error"));
        return false;
    }
    DrillPanel* panel = host.GetDrillPanel();
    if (panel)
        panel->SetPrinting(true);
    const bool completed = DrawPdfPages(host, pdf, firstPage, lastPage);
    if (panel)
        panel->SetPrinting(false);
    // An aborted document is never put in place: the file chosen is left as
    // it was (the partial pages were written beside it and removed).
    if (!completed)
    {
        wxLogStatus("DrillFrame::OnPrintToPdf Printing to PDF aborted!");
        return true;
    }
    if (!pdf.Close())
    {
        wxLogError("DrillFrame::PrintToPdf Could not write %s", path);
        SeamSlot<UserPrompts>::Get().Tell(pdf.GetFailureMessage(), _("Stridera Error"));
        return false;
    }
    wxLogStatus("DrillFrame::OnPrintToPdf completed");
    return true;
}

void PrintDrill(PrintHost& host, wxFrame* frame, wxPrintDialogData& dialogData)
{
    PrintedPageMode mode(host);
    dialogData.SetPrintData(GlobalSettings::GetInstance()->GetPrintData());
    std::unique_ptr<DrillPrintout> printout(MakeDrillPrintout(host, frame));
    PrintThroughDialog(*printout, dialogData, frame, host.GetDocumentTitle(), true);
}

bool PreviewDrill(PrintHost& host, wxFrame* frame, wxPrintDialogData& dialogData)
{
    // The preview's settings are its own: its Print changes none stored.
    dialogData.SetPrintData(PrintOutputFile::Detached(GlobalSettings::GetInstance()->GetPrintData()));
    // The preview's Print prints as the main window's does, but keeps none
    // of the settings chosen.
    auto printer = [&host](wxPrintout& printout, wxPrintDialogData& data, wxWindow* parent) {
        PrintedPageMode mode(host);
        return PrintThroughDialog(printout, data, parent, host.GetDocumentTitle(), false);
    };
    return ShowPreview(frame, MakeDrillPrintout(host, frame), MakeDrillPrintout(host, frame), dialogData, printer);
}

bool PreviewDotSheets(PrintHost& host, wxFrame* frame, const DrillTime& from, const DrillTime& to)
{
    wxPrintDialogData data(PrintOutputFile::Detached(GlobalSettings::GetInstance()->GetPortraitPrintData()));
    const int textSize = GlobalSettings::GetInstance()->GetDotSheetFontSize();
    auto* view = new PrintoutDotSheet(frame, textSize, _("Dot Sheet"));
    auto* print = new PrintoutDotSheet(frame, textSize, _("Dot Sheet"));
    view->SetRange(from, to);
    print->SetRange(from, to);
    // Named as the dot sheets' PDF is, beside the pages printed to a file.
    const wxString name = host.GetDocumentTitle() + "_" + _("DotSheets");
    auto printer = [name](wxPrintout& printout, wxPrintDialogData& printData, wxWindow* parent) {
        return PrintThroughDialog(printout, printData, parent, name, false);
    };
    return ShowPreview(frame, view, print, data, printer);
}

void SetUpPage(wxPageSetupDialogData& data)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    data.SetPrintData(settings->GetPrintData());
    SeamSlot<UserPrompts>::Get().SetUpPage(data);
    settings->SetPrintData(data.GetPrintData(), false);
}
} // namespace commands
