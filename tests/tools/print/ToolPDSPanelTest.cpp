// The dot sheet tool's panel on the page view: the preview page and its
// controls in step, the format and font size, the step-size options, the
// page count following the performers to print, the grid names, the range,
// the page view's input taken while it lives, and the output's summary and
// PDF.
#include "PrintToolFixture.h"

#include "app/GlobalSettings.h"
#include "app/SrdTextCtrl.h"
#include "files/ProgressSink.h"
#include "platform/wxSkinCheckBox.h"
#include "print/PrintoutDotSheet.h"
#include "support/ControlInput.h"
#include "support/PdfInfo.h"
#include "support/RecordedProgress.h"
#include "support/PromptsDouble.h"
#include "support/TestFiles.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinSliderHorz.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/myStaticText.h"
#include "tools/print/DotSheetSummary.h"
#include "tools/print/ToolPDSPanel.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/spinctrl.h>

#include <deque>
#include <vector>

namespace
{

// Holds a live dot sheet panel over the page view, with helpers that set a control and then send
// the event a user's change would cause. The pointer is null whenever a test has deleted the panel
// itself.
class ToolPDSPanelTest : public PrintToolFixture
{
protected:
    // The settings are shared by the whole process, so format, font size and performer choice are
    // put to known values. They and the marker range come before the panel is built, so that it
    // starts from them.
    void SetUp() override
    {
        PrintToolFixture::SetUp();
        GlobalSettings* settings = GlobalSettings::GetInstance();
        settings->SetDotSheetFormat(0);
        settings->SetDotSheetFontSize(12);
        settings->SetDotSheetPerformers(0);
        Host().range.SetStart(DrillTime(1, 0, 0));
        Host().range.SetEnd(DrillTime(3, 0, 0));
        panel = new ToolPDSPanel(frame, page);
        panel->UpdateToolDisplay();
    }
    // The panel holds on to the page view's input while it lives, so it goes before the fixture
    // takes the page apart. A test that deleted it has set the pointer to null.
    void TearDown() override
    {
        if (panel)
            delete panel;
        PrintToolFixture::TearDown();
    }

    // The value is set on the control and also carried in the event, so both agree. The event goes
    // straight to the panel, which must find the handler by the spin control's id.
    void Spin(mySpinCtrl* spin, int value)
    {
        spin->SetValue(value);
        wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
        event.SetEventObject(spin);
        event.SetInt(value);
        panel->GetEventHandler()->ProcessEvent(event);
    }
    // Sent through the slider, unlike Spin. The event's int stays 0, so for any other position a
    // handler has to ask the slider itself.
    void Slide(mySkinSliderHorz* slider, int value)
    {
        slider->SetValue(value);
        wxCommandEvent event(wxEVT_SLIDER, slider->GetId());
        event.SetEventObject(slider);
        slider->GetEventHandler()->ProcessEvent(event);
    }
    // The skinned box wraps a real check box, and it is the inner one's id and handler that the
    // event must use. SetValue comes first so the box already shows the new state when the handler
    // runs.
    void Tick(mySkinCheckBox* box, bool on)
    {
        box->SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetCheckBox()->GetId());
        event.SetEventObject(box->GetCheckBox());
        event.SetInt(on);
        box->GetCheckBox()->GetEventHandler()->ProcessEvent(event);
    }

    ToolPDSPanel* panel = nullptr;
};
} // namespace

TEST_F(ToolPDSPanelTest, ThePreviewShowsPageOneAndItsControlsStayInStep)
{
    // Two performers, one sheet each.
    EXPECT_EQ(panel->GetEventHandlerOfPage()->GetPage(), 1);
    EXPECT_EQ(panel->GetLastPage(), 2);
    EXPECT_EQ(panel->GetPageCountText()->GetLabel(), "/ 2");
    Spin(panel->GetPageSpin(), 2);
    // Pages count from 1 and the slider from 0: page 2 is position 1, and position 0 below is page
    // 1.
    EXPECT_EQ(panel->GetPageSlider()->GetValue(), 1);
    EXPECT_EQ(panel->GetEventHandlerOfPage()->GetPage(), 2);
    Slide(panel->GetPageSlider(), 0);
    EXPECT_EQ(panel->GetPageSpin()->GetValue(), 1);

    Spin(panel->GetFontSpin(), 25);
    // The font slider starts at size 5, so size 25 is position 25 - 5 = 20, and position 0 gives
    // size 5 back.
    EXPECT_EQ(panel->GetFontSlider()->GetValue(), 20);
    EXPECT_EQ(GlobalSettings::GetInstance()->GetDotSheetFontSize(), 25);
    Slide(panel->GetFontSlider(), 0);
    EXPECT_EQ(panel->GetFontSpin()->GetValue(), 5);
    // The printout must follow as well, or the preview would go on drawing in the old size.
    EXPECT_EQ(panel->GetPrintout()->GetFontSize(), 5);
}

