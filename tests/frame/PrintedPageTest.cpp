// The printed pages on the real main window, used as a writer does: the
// page view shows the sheet on the desk, Print to PDF writes each set's page
// with its header, field, dots, labels and count strip, and in print mode
// the page is zoomed, given a text box and an arrow (undone and redone) and
// a range of it saved as a PDF.
#include "MainFrameFixture.h"

#include "core/DrillTimeRange.h"
#include "core/SeamSlot.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "print/DrillPanel.h"
#include "sets/DrillTextCtrlObj.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionSegment.h"
#include "sets/Subset.h"
#include "support/FrameReadback.h"
#include "support/PdfInfo.h"
#include "support/ScreenPixels.h"
#include "support/SyntheticMouse.h"
#include "support/TestFiles.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/print/PrintToolHost.h"
#include "tools/print/ToolPMPanel.h"
#include "tools/print/ToolPrintArrow.h"
#include "tools/print/ToolPrintMode.h"
#include "tools/print/ToolPrintTxtCtrl.h"
#include "undo/UndoSingleton.h"
#include "forms/BullPen.h"
#include "view/Gui.h"

#include <boost/make_shared.hpp>

#include <wx/filename.h>
#include <wx/textctrl.h>

class PrintedPageTest : public MainFrameFixture
{
protected:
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

    static void Mouse(wxWindow* window, wxEventType type, const wxPoint& at, bool left = false, int rotation = 0)
    {
        wxMouseEvent event(type);
        event.SetEventObject(window);
        event.SetPosition(at);
        event.SetLeftDown(left);
        if (type == wxEVT_MOUSEWHEEL)
        {
            event.m_wheelRotation = rotation;
            event.m_wheelDelta = 120;
        }
        window->GetEventHandler()->ProcessEvent(event);
    }

    static void Drag(wxWindow* window, const wxPoint& from, const wxPoint& to)
    {
        Mouse(window, wxEVT_LEFT_DOWN, from, true);
        Mouse(window, wxEVT_MOTION, to, true);
        Mouse(window, wxEVT_LEFT_UP, to);
    }

    // Three sets of a show with six labelled performers, each set a new form.
    static void WriteShow(DrillFrame& frame)
    {
        ProductionInfo& info = frame.GetProductionInfo();
        info.SetName("Harbour Lights");
        if (ProductionSegment* production = info.GetSegment(-1))
        {
            production->SetTitle("Opener");
            production->SetWriter("R. Vale");
        }
        // Each new set comes after the current one.
        for (int tries = 0; GetDrillSetList().GetNumberOfSets() < 3 && tries < 5; ++tries)
        {
            GetDrillSetList().SetCurrentSetAndCount(GetDrillSetList().GetNumberOfSets(), 0);
            frame.AddSet();
        }
        for (int number = 1; number <= 6; ++number)
        {
            auto performer = boost::make_shared<Performer>();
            performer->SetName(std::to_string(number));
            performer->SetTag("T" + std::to_string(number));
            for (int set = 1; set <= 3; ++set)
                performer->SetPositionFromVector(VECTOR3(4.0f * number - 14.0f, 3.0f * set - 6.0f, 0.0f), set, 0);
            PerformerListSingleton::GetInstance()->AppendPerformer(performer);
        }
        GetDrillSetList().SetCurrentSetAndCount(1, 0);
    }

