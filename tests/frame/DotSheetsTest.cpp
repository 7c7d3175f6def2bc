// Dot sheets on the real main window, as a writer prints them for a few
// performers of a large show: the dot sheet tool opened from print mode
// shows a sheet in the page view, and Save PDF writes one page per chosen
// performer in the single-performer format, one row per set with the field
// positions the drill has.
#include "MainFrameFixture.h"

#include "app/GlobalSettings.h"
#include "files/ProgressSink.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "print/DrillPanel.h"
#include "sets/DrillSetListSingleton.h"
#include "support/ControlInput.h"
#include "support/FullDisk.h"
#include "support/PdfInfo.h"
#include "support/RecordedProgress.h"
#include "support/ScopedSeam.h"
#include "support/ScreenPixels.h"
#include "support/TestFiles.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/print/ToolPMPanel.h"
#include "tools/print/ToolPDSPanel.h"
#include "tools/print/ToolPrintDotSheet.h"
#include "forms/BullPen.h"
#include "view/Gui.h"

#include <boost/make_shared.hpp>

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>

#include <vector>

class DotSheetsTest : public MainFrameFixture
{
protected:
    static constexpr int kPerformers = 120;
    static constexpr int kSets = 5;

    // A show of 120 performers over five sets, each performer on a dot of
    // his own at every set, standing still from set 3 to set 4.
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        DrillSetListSingleton& sets = GetDrillSetList();
        for (int tries = 0; sets.GetNumberOfSets() < kSets && tries < 2 * kSets; ++tries)
        {
            sets.SetCurrentSetAndCount(sets.GetNumberOfSets(), 0);
            frame->AddSet();
        }
        ASSERT_EQ(sets.GetNumberOfSets(), kSets);
        for (int number = 1; number <= kPerformers; ++number)
        {
            auto performer = boost::make_shared<Performer>();
            performer->SetName(std::to_string(number));
            performer->SetTag("P" + std::to_string(number));
            for (int set = 1; set <= kSets; ++set)
            {
                const int still = set == 4 ? 3 : set;
                performer->SetPositionFromVector(
                    VECTOR3(-40.0f + 0.6f * number + 2.5f * still, -20.0f + 0.3f * number + 1.5f * still, 0.0f), set,
                    0);
            }
            PerformerListSingleton::GetInstance()->AppendPerformer(performer);
        }
        sets.SetCurrentSetAndCount(1, 0);
    }

    static void SendCommand(wxWindow* frame, int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(command);
    }
    static void Click(wxWindow* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    static std::string PdfPageText(const wxString& path, int pageNumber)
    {
        const std::string command = "pdftotext -layout -f " + std::to_string(pageNumber) + " -l " +
                                    std::to_string(pageNumber) + " '" + std::string(path.utf8_str()) + "' - 2>&1";
        FILE* out = popen(command.c_str(), "r");
        if (!out)
            return {};
        std::string text;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, out))
            text += buffer;
        pclose(out);
        return text;
    }
    // Runs of blanks as one, as the columns of a layout come out of poppler.
    static wxString Words(const wxString& text)
    {
        wxString words;
        wxStringTokenizer tokens(text, " \t");
        while (tokens.HasMoreTokens())
            words += (words.empty() ? "" : " ") + tokens.GetNextToken();
        return words;
    }
    // The lines of the page that hold the set's row: its label first, then
    // the two position texts.
    static int RowsOf(const std::string& text, int set, const wxString& leftRight, const wxString& frontBack)
    {
        int rows = 0;
        wxStringTokenizer lines(wxString::FromUTF8(text), "\n");
        while (lines.HasMoreTokens())
        {
            const wxString line = Words(lines.GetNextToken());
            if (line.BeforeFirst(' ') == wxString::Format("%d", set) && line.Contains(Words(leftRight)) &&
                line.Contains(Words(frontBack)))
                ++rows;
        }
        return rows;
    }
};

