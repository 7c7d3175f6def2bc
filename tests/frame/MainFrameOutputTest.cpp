// The output and help commands on the real main window: Print to PDF writes
// one page per printed page and leaves the window as it was, the preview opens
// its window, the page setup keeps the paper chosen, Print offers a file
// named after the drill and the printer chosen last, and the about and
// credits boxes open and close.
#include "MainFrameFixture.h"

#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "frame/DialogAbout.h"
#include "frame/DialogCredits.h"
#include "files/DialogExport.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "platform/PrintOutputFile.h"
#include "print/DrillPanel.h"
#include "sets/DrillSet.h"
#include "files/ProductionFiles.h"
#include "view/Gui.h"
#include "sets/DrillSetListSingleton.h"
#include "support/FullDisk.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "support/FrameReadback.h"
#include "support/NativeDialogs.h"
#include "support/WindowEvents.h"
#include "support/PdfInfo.h"
#include "support/ScopedSeam.h"
#include "support/ScreenPixels.h"
#include "support/TestFiles.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/myStaticText.h"
#include "tools/print/ToolPMPanel.h"
#include "tools/print/ToolPrintDotSheet.h"
#include "tools/print/PrintToolHost.h"
#include "view/PanelMain.h"

#include <wx/cmndata.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/module.h>
#include <wx/print.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kPreviewDotSheets = 330;

void SendCommand(wxWindow* frame, int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(command);
}

// Closes the modal dialog of type T through its Close button once the
// command's modal loop runs; true once it did.
template <class T> std::shared_ptr<bool> CloseWhenShown()
{
    auto closed = std::make_shared<bool>(false);
    wxTheApp->CallAfter([closed] {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<T*>(top); dialog && dialog->IsModal())
            {
                wxCommandEvent click(wxEVT_BUTTON, dialog->GetCloseButton()->GetId());
                click.SetEventObject(dialog->GetCloseButton());
                dialog->GetCloseButton()->GetEventHandler()->ProcessEvent(click);
                *closed = true;
            }
    });
    return closed;
}
} // namespace

using MainFrameOutputTest = MainFrameFixture;

// Each page carries the drill as the printed page draws it: its performers'
// labels in text a reader can find, and ink on the paper.
TEST_F(MainFrameOutputTest, PrintToPdfWritesEveryPageAndKeepsTheView)
{
    frame->AddSet();
    frame->AddSet();
    PerformerListSingleton::GetInstance()->AddNewPerformer(0.0f, 0.0f, "James")->SetTag("Q7");
    PerformerListSingleton::GetInstance()->AddNewPerformer(2.0f, 1.0f, "James")->SetTag("Z42");
    DrillSetListSingleton& sets = GetDrillSetList();
    const int pages = sets.GetNumberOfPages();
    ASSERT_GE(pages, 2);
    sets.SetCurrentSetAndCount(2, 0);
    const int mode = frame->GetPanelMain()->GetDisplayMode();

    const wxString folder = wxString::FromUTF8(testsupport::TempFolder("output"));
    const wxString path = folder + "/show.pdf";
    prompts = PromptsDouble::Install(wxNO, path);
    SendCommand(frame, 331);
    EXPECT_EQ(testsupport::PdfPageCount(path), pages);
    // The next file dialog opens in the folder chosen, not in its parent.
    EXPECT_EQ(GlobalSettings::GetInstance()->GetLastDirectory(), folder);
    for (int page = 1; page <= pages; ++page)
    {
        const wxString text = testsupport::PdfPageText(path, page);
        EXPECT_TRUE(text.Contains("Q7") && text.Contains("Z42")) << "page " << page << ": " << text;
        EXPECT_GT(testsupport::PdfPageInk(path, page, folder + "/page.png"), 0.01) << "page " << page;
    }
    wxMkdir("artefacts");
    wxCopyFile(folder + "/page.png", "artefacts/PrintToPdf.png");
    EXPECT_EQ(frame->GetPanelMain()->GetDisplayMode(), mode);
    EXPECT_EQ(sets.GetCurrentSet(), 2);
    EXPECT_FALSE(frame->GetDrillPanel()->IsPrinting());
}