    // The text poppler reads in the PDF's pages first to last.
    static std::string PdfText(const wxString& path, int first, int last)
    {
        const std::string command = "pdftotext -layout -f " + std::to_string(first) + " -l " + std::to_string(last) + " '" +
                                    std::string(path.utf8_str()) + "' - 2>&1";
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

    // Renders the PDF's first page into the artefacts for whoever looks at
    // the run; true when the picture was made.
    static bool KeepFirstPage(const wxString& path, const std::string& name)
    {
        wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        const std::string command = "pdftoppm -f 1 -l 1 -r 110 -png -singlefile '" + std::string(path.utf8_str()) +
                                    "' artefacts/" + name + " 2>&1";
        return std::system(command.c_str()) == 0 && wxFileExists("artefacts/" + name + ".png");
    }

    static bool IsWhite(const wxImage& image, int x, int y)
    {
        return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
    }

    void SetUp() override
    {
        MainFrameFixture::SetUp();
        frame->UseOwnTimelineModel();
        // The views set up as at start (the performers' markers with
        // them), then a new drill, whose first page fits its sheet; the
        // sets added after it take its page view.
        ShowTopView();
        SendCommand(frame, wxID_NEW);
        WriteShow(*frame);
        GetUndoSingleton()->ClearAll();
        SendCommand(frame, PanelMain::kPrintedPage);
        testsupport::PumpFor(100);
        page = frame->GetDrillPanel();
        // The page has been painted once: its lock icon has its place.
        testsupport::PumpUntil(
            [this] {
                wxYield();
                if (page)
                    page->Update();
                return page && !page->GetLockIconRect().IsEmpty();
            },
            5000);
    }

    DrillPanel* page = nullptr;
};

TEST_F(PrintedPageTest, TheSheetLiesOnTheDeskAndPrintsToPdfWithItsHeaderDotsAndCountStrip)
{
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsShownOnScreen());
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolId(), ToolPrintMode::kToolId);
    const int sheetRight = page->GetPageLayout().pageWidth;
    const wxImage shot = testsupport::CaptureWindowWhen(page, [&](const wxImage& image) {
        return image.IsOk() && IsWhite(image, sheetRight / 2, image.GetHeight() - 5);
    });
    ASSERT_TRUE(shot.IsOk());
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(shot.SaveFile("artefacts/PrintedPageView.png", wxBITMAP_TYPE_PNG));
    // White paper on the left, the desk right of it, the lock icon drawn.
    EXPECT_TRUE(IsWhite(shot, sheetRight / 2, shot.GetHeight() - 5));
    EXPECT_FALSE(IsWhite(shot, shot.GetWidth() - 3, shot.GetHeight() / 2));
    const wxRect lock = page->GetLockIconRect();
    ASSERT_FALSE(lock.IsEmpty());
    bool lockDrawn = false;
    for (int y = lock.y; y < lock.GetBottom() && !lockDrawn; ++y)
        for (int x = lock.x; x < lock.GetRight() && !lockDrawn; ++x)
            lockDrawn = x >= 0 && y >= 0 && x < shot.GetWidth() && y < shot.GetHeight() && !IsWhite(shot, x, y);
    EXPECT_TRUE(lockDrawn);

    const wxString path = wxString::FromUTF8(testsupport::TempFolder("printed")) + "/show.pdf";
    prompts = PromptsDouble::Install(wxNO, path);
    SendCommand(frame, 331);
    ASSERT_EQ(testsupport::PdfPageCount(path), 3);
    EXPECT_TRUE(KeepFirstPage(path, "PrintedPagePdf"));
    // Each page draws the title picture and six markers, yet the file holds
    // each picture once (the title picture, the marker and its mask); the
    // field's hundreds of lines are stroked a pen at a time.
    EXPECT_LE(testsupport::PdfImageObjects(path), 3);
    EXPECT_LT(testsupport::PdfOperatorCount(path, "S"), 3 * 100);
    for (int sheet = 1; sheet <= 3; ++sheet)
    {
        const std::string text = PdfText(path, sheet, sheet);
        SCOPED_TRACE("page " + std::to_string(sheet) + ":\n" + text);
        for (const char* expected : {"Harbour Lights", "Opener", "R. Vale", "Printed on", "T1", "T6"})
            EXPECT_NE(text.find(expected), std::string::npos) << expected;
        // The count strip names the page's set.
        EXPECT_NE(text.find("Set " + std::to_string(sheet)), std::string::npos);
    }
    EXPECT_EQ(GetDrillSetList().GetCurrentSet(), 1);
}