// Starts with format 2 because SetUp leaves format 0, so the first choice is a real change.
// Formats 2 and 3 bring size 9 and no short forms; going back to 0 and 1 must restore size 12 and
// enable the box again.
TEST_F(ToolPDSPanelTest, TheFormatSetsTheFontSizeAndTheShortForms)
{
    for (const auto& [format, size, shortForms] :
         {std::tuple{2, 9, false}, std::tuple{3, 9, false}, std::tuple{0, 12, true}, std::tuple{1, 12, true}})
    {
        SCOPED_TRACE(format);
        testsupport::ChooseAt(panel->GetFormatChoice(), format);
        EXPECT_EQ(GlobalSettings::GetInstance()->GetDotSheetFormat(), format);
        EXPECT_EQ(panel->GetFontSpin()->GetValue(), size);
        // The slider keeps its offset of 5 after a format change: size 9 is position 4, size 12 is
        // position 7.
        EXPECT_EQ(panel->GetFontSlider()->GetValue(), size - 5);
        EXPECT_EQ(panel->GetShortFormsCheck()->GetCheckBox()->IsEnabled(), shortForms);
    }
}

// Switching step size off greys out its two forms but must leave their stored settings true, so
// the user's choice is back when step size is switched on again.
TEST_F(ToolPDSPanelTest, StepSizeOffDisablesItsFormsButKeepsThem)
{
    Tick(panel->GetColloquialCheck(), true);
    Tick(panel->GetExpressiveCheck(), true);
    Tick(panel->GetStepSizeCheck(), false);
    EXPECT_FALSE(panel->GetColloquialCheck()->GetCheckBox()->IsEnabled());
    EXPECT_FALSE(panel->GetExpressiveCheck()->GetCheckBox()->IsEnabled());
    EXPECT_TRUE(GlobalSettings::GetInstance()->GetColloquialStepSize());
    EXPECT_TRUE(GlobalSettings::GetInstance()->GetExpressiveStepSize());
    Tick(panel->GetStepSizeCheck(), true);
    EXPECT_TRUE(panel->GetColloquialCheck()->GetCheckBox()->IsEnabled());
}

// Ten performers give ten pages, and the preview is put on page 8. Printing three selected
// performers leaves three pages, so the current page must be pulled back to 3, with the spin
// control on 3 and the slider on 2.
TEST_F(ToolPDSPanelTest, ThePageFollowsWhenFewerSheetsAreLeft)
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    for (int i = 0; i < 8; ++i)
        list->AddNewPerformer(static_cast<float>(i), 2.0f, "James");
    // Performers added straight to the list do not go through the panel, so it is asked to count
    // again before the last page is read.
    panel->UpdateToolDisplay();
    ASSERT_EQ(panel->GetLastPage(), 10);
    Spin(panel->GetPageSpin(), 8);
    // The selection is built up over three calls: the later ones pass false and add to what is
    // selected, which is why three sheets remain.
    list->SelectPerformerByName("1", true);
    list->SelectPerformerByName("2", false);
    list->SelectPerformerByName("3", false);
    testsupport::ChooseAt(panel->GetPerformersChoice(), 1);
    panel->RefreshPages();
    EXPECT_EQ(panel->GetLastPage(), 3);
    EXPECT_EQ(panel->GetCurrentPage(), 3);
    EXPECT_EQ(panel->GetPageSpin()->GetValue(), 3);
    EXPECT_EQ(panel->GetPageSlider()->GetValue(), 2);
}