// The pages are drawn into the file alone: the view on the screen is not
// switched to the page view and back, and afterwards the window shows what
// it showed before, from the field view and from the page view: its mode,
// set, count, labels and field.
TEST_F(MainFrameOutputTest, PrintToPdfLeavesTheWindowAsItWas)
{
    GL_Window* view = ShowTopView();
    for (int i = 0; i < 3; ++i)
        frame->AddSet();
    PerformerListSingleton::GetInstance()->AddNewPerformer(0.0f, 0.0f, "James")->SetTag("Q7");
    PerformerListSingleton::GetInstance()->AddNewPerformer(4.0f, 2.0f, "James")->SetTag("Z42");
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.SetCountsForSet(2, 8);
    const wxString path = wxString::FromUTF8(testsupport::TempFolder("output")) + "/show.pdf";
    const wxWindow* setLabel = wxWindow::FindWindowByName("setTxt", frame);
    const wxWindow* tempoLabel = wxWindow::FindWindowByName("tempoTxt", frame);
    ASSERT_TRUE(setLabel && tempoLabel);
    DrillPanel* page = frame->GetDrillPanel();
    for (const int mode : {702, PanelMain::kPrintedPage})
    {
        ASSERT_TRUE(RunMenuCommand(mode));
        sets.SetCurrentSetAndCount(2, 1);
        ASSERT_EQ(sets.GetCurrentCount(), 1) << sets.GetNumberOfSets() << " sets";
        frame->UpdateDisplay();
        testsupport::PumpFor(100);
        const wxString setText = setLabel->GetLabel();
        const wxString tempoText = tempoLabel->GetLabel();
        const bool field = mode != PanelMain::kPrintedPage;
        const wxImage before = field ? testsupport::ReadFrame(*view) : wxImage();

        testsupport::WindowEvents pageShown(page, wxEVT_SHOW);
        testsupport::WindowEvents fieldShown(view, wxEVT_SHOW);
        prompts = PromptsDouble::Install(wxNO, path);
        SendCommand(frame, 331);
        ASSERT_EQ(testsupport::PdfPageCount(path), sets.GetNumberOfPages()) << "mode " << mode;
        EXPECT_EQ(frame->GetPanelMain()->GetDisplayMode(), mode);
        EXPECT_EQ(page->IsShown(), !field) << "mode " << mode;
        EXPECT_EQ(view->IsShown(), field) << "mode " << mode;
        EXPECT_EQ(sets.GetCurrentSet(), 2) << "mode " << mode;
        EXPECT_EQ(sets.GetCurrentCount(), 1) << "mode " << mode;
        EXPECT_EQ(setLabel->GetLabel(), setText) << "mode " << mode;
        EXPECT_EQ(tempoLabel->GetLabel(), tempoText) << "mode " << mode;
        EXPECT_EQ(pageShown.count, 0) << "mode " << mode;
        EXPECT_EQ(fieldShown.count, 0) << "mode " << mode;
        if (!field)
            continue;
        const wxImage after = testsupport::ReadFrame(*view);
        ASSERT_TRUE(before.IsOk() && after.IsOk());
        ASSERT_EQ(after.GetSize(), before.GetSize());
        EXPECT_TRUE(testsupport::KeepShot(before, "PrintToPdfFieldBefore.png"));
        EXPECT_TRUE(testsupport::KeepShot(after, "PrintToPdfFieldAfter.png"));
        const unsigned char* a = before.GetData();
        const unsigned char* b = after.GetData();
        int differing = 0;
        for (long i = 0; i < 3L * before.GetWidth() * before.GetHeight(); ++i)
            differing += std::abs(a[i] - b[i]) > 8 ? 1 : 0;
        EXPECT_EQ(differing, 0);
    }
}