// The page shows where performers stand, on the field or off it: a front
// ensemble in front of the front sideline, a drum major behind the back
// one and a performer just beyond an end line are drawn on the screen's
// page and into the PDF. Only performers waiting in the bull pen, who have
// no place yet, are left out, labels and all.
TEST_F(PrintedPageTest, OnlyTheBullPenIsLeftOffThePage)
{
    ASSERT_NE(page, nullptr);
    PerformerGroup waiting("waiting");
    for (const char* name : {"5", "6"})
        waiting.Add(PerformerListSingleton::GetInstance()->GetPerformerByName(name));
    GetGui()->GetBullPen()->InsertGroup(&waiting);
    const struct
    {
        const char* tag;
        float x, y;
    } offField[] = {{"P1", -8.0f, -9.6f}, {"P2", 8.0f, -9.6f}, {"M1", -4.0f, 10.5f}, {"E1", 18.1f, -3.0f}};
    for (const auto& standing : offField)
    {
        auto performer = boost::make_shared<Performer>();
        performer->SetName(standing.tag);
        performer->SetTag(standing.tag);
        for (int set = 1; set <= 3; ++set)
            performer->SetPositionFromVector(VECTOR3(standing.x, standing.y, 0.0f), set, 0);
        PerformerListSingleton::GetInstance()->AppendPerformer(performer);
    }
    GetDrillSetList().SetCurrentSetAndCount(1, 0);

    // Some ink within a few pixels of the point.
    const auto inked = [](const wxImage& image, const wxPoint& at, int reach) {
        for (int y = at.y - reach; y <= at.y + reach; ++y)
            for (int x = at.x - reach; x <= at.x + reach; ++x)
                if (x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight() && image.GetRed(x, y) < 100 &&
                    image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100)
                    return true;
        return false;
    };
    // Where the sides stand on the page as a share of the sheet.
    const PageLayout layout = page->GetPageLayout();
    std::vector<wxRealPoint> shares;
    for (const auto& standing : offField)
    {
        const wxPoint at = page->FieldToPagePoint(standing.x, standing.y);
        ASSERT_TRUE(layout.FieldArea().Contains(at)) << standing.tag;
        shares.emplace_back(double(at.x) / layout.pageWidth, double(at.y) / layout.pageHeight);
    }

    page->Refresh();
    const wxImage shot = testsupport::CaptureWindowWhen(page, [&](const wxImage& image) {
        return image.IsOk() && inked(image, page->FieldToPagePoint(offField[0].x, offField[0].y), 3);
    });
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile("artefacts/PrintedPageOffField.png", wxBITMAP_TYPE_PNG));
    for (std::size_t i = 0; i < shares.size(); ++i)
        EXPECT_TRUE(inked(shot, wxPoint(int(shares[i].x * layout.pageWidth), int(shares[i].y * layout.pageHeight)), 3))
            << offField[i].tag;

    const wxString path = wxString::FromUTF8(testsupport::TempFolder("printed-pen")) + "/show.pdf";
    prompts = PromptsDouble::Install(wxNO, path);
    SendCommand(frame, 331);
    ASSERT_EQ(testsupport::PdfPageCount(path), 3);
    ASSERT_TRUE(KeepFirstPage(path, "PrintedPageOffFieldPdf"));
    wxImage sheet("artefacts/PrintedPageOffFieldPdf.png", wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(sheet.IsOk());
    for (std::size_t i = 0; i < shares.size(); ++i)
        EXPECT_TRUE(inked(sheet, wxPoint(int(shares[i].x * sheet.GetWidth()), int(shares[i].y * sheet.GetHeight())), 6))
            << offField[i].tag;
    for (int number = 1; number <= 3; ++number)
    {
        const std::string text = PdfText(path, number, number);
        SCOPED_TRACE("page " + std::to_string(number) + ":\n" + text);
        for (const char* standing : {"T1", "T2", "T3", "T4", "P1", "P2", "M1", "E1"})
            EXPECT_NE(text.find(standing), std::string::npos) << standing;
        for (const char* waitingLabel : {"T5", "T6"})
            EXPECT_EQ(text.find(waitingLabel), std::string::npos) << waitingLabel;
    }
}