TEST_F(ToolPDSPanelTest, AGridNameIsStoredAndSavedAtEveryKeystrokeAndReset)
{
    // Fields 0 to 11 hold the long names and 12 to 23 the short ones, so 15 is the short form of
    // label 3. Its id is the first field's id plus 15.
    SrdTextCtrl* stageLeftAbbr = panel->GetGridNameText(15);
    EXPECT_EQ(stageLeftAbbr->GetId(), 10018);
    EXPECT_EQ(stageLeftAbbr->GetValue(), "St.L");
    // Each keystroke is one change of the field's text: the settings file
    // holds the name as it stands after each of them.
    for (const wxString typed : {"St.L#", "St.L#%", "St.L#%@"})
    {
        // SetValue on a text control sends a text event as typing does, so the handler stores and
        // saves the name without an event built here.
        stageLeftAbbr->SetValue(typed);
        EXPECT_EQ(GlobalSettings::GetInstance()->GetDirectionLabel(GlobalSettings::kLabelStageLeft, true), typed);
        // The file's bytes are searched, not the settings object, since a name held in memory but
        // not written would pass the check above. The file holds UTF-8, so the text is converted
        // first.
        EXPECT_NE(testsupport::ReadBytes(GlobalSettings::GetSettingsPath()).find(typed.utf8_string()),
                  std::string::npos)
            << typed;
    }
    // The handler is called directly, and the event is there just because it takes one. The reset
    // also keeps the typed name out of the shared settings for later tests.
    wxCommandEvent reset(wxEVT_BUTTON);
    panel->OnButtonResetGridNames(reset);
    EXPECT_EQ(stageLeftAbbr->GetValue(), "St.L");
}

// Every grid name field's id reaches the handler with its own index: the
// twelve long forms in the order of the labels, then their short forms.
TEST_F(ToolPDSPanelTest, EachGridNameFieldStoresItsOwnLabel)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    for (int k = 0; k < ToolPDSPanel::kGridNames; ++k)
    {
        SrdTextCtrl* field = panel->GetGridNameText(k);
        ASSERT_EQ(field->GetId(), ToolPDSPanel::kFirstGridName + k);
        // The text differs from field to field, so two fields wired to each other's label would be
        // caught.
        const wxString typed = wxString::Format("name %d", k);
        field->SetValue(typed);
        // Field 15, for example, must store "name 15" as label 15 % 12 = 3, in the short form
        // because 15 is at least 12.
        EXPECT_EQ(settings->GetDirectionLabel(k % 12, k >= 12), typed) << "field " << k;
    }
    wxCommandEvent reset(wxEVT_BUTTON);
    panel->OnButtonResetGridNames(reset);
}

TEST_F(ToolPDSPanelTest, TheRangeTextsAndThePageViewsInputWhileThePanelLives)
{
    EXPECT_EQ(panel->GetBeginText()->GetLabel(), "Set 1");
    EXPECT_EQ(panel->GetEndText()->GetLabel(), "Set 3");
    // The wheel, a press and a key reach the handler, not the page view.
    page->ToggleLockPageView();
    // The page was unlocked just before. On a locked page the wheel might change nothing anyway,
    // and an unchanged scale would prove nothing.
    const double scale = CurrentPage().GetPrintUserScaleX();
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    // Rotation equal to the delta is one full notch forward.
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    page->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_DOUBLE_EQ(CurrentPage().GetPrintUserScaleX(), scale);
    Mouse(wxEVT_LEFT_DOWN, wxPoint(300, 300), true);
    EXPECT_EQ(page->GetGroups().GetGroup("DrillPanel"), nullptr);
    // Once the panel goes, the page view takes them again.
    delete panel;
    // TearDown deletes whatever this still points at, so it must be cleared once the panel is
    // gone.
    panel = nullptr;
    // The very same event now zooms the page, which shows that the panel, and not the event, held
    // it back before.
    page->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_GT(CurrentPage().GetPrintUserScaleX(), scale);
}

TEST(DotSheetSummaryTest, TheSummaryCountsPeopleAndProps)
{
    struct Case
    {
        int people, props;
        bool selected;
        const char* performers;
        const char* breakdown;
    };
    // Covers the wording's branches: singular at a total of one, both kinds joined by "and" with
    // their sum (3 + 2 = 5), a kind with no members left out, and ALL against SELECTED.
    const Case cases[] = {
        {1, 0, false, "ALL 1 Performer\n", "(1 Person)"},
        {3, 2, false, "ALL 5 Performers\n", "(3 People and 2 Props)"},
        {0, 1, true, "1 SELECTED Performer\n", "(1 Prop)"},
    };
    for (const Case& c : cases)
    {
        const wxString text = DotSheetSummary(c.people, c.props, c.selected, "Set 1", "Set 4", false);
        EXPECT_NE(text.Find(c.performers), wxNOT_FOUND) << text;
        EXPECT_NE(text.Find(c.breakdown), wxNOT_FOUND) << text;
        EXPECT_NE(text.Find("from\nSet 1 to Set 4."), wxNOT_FOUND) << text;
    }
    EXPECT_TRUE(DotSheetSummary(1, 0, false, "a", "b", true).StartsWith("You are about to print"));
}