// A folder that cannot be written and a disk that fills up: the user is told
// that the PDF was not written and why, and no file is left behind.
TEST_F(MainFrameOutputTest, PrintToPdfThatCannotBeWrittenSaysWhy)
{
    frame->AddSet();
    const wxString folder = wxString::FromUTF8(testsupport::TempFolder("unwritten"));
    wxFFile(folder + "/blocked", "w").Write("a file, not a folder");
    const struct
    {
        const char* name;
        wxString path;
        const char* reason;
        bool fullDisk;
    } cases[] = {
        {"unwritable folder", folder + "/blocked/show.pdf", "Not a directory", false},
        {"full disk", folder + "/show.pdf", "File too large", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        prompts = PromptsDouble::Install(wxNO, c.path);
        {
            std::unique_ptr<testsupport::FullDisk> full(c.fullDisk ? new testsupport::FullDisk : nullptr);
            SendCommand(frame, 331);
        }
        ASSERT_EQ(prompts->told.size(), 1u);
        const wxString told = prompts->told[0];
        EXPECT_TRUE(told.StartsWith("The PDF could not be written")) << told;
        EXPECT_TRUE(told.Contains(c.path) && told.Contains(c.reason)) << told;
        EXPECT_FALSE(wxFileExists(c.path));
        wxArrayString left;
        wxDir::GetAllFiles(folder, &left, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        EXPECT_EQ(left.size(), 1u) << left.size();
    }
}

TEST_F(MainFrameOutputTest, PreviewOpensItsWindow)
{
    SendCommand(frame, wxID_PREVIEW);
    testsupport::PumpFor(100);
    wxPreviewFrame* preview = nullptr;
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* found = dynamic_cast<wxPreviewFrame*>(top))
            preview = found;
    ASSERT_NE(preview, nullptr) << (prompts->asked.empty() ? wxString() : prompts->asked.back());
    EXPECT_EQ(preview->GetTitle(), "Drill Print Preview");
    EXPECT_EQ(preview->GetName(), "frame");
    EXPECT_EQ(preview->GetParent(), frame);
    preview->Destroy();
    testsupport::PumpFor(50);

    // The dot sheets open in the same kind of window.
    SendCommand(frame, 330);
    testsupport::PumpFor(100);
    preview = nullptr;
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* found = dynamic_cast<wxPreviewFrame*>(top); found && !found->IsBeingDeleted())
            preview = found;
    ASSERT_NE(preview, nullptr);
    preview->Destroy();
}

TEST_F(MainFrameOutputTest, AboutAndCreditsOpenFromTheHelpMenu)
{
    auto about = CloseWhenShown<DialogAbout>();
    SendCommand(frame, wxID_ABOUT);
    EXPECT_TRUE(*about);
    auto credits = CloseWhenShown<DialogCredits>();
    SendCommand(frame, 16020);
    EXPECT_TRUE(*credits);
}

// Help > About shows its picture behind its labels: around the text of each
// label lies the stretched picture, not the box's plain colour.
TEST_F(MainFrameOutputTest, TheAboutBoxShowsItsPictureBehindItsLabels)
{
    // The share of the labels' pixels that show the picture at their place.
    const auto pictureShare = [](const wxImage& shot, const wxImage& picture, const std::vector<wxRect>& labels) {
        int all = 0, shown = 0;
        for (const wxRect& label : labels)
            for (int y = label.y; y < label.GetBottom(); ++y)
                for (int x = label.x; x < label.GetRight(); ++x)
                {
                    ++all;
                    shown += std::abs(shot.GetRed(x, y) - picture.GetRed(x, y)) < 24 &&
                             std::abs(shot.GetGreen(x, y) - picture.GetGreen(x, y)) < 24 &&
                             std::abs(shot.GetBlue(x, y) - picture.GetBlue(x, y)) < 24;
                }
        return all > 0 ? double(shown) / all : -1.0;
    };
    double share = -1.0;
    wxTheApp->CallAfter([&] {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* about = dynamic_cast<DialogAbout*>(top); about && about->IsModal())
            {
                const wxSize client = about->GetClientSize();
                const wxImage picture = wxImage("bitmaps/Interface/AboutBG.gif", wxBITMAP_TYPE_GIF)
                                            .Scale(client.x, client.y, wxIMAGE_QUALITY_NORMAL);
                std::vector<wxRect> labels;
                for (wxWindow* child : about->GetChildren())
                    if (dynamic_cast<myStaticText*>(child))
                        labels.push_back(child->GetRect().Intersect(wxRect(client)));
                EXPECT_EQ(labels.size(), 7u);
                const wxImage shot = testsupport::CaptureWindowWhen(about, [&](const wxImage& image) {
                    return image.IsOk() && pictureShare(image, picture, labels) > 0.5;
                });
                wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
                EXPECT_TRUE(shot.SaveFile("artefacts/AboutBox.png", wxBITMAP_TYPE_PNG));
                if (shot.IsOk() && picture.IsOk())
                    share = pictureShare(shot, picture, labels);
                wxCommandEvent click(wxEVT_BUTTON, about->GetCloseButton()->GetId());
                click.SetEventObject(about->GetCloseButton());
                about->GetCloseButton()->GetEventHandler()->ProcessEvent(click);
            }
    });
    SendCommand(frame, wxID_ABOUT);
    // The text covers some of each line; the rest is the picture.
    EXPECT_GT(share, 0.5);
}