TEST_F(PrintedPageTest, InPrintModeTheWriterZoomsAddsATextBoxAndAnArrowAndSavesARange)
{
    ASSERT_NE(page, nullptr);
    auto* panel = dynamic_cast<ToolPMPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
    ASSERT_NE(panel, nullptr);
    UndoSingleton* undo = GetUndoSingleton();
    const Subset& first = *GetDrillSetList().GetSubset(1, 0);

    // The page starts locked: the wheel does nothing until the lock opens.
    const wxPoint centre(page->GetClientSize().x / 3, page->GetClientSize().y / 2);
    const double scale = first.GetPrintUserScaleX();
    Mouse(page, wxEVT_MOUSEWHEEL, centre, false, 120);
    EXPECT_DOUBLE_EQ(first.GetPrintUserScaleX(), scale);
    const wxPoint lock = page->GetLockIconRect().GetPosition() + page->GetLockIconRect().GetSize() / 2;
    Mouse(page, wxEVT_LEFT_DOWN, lock, true);
    Mouse(page, wxEVT_LEFT_UP, lock);
    ASSERT_FALSE(page->IsPageViewLocked());
    for (int i = 0; i < 3; ++i)
        Mouse(page, wxEVT_MOUSEWHEEL, centre, false, 120);
    testsupport::PumpUntil([this] { return !page->IsZoomInProgress(); }, 3000);
    EXPECT_GT(first.GetPrintUserScaleX(), scale);
    EXPECT_EQ(undo->GetUndoCount(), 1);

    // A text box dragged out on the field behind the performers and typed into.
    Click(panel->FindWindow(ToolPMPanel::kTextBoxTool));
    // The button queues the switch: the tool changes once the loop runs.
    testsupport::PumpUntil([] { return ToolSingleton::GetInstance()->GetToolId() == ToolPrintTxtCtrl::kToolId; },
                           3000);
    ASSERT_EQ(ToolSingleton::GetInstance()->GetToolId(), ToolPrintTxtCtrl::kToolId);
    Drag(page, page->FieldToPagePoint(-12.0f, 7.0f), page->FieldToPagePoint(4.0f, 3.0f));
    ASSERT_EQ(first.GetTextCtrls().size(), 1u);
    wxTextCtrl* typing = first.GetTextCtrls().front().GetTextControl();
    ASSERT_NE(typing, nullptr);
    typing->WriteText("Horns face the box");
    EXPECT_EQ(first.GetTextCtrls().front().GetText(), "Horns face the box");

    // An arrow pointing at performer 3.
    ToolSingleton::GetInstance()->SetTool(ToolPrintArrow::kToolId);
    ASSERT_EQ(ToolSingleton::GetInstance()->GetToolId(), ToolPrintArrow::kToolId);
    Drag(page, page->FieldToPagePoint(-8.0f, 2.0f), page->FieldToPagePoint(-2.0f, -3.0f));
    ASSERT_EQ(first.GetPrintArrows().size(), 1u);

    SendCommand(frame, wxID_UNDO);
    SendCommand(frame, wxID_UNDO);
    EXPECT_TRUE(first.GetPrintArrows().empty());
    EXPECT_TRUE(first.GetTextCtrls().empty());
    SendCommand(frame, wxID_REDO);
    SendCommand(frame, wxID_REDO);
    ASSERT_EQ(first.GetPrintArrows().size(), 1u);
    ASSERT_EQ(first.GetTextCtrls().size(), 1u);
    EXPECT_EQ(first.GetTextCtrls().front().GetText(), "Horns face the box");

    // Back in print mode, the timeline's range covers sets 1 to 3.
    ToolSingleton::GetInstance()->SetTool(ToolPrintMode::kToolId);
    panel = dynamic_cast<ToolPMPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
    ASSERT_NE(panel, nullptr);
    DrillTimeRange* range = SeamSlot<PrintToolHost>::Get().GetMultiRange();
    ASSERT_NE(range, nullptr);
    range->SetStart(DrillTime(1, 0, 0));
    range->SetEnd(DrillTime(3, 0, 0));
    panel->UpdateToolDisplay();
    const wxString path = wxString::FromUTF8(testsupport::TempFolder("printmode")) + "/range.pdf";
    prompts = PromptsDouble::Install(wxOK, path);
    Click(panel->GetSavePdfButton());
    ASSERT_EQ(testsupport::PdfPageCount(path), 3);
    EXPECT_TRUE(KeepFirstPage(path, "PrintModeRangePdf"));
    EXPECT_NE(PdfText(path, 1, 1).find("Horns face the box"), std::string::npos) << PdfText(path, 1, 1);
    EXPECT_EQ(PdfText(path, 2, 3).find("Horns face the box"), std::string::npos);
}