TEST_F(DotSheetsTest, ThreeChosenPerformersGetAPageEachWithTheirPositionAtEverySet)
{
    SendCommand(frame, PanelMain::kPrintedPage);
    testsupport::PumpFor(100);
    auto* printMode = dynamic_cast<ToolPMPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
    ASSERT_NE(printMode, nullptr);
    Click(printMode->FindWindow(ToolPMPanel::kDotSheetTool));
    // The button queues the switch: the tool changes once the loop runs.
    testsupport::PumpUntil([] { return ToolSingleton::GetInstance()->GetToolId() == ToolPrintDotSheet::kToolId; },
                           3000);
    ASSERT_EQ(ToolSingleton::GetInstance()->GetToolId(), ToolPrintDotSheet::kToolId);
    auto* panel = dynamic_cast<ToolPDSPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
    ASSERT_NE(panel, nullptr);

    const std::vector<int> chosen = {7, 64, 118};
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    // The first waits in the bull pen, beyond the goal line and the back
    // sideline, in every set.
    PerformerGroup waiting("waiting");
    waiting.Add(list->GetPerformerByName("7"));
    GetGui()->GetBullPen()->InsertGroup(&waiting);
    for (std::size_t i = 0; i < chosen.size(); ++i)
        ASSERT_TRUE(list->SelectPerformerByName(std::to_string(chosen[i]), i == 0));
    testsupport::ChooseAt(panel->GetFormatChoice(), 0);
    testsupport::ChooseAt(panel->GetPerformersChoice(), 1);
    EXPECT_EQ(panel->GetLastPage(), 3);

    // The page view shows the first sheet on the desk.
    DrillPanel* page = frame->GetDrillPanel();
    const wxImage shot = testsupport::CaptureWindowWhen(page, [](const wxImage& image) {
        return image.IsOk() && image.GetRed(5, image.GetHeight() / 2) == 255;
    });
    ASSERT_TRUE(shot.IsOk());
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(shot.SaveFile("artefacts/DotSheetPreview.png", wxBITMAP_TYPE_PNG));

    const wxString path = wxString::FromUTF8(testsupport::TempFolder("dotsheets")) + "/sheets.pdf";
    prompts = PromptsDouble::Install(wxOK, path);
    {
        testsupport::ScopedSeam<ProgressSink::Factory, testsupport::RecordedProgress> progress;
        Click(panel->GetSavePdfButton());
        // Under the program's name, "Saving to PDF" runs from the first
        // page (the start) to the last (the end).
        EXPECT_EQ(progress->titles, std::vector<wxString>{wxTheApp->GetAppDisplayName()});
        EXPECT_EQ(progress->values, (std::vector<int>{0, 500, 1000}));
        EXPECT_EQ(progress->messages, std::vector<wxString>(3, "Saving to PDF"));
    }
    ASSERT_EQ(testsupport::PdfPageCount(path), 3);
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_EQ(std::system(("pdftoppm -f 1 -l 1 -r 72 -png -singlefile '" + std::string(path.utf8_str()) +
                           "' artefacts/DotSheetsPdf")
                              .c_str()),
              0);

    // Off the field, a spot is so many steps outside the goal line.
    const std::string waitingText = PdfPageText(path, 1);
    EXPECT_NE(waitingText.find("Outside 0 Stage Right"), std::string::npos) << waitingText;
    EXPECT_EQ(waitingText.find(" -"), std::string::npos) << waitingText;
    for (std::size_t i = 0; i < chosen.size(); ++i)
    {
        const std::string text = PdfPageText(path, static_cast<int>(i) + 1);
        SCOPED_TRACE(text);
        EXPECT_NE(text.find("Label: P" + std::to_string(chosen[i])), std::string::npos);
        const boost::shared_ptr<Performer> performer = list->GetPerformerByName(std::to_string(chosen[i]));
        for (int set = 1; set <= kSets; ++set)
        {
            wxString frontBack;
            const wxString leftRight = GetGui()->GetFieldPositionText(
                performer->GetPositionAtCount(set, 0), frontBack, false);
            EXPECT_EQ(RowsOf(text, set, leftRight, frontBack), 1) << "set " << set << ": " << leftRight << " / "
                                                                  << frontBack;
        }
    }
    // Saved again as the disk fills up: the user is told why nothing was
    // written, and the sheets saved before stay as they were.
    const wxString before = testsupport::PdfPageText(path, 1);
    prompts = PromptsDouble::Install(wxOK, path);
    {
        testsupport::FullDisk full;
        Click(panel->GetSavePdfButton());
    }
    ASSERT_EQ(prompts->told.size(), 1u);
    EXPECT_TRUE(prompts->told[0].StartsWith("The PDF could not be written") &&
                prompts->told[0].Contains("File too large"))
        << prompts->told[0];
    EXPECT_EQ(testsupport::PdfPageText(path, 1), before);
}