// The page setup starts from the stored print data with 10 mm margins, and
// what the dialog holds when it closes is stored for the printouts.
TEST_F(MainFrameOutputTest, PageSetupShowsTheStoredPaperAndStoresTheChoice)
{
    EXPECT_EQ(frame->GetPageSetupData().GetMarginTopLeft(), wxPoint(10, 10));
    EXPECT_EQ(frame->GetPageSetupData().GetMarginBottomRight(), wxPoint(10, 10));
    wxPrintData& stored = GlobalSettings::GetInstance()->GetPrintData();
    stored.SetPaperId(wxPAPER_LETTER);
    stored.SetOrientation(wxLANDSCAPE);
    prompts->setUpPage = [](wxPageSetupDialogData& data) {
        data.GetPrintData().SetPaperId(wxPAPER_A4);
        data.GetPrintData().SetOrientation(wxPORTRAIT);
        data.SetMarginTopLeft(wxPoint(15, 20));
    };

    SendCommand(frame, wxID_PAGE_SETUP);
    ASSERT_EQ(prompts->pageSetups.size(), 1u);
    EXPECT_EQ(prompts->pageSetups[0].GetPrintData().GetPaperId(), wxPAPER_LETTER);
    EXPECT_EQ(prompts->pageSetups[0].GetPrintData().GetOrientation(), wxLANDSCAPE);
    EXPECT_EQ(prompts->pageSetups[0].GetMarginTopLeft(), wxPoint(10, 10));
    EXPECT_EQ(GlobalSettings::GetInstance()->GetPrintData().GetPaperId(), wxPAPER_A4);
    EXPECT_EQ(GlobalSettings::GetInstance()->GetPrintData().GetOrientation(), wxPORTRAIT);
    EXPECT_EQ(frame->GetPageSetupData().GetMarginTopLeft(), wxPoint(15, 20));
}

// The settings are read in the application object's constructor, before the
// toolkit has started and set up its native printing. The print and page
// setup dialogs then open on the real window, and Cancel leaves the program
// running with the stored paper unchanged.
struct MainFramePrintDialogsTest : MainFrameFixture
{
    // What the toolkit's start does for its printing module.
    static void StartNativePrinting()
    {
        wxClassInfo* info = wxClassInfo::FindClass("wxGtkPrintModule");
        ASSERT_NE(info, nullptr);
        std::unique_ptr<wxModule> module(static_cast<wxModule*>(info->CreateObject()));
        module->Init();
    }

    void SetUp() override
    {
        GlobalSettings::DeleteInstance();
        wxPrintFactory::SetPrintFactory(new wxNativePrintFactory);
        GlobalSettings::GetInstance();
        StartNativePrinting();
        MainFrameFixture::SetUp();
    }
};

TEST_F(MainFramePrintDialogsTest, PrintAndPageSetupOpenAndCancel)
{
    testsupport::NativeDialogCanceller canceller;
    SendCommand(frame, wxID_PRINT);
    // The page setup is the toolkit's own dialog, reached through the prompts.
    prompts->setUpPage = [](wxPageSetupDialogData& data) { UserPrompts::MakeDefault()->SetUpPage(data); };
    SendCommand(frame, wxID_PAGE_SETUP);

    EXPECT_EQ(canceller.Cancelled(), (std::vector<std::string>{"GtkPrintUnixDialog", "GtkPageSetupUnixDialog"}));
    // A cancelled print is no printing problem to tell the user about.
    EXPECT_TRUE(prompts->asked.empty());
    EXPECT_EQ(GlobalSettings::GetInstance()->GetPrintData().GetOrientation(), wxLANDSCAPE);
    EXPECT_EQ(GlobalSettings::GetInstance()->GetPrintData().GetPaperId(), wxPAPER_LETTER);
    EXPECT_TRUE(frame->IsShown());
}