// A text box under the pointer shows its scale handles as black squares
// inside its corners, and a press there takes the corner: dragged, the
// box's corner follows the pointer.
TEST_F(PrintedPageTest, TheScaleHandlesOfATextBoxAreBlackSquaresInsideItsCorners)
{
    ASSERT_NE(page, nullptr);
    ToolSingleton::GetInstance()->SetTool(ToolPrintTxtCtrl::kToolId);
    Drag(page, page->FieldToPagePoint(-3.0f, 2.0f), page->FieldToPagePoint(2.0f, -1.0f));
    Subset& first = *GetDrillSetList().GetSubset(1, 0);
    ASSERT_EQ(first.GetTextCtrls().size(), 1u);
    ToolSingleton::GetInstance()->SetTool(ToolPrintMode::kToolId);
    // Close enough in on the middle of the field that a handle is many
    // pixels a side.
    first.SetPrintUserScale(0.3, 0.3);
    page->CenterPage();
    // Its corners in order, as any drag of a handle leaves them: the first
    // the larger (top right), the second the smaller (bottom left).
    DrillTextCtrlObj& box = first.GetTextCtrls().front();
    box.GetExpandWidget().Normalize();
    const VECTOR3 max = box.GetExpandWidget().GetMax();
    const VECTOR3 min = box.GetExpandWidget().GetMin();
    ASSERT_GE(page->FieldSizeToPage(0.4f, 0.4f).x, 12);

    Mouse(page, wxEVT_MOTION, page->FieldToPagePoint((max.x + min.x) / 2, (max.y + min.y) / 2));
    ASSERT_TRUE(box.GetShowHandles());
    // Three quarters into the square at the max corner; a point of the box
    // between the handles.
    const wxPoint inside = page->FieldToPagePoint(max.x - 0.3f, max.y - 0.3f);
    const wxPoint between = page->FieldToPagePoint(min.x + (max.x - min.x) / 4, (max.y + min.y) / 2);
    const auto dark = [](const wxImage& shot, const wxPoint& at) {
        return shot.GetRed(at.x, at.y) < 60 && shot.GetGreen(at.x, at.y) < 60 && shot.GetBlue(at.x, at.y) < 60;
    };
    const wxImage shot =
        testsupport::CaptureWindowWhen(page, [&](const wxImage& image) { return image.IsOk() && dark(image, inside); });
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(testsupport::KeepShot(shot, "TextBoxHandles.png"));
    EXPECT_TRUE(dark(shot, inside)) << "a black square inside the corner";
    EXPECT_TRUE(IsWhite(shot, between.x, between.y)) << "the box itself stays white";

    Drag(page, inside, page->FieldToPagePoint(max.x + 1.0f, max.y + 1.0f));
    const VECTOR3 moved = first.GetTextCtrls().front().GetExpandWidget().GetMax();
    EXPECT_NEAR(moved.x, max.x + 1.0f, 0.1f) << "the corner follows the pointer";
    EXPECT_NEAR(moved.y, max.y + 1.0f, 0.1f);
}

// Every right press on the page is an undo step of its view, made before the
// drag pans it: on a locked page too, which the drag leaves where it was.
TEST_F(PrintedPageTest, ARightPressIsAnUndoStepOfThePageEvenWhenLocked)
{
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsPageViewLocked());
    UndoSingleton* undo = GetUndoSingleton();
    const Subset& first = *GetDrillSetList().GetSubset(1, 0);
    const VECTOR2 origin = first.GetPrintOrigin();
    const wxPoint from(page->GetClientSize().x / 3, page->GetClientSize().y / 2);
    testsupport::RightDrag(page, from, from + wxPoint(40, 25));
    EXPECT_EQ(first.GetPrintOrigin(), origin);
    EXPECT_EQ(undo->GetUndoCount(), 1);

    page->ToggleLockPageView();
    testsupport::RightDrag(page, from, from + wxPoint(40, 25));
    EXPECT_FALSE(first.GetPrintOrigin() == origin);
    EXPECT_EQ(undo->GetUndoCount(), 2);
    SendCommand(frame, wxID_UNDO);
    EXPECT_EQ(first.GetPrintOrigin(), origin);
    SendCommand(frame, wxID_UNDO);
    EXPECT_EQ(undo->GetUndoCount(), 0);
    EXPECT_EQ(first.GetPrintOrigin(), origin);
}