TEST_F(ToolPDSPanelTest, SavePdfWritesThePagesAndAStopKeepsAnExistingFile)
{
    const wxString folder = wxString::FromUTF8(testsupport::TempFolder("dotsheets"));
    // "sheets.PDF" is no ".pdf" name: the extension is added.
    auto prompts = PromptsDouble::Install(wxOK, folder + "/sheets.PDF");
    auto progress = std::make_unique<testsupport::RecordedProgress>();
    // Taken before the move: the slot then owns the recorder, and this reference stays good as
    // long as the slot keeps it. It lets the test tell later runs when to stop.
    testsupport::RecordedProgress& stops = *progress;
    SeamSlot<ProgressSink::Factory>::Set(std::move(progress));
    wxCommandEvent click(wxEVT_BUTTON);
    panel->OnButtonSavePdf(click);
    // Two performers make two pages in format 0.
    EXPECT_EQ(testsupport::PdfPageCount(folder + "/sheets.PDF.pdf"), 2);
    ASSERT_FALSE(prompts->asked.empty());
    EXPECT_NE(prompts->asked.front().Find("ALL 2 Performers"), wxNOT_FOUND);

    // Stopped after the first page and confirmed: the file written before
    // stays as it was.
    const auto sizeBefore = wxFileName(folder + "/sheets.PDF.pdf").GetSize();
    // wxYES answers the question whether to stop, and the path is now the file written above, so
    // an early overwrite would show.
    prompts = PromptsDouble::Install(wxYES, folder + "/sheets.PDF.pdf");
    stops.stops = {true};
    panel->OnButtonSavePdf(click);
    EXPECT_EQ(wxFileName(folder + "/sheets.PDF.pdf").GetSize(), sizeBefore);
    // A new name stopped leaves no file at all.
    prompts = PromptsDouble::Install(wxYES, folder + "/stopped.pdf");
    // The answers are set anew for this run, which must again stop after its first page.
    stops.stops = {true};
    panel->OnButtonSavePdf(click);
    EXPECT_FALSE(wxFileExists(folder + "/stopped.pdf"));
}

// The progress of a PDF is shown under the program's name with the words
// "Saving to PDF", from the first page (the start) to the last (the end);
// a single page is at once at the end.
TEST_F(ToolPDSPanelTest, ThePdfProgressRunsFromTheFirstPageToTheLast)
{
    // A third performer makes three pages in format 0, so the progress has a middle value to
    // check.
    PerformerListSingleton::GetInstance()->AddNewPerformer(4.0f, 2.0f, "James");
    const wxString folder = wxString::FromUTF8(testsupport::TempFolder("dotsheetprogress"));
    const struct
    {
        int format;
        std::vector<int> values;
    } cases[] = {{0, {0, 500, 1000}}, {1, {1000}}};
    for (const auto& c : cases)
    {
        testsupport::ChooseAt(panel->GetFormatChoice(), c.format);
        auto prompts = PromptsDouble::Install(wxOK, folder + wxString::Format("/format%d.pdf", c.format));
        // A new recorder for either format, so the values of the first run do not mix with those
        // of the second.
        auto progress = std::make_unique<testsupport::RecordedProgress>();
        testsupport::RecordedProgress& recorded = *progress;
        SeamSlot<ProgressSink::Factory>::Set(std::move(progress));
        wxCommandEvent click(wxEVT_BUTTON);
        panel->OnButtonSavePdf(click);
        EXPECT_EQ(recorded.titles, std::vector<wxString>{wxTheApp->GetAppDisplayName()}) << c.format;
        EXPECT_EQ(recorded.values, c.values) << c.format;
        for (const wxString& message : recorded.messages)
            EXPECT_EQ(message, "Saving to PDF");
    }
}