// The print dialog as a writer answers it: each print's data is kept as it
// was handed over, and the chosen printer and file are given back.
class ChoosingPrintDialog : public PrintToolHost
{
public:
    PrintResult PrintWithDialog(wxPrintout&, wxPrintDialogData& data, wxWindow*) override
    {
        handed.push_back(data.GetPrintData());
        offered.push_back(PrintOutputFile::Get(data.GetPrintData()).utf8_string());
        data.GetPrintData().SetPrinterName(printer);
        PrintOutputFile::Set(data.GetPrintData(), file);
        return PrintResult::Printed;
    }

    wxString printer;
    wxString file;
    std::vector<wxPrintData> handed;
    std::vector<std::string> offered;
};

// Print to File offers the drill's name in the documents folder: left to
// itself, the toolkit's dialog offers output.pdf in the working folder.
TEST_F(MainFramePrintDialogsTest, PrintToFileOffersTheDrillsNameInTheDocumentsFolder)
{
    GlobalSettings::GetInstance()->GetPrintData().SetPrinterName("Print to File");
    frame->GetProductionInfo().GetSegment()->SetTitle("Fall Show");
    testsupport::NativeDialogCanceller canceller;
    SendCommand(frame, wxID_PRINT);
    ASSERT_EQ(canceller.OfferedFiles().size(), 1u);
    const wxFileName offered(srd::misc::GetUserDocumentsDir(true) + "Fall Show.pdf");
    EXPECT_EQ(canceller.OfferedFiles()[0], wxFileSystem::FileNameToURL(offered).utf8_string());
}

// The next print offers the printer chosen and a file in the folder chosen,
// named after the drill it prints.
TEST_F(MainFramePrintDialogsTest, TheNextPrintOffersThePrinterAndFolderChosen)
{
    testsupport::ScopedSeam<PrintToolHost, ChoosingPrintDialog> dialog;
    const wxString folder = wxString::FromUTF8(testsupport::TempFolder("printed"));
    dialog->printer = "Office Laser";
    dialog->file = folder + "/proof.pdf";
    frame->GetProductionInfo().GetSegment()->SetTitle("Fall Show");
    SendCommand(frame, wxID_PRINT);
    // A title is a name, never a way into another folder.
    frame->GetProductionInfo().GetSegment()->SetTitle("Opener/Closer");
    SendCommand(frame, wxID_PRINT);

    ASSERT_EQ(dialog->handed.size(), 2u);
    EXPECT_EQ(dialog->handed[1].GetPrinterName(), "Office Laser");
    EXPECT_EQ(dialog->offered[1], (folder + "/Opener-Closer.pdf").utf8_string());
    EXPECT_EQ(GlobalSettings::GetInstance()->GetPrintData().GetPrinterName(), "Office Laser");
    EXPECT_TRUE(prompts->asked.empty());
}

// The dot sheet tool's Print offers a print to a file the sheets' own name
// in the documents folder (the toolkit's dialog alone offers output.pdf in
// the working folder), and the printer chosen is offered again.
TEST_F(MainFramePrintDialogsTest, TheDotSheetToolsPrintOffersTheSheetsNameInTheDocumentsFolder)
{
    testsupport::ScopedSeam<PrintToolHost, ChoosingPrintDialog> dialog;
    dialog->printer = "Print to File";
    dialog->file = wxString::FromUTF8(testsupport::TempFolder("sheets")) + "/sheets.pdf";
    frame->GetProductionInfo().GetSegment()->SetTitle("Fall Show");
    SendCommand(frame, PanelMain::kPrintedPage);
    auto* printMode = dynamic_cast<ToolPMPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
    ASSERT_NE(printMode, nullptr);
    wxWindow* dotSheets = printMode->FindWindow(ToolPMPanel::kDotSheetTool);
    ASSERT_NE(dotSheets, nullptr);
    wxCommandEvent open(wxEVT_BUTTON, dotSheets->GetId());
    open.SetEventObject(dotSheets);
    dotSheets->GetEventHandler()->ProcessEvent(open);
    ASSERT_TRUE(testsupport::PumpUntil(
        [] { return ToolSingleton::GetInstance()->GetToolId() == ToolPrintDotSheet::kToolId; }, 3000));
    wxWindow* panel = ToolSingleton::GetInstance()->GetTool()->GetPanel();
    wxWindow* print = nullptr;
    for (wxWindow* child : panel->GetChildren())
        if (child->GetLabel() == "Print")
            print = child;
    ASSERT_NE(print, nullptr);
    prompts = PromptsDouble::Install(wxOK);
    for (int time = 0; time < 2; ++time)
    {
        wxCommandEvent click(wxEVT_BUTTON, print->GetId());
        click.SetEventObject(print);
        print->GetEventHandler()->ProcessEvent(click);
    }

    ASSERT_EQ(dialog->offered.size(), 2u);
    EXPECT_EQ(dialog->offered[0], (srd::misc::GetUserDocumentsDir(true) + "Fall Show_DotSheets.pdf").utf8_string());
    EXPECT_EQ(dialog->handed[1].GetPrinterName(), "Print to File");
    EXPECT_EQ(dialog->offered[1], (wxFileName(dialog->file).GetPath() + "/Fall Show_DotSheets.pdf").utf8_string());
}