// The first wheel step of a burst is an undo step of the page, also a step
// that a bound refuses and that so leaves the page as it was.
TEST_F(PrintedPageTest, AWheelStepRefusedAtABoundIsStillAnUndoStep)
{
    ASSERT_NE(page, nullptr);
    page->ToggleLockPageView();
    UndoSingleton* undo = GetUndoSingleton();
    Subset& first = *GetDrillSetList().GetSubset(1, 0);
    const VECTOR2 origin = first.GetPrintOrigin();
    const wxPoint at(page->GetClientSize().x / 2, page->GetClientSize().y / 2);
    for (const auto& [bound, rotation] : {std::make_pair(0.01f, -120), std::make_pair(0.5f, 120)})
    {
        first.SetPrintUserScale(bound, bound);
        const int before = undo->GetUndoCount();
        Mouse(page, wxEVT_MOUSEWHEEL, at, false, rotation);
        EXPECT_FALSE(page->IsZoomInProgress()) << bound;
        EXPECT_DOUBLE_EQ(first.GetPrintUserScaleX(), bound);
        EXPECT_EQ(first.GetPrintOrigin(), origin);
        EXPECT_EQ(undo->GetUndoCount(), before + 1) << bound;
        SendCommand(frame, wxID_UNDO);
        EXPECT_EQ(undo->GetUndoCount(), before);
        EXPECT_DOUBLE_EQ(first.GetPrintUserScaleX(), bound);
    }
}

// The window can go while a text box is being typed into: the tool ends
// with it, before the page and the box's control are gone.
TEST_F(PrintedPageTest, TheWindowGoesWhileATextBoxIsTypedInto)
{
    ASSERT_NE(page, nullptr);
    ToolSingleton::GetInstance()->SetTool(ToolPrintTxtCtrl::kToolId);
    Drag(page, page->FieldToPagePoint(-12.0f, 7.0f), page->FieldToPagePoint(4.0f, 3.0f));
    const Subset& first = *GetDrillSetList().GetSubset(1, 0);
    ASSERT_EQ(first.GetTextCtrls().size(), 1u);
    ASSERT_NE(first.GetTextCtrls().front().GetTextControl(), nullptr);

    frame->Destroy();
    frame = nullptr;
    wxTheApp->ProcessIdle();
    // Ended with the window: no tool is left to end over a page that is gone.
    EXPECT_NE(ToolSingleton::GetInstance()->GetToolId(), ToolPrintTxtCtrl::kToolId);
    ToolSingleton::DeleteInstance();
}

TEST_F(PrintedPageTest, UpdatingTheHaltsIsOneUndoStepAndLeavesTheDrillUnsaved)
{
    auto* panel = dynamic_cast<ToolPMPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
    ASSERT_NE(panel, nullptr);
    // Marked a halt before its performers were given their moves.
    GetDrillSetList().GetSubset(2, 0)->SetIsHalt(true);
    ASSERT_FALSE(frame->HasUnsavedChanges());

    // The "Tools" heading runs the update.
    wxCommandEvent heading(wxEVT_BUTTON, ToolPMPanel::kUpdateHalts);
    heading.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(heading);
    EXPECT_FALSE(GetDrillSetList().GetSubset(2, 0)->IsHalt());
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 1);
    EXPECT_TRUE(frame->HasUnsavedChanges());

    SendCommand(frame, 5007);
    EXPECT_TRUE(GetDrillSetList().GetSubset(2, 0)->IsHalt());
}