// A new drill's first set is printed at the scale of its field: 0.07 on the
// football field File > New starts with, whatever canvas was open, and 0.1
// once the first page is fitted to a custom canvas (as the wizard fits it).
TEST_F(MainFrameOutputTest, ANewDrillsFirstSetIsPrintedAtTheScaleOfItsField)
{
    ShowTopView();
    GetGui()->SetFieldType(CanvasModel::kFieldCustom, false);
    SendCommand(frame, wxID_NEW);
    ASSERT_NE(GetGui()->GetFieldType(), CanvasModel::kFieldCustom);
    DrillSet* first = GetDrillSetList().GetDrillSetAt(1);
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->GetPrintUserScaleX(), 0.07);
    EXPECT_DOUBLE_EQ(first->GetPrintUserScaleY(), 0.07);

    GetGui()->SetFieldType(CanvasModel::kFieldCustom, false);
    frame->GetFiles().FitFirstPage();
    EXPECT_DOUBLE_EQ(first->GetPrintUserScaleX(), 0.1);
    EXPECT_DOUBLE_EQ(first->GetPrintUserScaleY(), 0.1);
}

// File > Export Production opens a dialog with a title bar whose buttons
// are the tool panels' half-width skinned ones, Export! highlighted, tall
// enough to read and press; Enter exports (here the file chooser is
// cancelled and the dialog stays) and Escape closes it.
TEST_F(MainFrameOutputTest, TheExportDialogHasATitleReadableButtonsAndClosesOnEscape)
{
    frame->NewDrill();
    bool seen = false;
    wxTheApp->CallAfter([this, &seen] {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<DialogExport*>(top); dialog && dialog->IsModal())
            {
                seen = true;
                EXPECT_TRUE(dialog->HasFlag(wxCAPTION));
                EXPECT_FALSE(dialog->GetTitle().empty());
                for (const char* label : {"All", "None", "Export!", "Cancel"})
                {
                    myPropertiesButtonHalf* button = nullptr;
                    for (wxWindow* child : dialog->GetChildren())
                        if (child->GetLabel() == label)
                            button = dynamic_cast<myPropertiesButtonHalf*>(child);
                    ASSERT_NE(button, nullptr) << label;
                    EXPECT_EQ(button->GetName(), "wxSkinButton") << label;
                    EXPECT_EQ(button->IsHighlighted(), std::string(label) == "Export!") << label;
                    EXPECT_GE(button->GetSize().y, 18) << label;
                    EXPECT_TRUE(wxRect(dialog->GetClientSize()).Contains(button->GetRect())) << label;
                }
                const auto press = [dialog](int key) {
                    wxKeyEvent event(wxEVT_CHAR_HOOK);
                    event.m_keyCode = key;
                    event.SetEventObject(dialog);
                    dialog->GetEventHandler()->ProcessEvent(event);
                };
                const std::size_t chosen = prompts->fileFolders.size();
                press(WXK_RETURN);
                EXPECT_EQ(prompts->fileFolders.size(), chosen + 1) << "Enter did not export";
                EXPECT_TRUE(dialog->IsModal());
                press(WXK_ESCAPE);
                // A dialog that did not close is closed here, so the test ends.
                if (dialog->IsModal())
                {
                    ADD_FAILURE() << "Escape left the export dialog open";
                    dialog->EndModal(wxID_CANCEL);
                }
            }
    });
    SendCommand(frame, 16015);
    EXPECT_TRUE(seen);
}

// A writer prints to a file through the toolkit's own print dialog, from
// the pages' preview, from the main window, from the dot sheets' preview,
// then from the main window again. Print to File and the folder printed to,
// once chosen by the main window's print, are what every later dialog opens
// on, with a file named after the drill (and its dot sheets); a preview's
// print keeps nothing of its choice. The first file offered is in the
// documents folder, not the program's working folder.
TEST_F(MainFramePrintDialogsTest, OnlyThePrintOfTheMainWindowKeepsItsPrinterAndFolder)
{
    SendCommand(frame, wxID_NEW);
    // One performer, so that the dot sheets have a page to print.
    PerformerListSingleton::GetInstance()->AddNewPerformer(0.0f, 0.0f, "James")->SetTag("Q7");
    frame->GetProductionInfo().GetSegment()->SetTitle("Fall Show");
    const wxString folder = wxString::FromUTF8(testsupport::TempFolder("printed"));
    const wxString elsewhere = wxString::FromUTF8(testsupport::TempFolder("previewed"));
    const auto uri = [](const wxString& path) { return wxFileSystem::FileNameToURL(wxFileName(path)).utf8_string(); };
    const auto printFromPreview = [this](int previewCommand) {
        SendCommand(frame, previewCommand);
        wxPreviewFrame* preview = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* found = dynamic_cast<wxPreviewFrame*>(window))
                preview = found;
        ASSERT_NE(preview, nullptr);
        wxCommandEvent print(wxEVT_BUTTON, wxID_PREVIEW_PRINT);
        preview->GetControlBar()->GetEventHandler()->ProcessEvent(print);
        preview->Close(true);
        wxTheApp->ProcessIdle();
    };
    const wxPrintData stored = GlobalSettings::GetInstance()->GetPrintData();
    testsupport::NativePrintToFile user;

    user.PrintTo(uri(elsewhere + "/proof.pdf"));
    printFromPreview(wxID_PREVIEW);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return testsupport::PdfPageCount(elsewhere + "/proof.pdf") == 1; }, 10000));
    EXPECT_EQ(GlobalSettings::GetInstance()->GetPrintData().GetPrinterName(), stored.GetPrinterName());
    EXPECT_EQ(PrintOutputFile::Get(GlobalSettings::GetInstance()->GetPrintData()), PrintOutputFile::Get(stored));
    user.PrintTo(uri(folder + "/again.pdf"));
    SendCommand(frame, wxID_PRINT);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return testsupport::PdfPageCount(folder + "/again.pdf") == 1; }, 10000));
    user.PrintTo(uri(elsewhere + "/sheets.pdf"));
    printFromPreview(kPreviewDotSheets);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return wxFileExists(elsewhere + "/sheets.pdf"); }, 10000));
    user.PrintTo("");
    SendCommand(frame, wxID_PRINT);

    ASSERT_EQ(user.OfferedPrinters().size(), 4u);
    ASSERT_EQ(user.OfferedFiles().size(), 4u);
    const wxString documents = srd::misc::GetUserDocumentsDir(true);
    EXPECT_EQ(user.OfferedFiles()[0], uri(documents + "Fall Show.pdf"));
    EXPECT_EQ(user.OfferedFiles()[1], uri(documents + "Fall Show.pdf"));
    EXPECT_EQ(user.OfferedFiles()[2], uri(folder + "/Fall Show_DotSheets.pdf"));
    EXPECT_EQ(user.OfferedFiles()[3], uri(folder + "/Fall Show.pdf"));
    EXPECT_EQ(user.OfferedPrinters()[1], user.OfferedPrinters()[0]);
    for (std::size_t later : {2u, 3u})
        EXPECT_EQ(user.OfferedPrinters()[later], "Print to File") << later;
    EXPECT_EQ(GlobalSettings::GetInstance()->GetPrintData().GetOrientation(), wxLANDSCAPE);
    EXPECT_TRUE(prompts->asked.empty());
}
