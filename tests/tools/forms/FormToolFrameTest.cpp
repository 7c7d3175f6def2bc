// The line tool on the real main window: eight performers selected by a
// rectangle on the field view, a line drawn there with the mouse, the
// selection dropped into it; the performers stand on its dots, and undo
// takes them off, the line's drag back and the line away; a circle drawn
// there undone in two steps, its drag first; an arc holding them turned into a line
// by the arc panel's button, undone and redone; a block holding them given
// another alignment on its panel; and closing after such an edit logs no
// error.
#include "tests/frame/MainFrameFixture.h"

#include "forms/Form.h"
#include "forms/FormArc.h"
#include "forms/FormCircle.h"
#include "forms/FormLine.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "support/ControlInput.h"
#include "support/LogCapture.h"
#include "support/PumpEvents.h"
#include "support/TestFiles.h"
#include "support/SyntheticMouse.h"
#include "tools/forms/ToolFBPanel.h"
#include "tools/forms/ToolFormArc.h"
#include "tools/forms/ToolFormBlock.h"
#include "tools/forms/ToolFormCircle.h"
#include "tools/forms/ToolFormLine.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/mySkinRadioButton.h"
#include "platform/wxSkinRadiobutton.h"
#include "undo/UAMovePerformer.h"
#include "undo/UndoSingleton.h"
#include "view/Camera.h"
#include "view/GL_Window.h"
#include "view/PanelMain.h"

#include <cmath>

namespace
{
constexpr int kPerformers = 8;
constexpr float kRow = 3.0f;

class FormToolFrameTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        DrillSetListSingleton& sets = GetDrillSetList();
        while (sets.GetNumberOfSets() < 3)
            sets.AddNewSet(8, -1, false, true);
        PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
        for (int i = 0; i < kPerformers; ++i)
            performers->AddNewPerformer(StartX(i), kRow, "James")->SetPositionToSubset(1, 0);
        sets.SetCurrentSetAndCount(1, 0);

        view = ShowTopView();
    }

    // The row of performers, and the line drawn beyond it on the same row.
    static float StartX(int i) { return -14.0f + 2.0f * i; }
    static constexpr float kLineStart = 4.0f;

    // The window point over a field point in the top view.
    wxPoint At(float x, float y) const { return TopViewPoint(*view, x, y); }
    // A press, a drag through the points and the release at the last.
    void Drag(std::initializer_list<std::pair<float, float>> points)
    {
        auto it = points.begin();
        testsupport::SendMouse(view, wxEVT_LEFT_DOWN, At(it->first, it->second), true);
        for (++it; it != points.end(); ++it)
            testsupport::SendMouse(view, wxEVT_MOTION, At(it->first, it->second), true);
        const auto& last = *(points.end() - 1);
        testsupport::SendMouse(view, wxEVT_LEFT_UP, At(last.first, last.second));
    }
    void Command(int id)
    {
        RunMenuCommand(id);
    }
    static VECTOR3 PositionOf(int i)
    {
        return PerformerListSingleton::GetInstance()->GetPerformers()[i]->GetPositionAtSubset(1, 0);
    }
    static std::vector<FormPtr>& Forms() { return GetDrillSetList().GetDrillSetAt(-1)->GetSubset()->GetForms(); }

    // The selection dropped into the form as the field view's release over
    // a highlighted form drops it: one step that moves the performers and
    // changes the form.
    static void DropSelectionInto(const FormPtr& form)
    {
        PerformerGroup* selection = PerformerListSingleton::GetInstance()->GetSelectionGroup(false);
        ASSERT_NE(selection, nullptr);
        auto* drop = new UAMovePerformer(1, 0, *selection);
        GetUndoSingleton()->AddUndo(std::unique_ptr<UndoAction>(drop));
        drop->SetChangeForm(form);
        form->InsertGroup(selection);
        drop->SetNewDotData(*selection);
    }

    GL_Window* view = nullptr;
};
} // namespace

TEST_F(FormToolFrameTest, EightPerformersDroppedIntoADrawnLineStandOnItsDots)
{
    // A rectangle over the row selects all eight.
    Drag({{-16.0f, 5.0f}, {-5.0f, 2.0f}, {2.0f, 1.0f}});
    ASSERT_EQ(PerformerListSingleton::GetInstance()->GetSelectionCount(), kPerformers);

    // The line command, then a press and drag of 10 units on the field.
    Command(ToolFormLine::kId);
    ASSERT_TRUE(ToolSingleton::GetInstance()->IsCurrentTool(ToolFormLine::kId));
    Drag({{kLineStart, kRow}, {kLineStart + 5.0f, kRow}, {kLineStart + 10.0f, kRow}});
    ASSERT_EQ(Forms().size(), 1u);
    const FormPtr line = Forms()[0];
    // The ends snap to the grid; the default interval fills the length.
    const float length = boost::static_pointer_cast<FormLine>(line)->GetLength();
    EXPECT_NEAR(length, 10.0f, 0.2f);
    EXPECT_EQ(line->GetNumDots(), static_cast<int>(length / (3.0f * 0.1875f) + 1.0f));
    // The creation, then the line as the press left it, before the drag.
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 2);

    UndoSingleton* undo = GetUndoSingleton();
    const int beforeDrop = undo->GetUndoCount();
    DropSelectionInto(line);
    ASSERT_EQ(line->CountPerformers(), kPerformers);
    for (int i = 0; i < kPerformers; ++i)
    {
        const VECTOR3 at = PositionOf(i);
        int dot = -1;
        const VECTOR3 nearest = line->GetNearestDot(at, dot);
        EXPECT_NEAR(at.x, nearest.x, 1e-3) << i;
        EXPECT_NEAR(at.y, nearest.y, 1e-3) << i;
        ASSERT_GE(dot, 0);
        EXPECT_EQ(line->GetDotList()[dot]->GetStoredName(),
                  wxString::FromUTF8(PerformerListSingleton::GetInstance()->GetPerformers()[i]->GetName()));
    }

    // Undo: the performers go back to their places, the line shrinks back
    // to the press, a single dot, then the line goes.
    undo->Undo();
    EXPECT_EQ(line->CountPerformers(), 0);
    undo->Undo();
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(Forms()[0]->GetNumDots(), 1);
    undo->Undo();
    EXPECT_TRUE(Forms().empty());
    EXPECT_EQ(undo->GetUndoCount(), beforeDrop - 2);
    for (int i = 0; i < kPerformers; ++i)
    {
        EXPECT_FLOAT_EQ(PositionOf(i).x, StartX(i)) << i;
        EXPECT_FLOAT_EQ(PositionOf(i).y, kRow) << i;
    }
}

// A circle drawn with the mouse (a press on the centre, a drag out to the
// rim): Edit > Undo first takes it back to the press, a circle of radius 0,
// then takes it away; Redo brings both back.
TEST_F(FormToolFrameTest, ACircleDrawnOnTheFieldIsUndoneItsDragFirst)
{
    Command(ToolFormCircle::kId);
    ASSERT_TRUE(ToolSingleton::GetInstance()->IsCurrentTool(ToolFormCircle::kId));
    Drag({{0.0f, kRow + 8.0f}, {2.0f, kRow + 8.0f}, {4.0f, kRow + 8.0f}});
    ASSERT_EQ(Forms().size(), 1u);
    const auto radius = [] { return boost::static_pointer_cast<FormCircle>(Forms()[0])->GetRadius(); };
    EXPECT_NEAR(radius(), 4.0f, 0.2f);
    const int dots = Forms()[0]->GetNumDots();
    EXPECT_GT(dots, 0);
    EXPECT_TRUE(frame->HasUnsavedChanges());

    Command(wxID_UNDO);
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(radius(), 0.0f);
    EXPECT_EQ(Forms()[0]->GetNumDots(), 0);
    Command(wxID_UNDO);
    EXPECT_TRUE(Forms().empty());

    Command(wxID_REDO);
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(radius(), 0.0f);
    Command(wxID_REDO);
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_NEAR(radius(), 4.0f, 0.2f);
    EXPECT_EQ(Forms()[0]->GetNumDots(), dots);
}

// The arc tool's "Convert to Line" puts a line through the arc's end points
// in the arc's place, with the arc's performers on its dots, and leaves the
// arc tool where it is; one Undo brings
// the arc back with the performers where they stood, Redo the line again.
TEST_F(FormToolFrameTest, AnArcTurnedIntoALineKeepsItsPerformersAndIsOneUndoStep)
{
    Drag({{-16.0f, 5.0f}, {-5.0f, 2.0f}, {2.0f, 1.0f}});
    ASSERT_EQ(PerformerListSingleton::GetInstance()->GetSelectionCount(), kPerformers);
    Command(ToolFormArc::kId);
    ASSERT_TRUE(ToolSingleton::GetInstance()->IsCurrentTool(ToolFormArc::kId));
    Drag({{kLineStart, kRow}, {kLineStart + 5.0f, kRow}, {kLineStart + 10.0f, kRow}});
    ASSERT_EQ(Forms().size(), 1u);
    const auto arc = boost::dynamic_pointer_cast<FormArc>(Forms()[0]);
    ASSERT_TRUE(arc);
    arc->SetNumDots(kPerformers);
    DropSelectionInto(arc);
    ASSERT_EQ(arc->CountPerformers(), kPerformers);
    const VECTOR2 start = arc->GetPoint(FormArc::kStart);
    const VECTOR2 end = arc->GetPoint(FormArc::kEnd);
    std::vector<VECTOR3> onArc;
    for (int i = 0; i < kPerformers; ++i)
        onArc.push_back(PositionOf(i));
    const std::string arcName = arc->GetName();

    UndoSingleton* undo = GetUndoSingleton();
    undo->SetSaved(true);
    const int steps = undo->GetUndoCount();
    wxWindow* panel = wxWindow::FindWindowByName("ToolFAPanel", frame);
    ASSERT_NE(panel, nullptr);
    wxWindow* convert = panel->FindWindow(ToolFormArc::kConvertToLine);
    ASSERT_NE(convert, nullptr);
    EXPECT_EQ(convert->GetLabel(), "Convert to Line");
    testsupport::PressButton(convert);
    wxTheApp->ProcessIdle();

    // The line, and no arc, with the eight on its dots between the ends.
    auto expectLine = [&](const char* when) {
        ASSERT_EQ(Forms().size(), 1u) << when;
        const auto line = boost::dynamic_pointer_cast<FormLine>(Forms()[0]);
        ASSERT_TRUE(line) << when;
        EXPECT_NEAR(line->GetPoint(0).x, start.x, 1e-4) << when;
        EXPECT_NEAR(line->GetPoint(1).x, end.x, 1e-4) << when;
        EXPECT_EQ(line->CountPerformers(), kPerformers) << when;
        for (int i = 0; i < kPerformers; ++i)
        {
            const auto performer = PerformerListSingleton::GetInstance()->GetPerformers()[i];
            const VECTOR3 at = PositionOf(i);
            EXPECT_NEAR(at.y, start.y, 1e-3) << when << " " << i;
            EXPECT_GE(at.x, std::min(start.x, end.x) - 1e-3) << when << " " << i;
            EXPECT_LE(at.x, std::max(start.x, end.x) + 1e-3) << when << " " << i;
            EXPECT_EQ(performer->GetFormName(1, 0), line->NameText()) << when << " " << i;
        }
    };
    expectLine("converted");
    EXPECT_TRUE(ToolSingleton::GetInstance()->IsCurrentTool(ToolFormArc::kId)) << "the conversion switched tools";
    EXPECT_EQ(undo->GetUndoCount(), steps + 1);
    EXPECT_TRUE(frame->HasUnsavedChanges());

    undo->Undo();
    ASSERT_EQ(Forms().size(), 1u);
    const auto back = boost::dynamic_pointer_cast<FormArc>(Forms()[0]);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetName(), arcName);
    EXPECT_EQ(back->CountPerformers(), kPerformers);
    for (int i = 0; i < kPerformers; ++i)
    {
        EXPECT_NEAR(PositionOf(i).x, onArc[i].x, 1e-4) << i;
        EXPECT_NEAR(PositionOf(i).y, onArc[i].y, 1e-4) << i;
        EXPECT_EQ(PerformerListSingleton::GetInstance()->GetPerformers()[i]->GetFormName(1, 0), back->NameText()) << i;
    }

    undo->Redo();
    expectLine("redone");
}

// The block tool's Horizontal alignment, pressed on its panel, places the
// block's dots again and leaves its performers where they stand.
TEST_F(FormToolFrameTest, ABlocksAlignmentMovesItsDotsAndNotItsPerformers)
{
    Drag({{-16.0f, 5.0f}, {-5.0f, 2.0f}, {2.0f, 1.0f}});
    ASSERT_EQ(PerformerListSingleton::GetInstance()->GetSelectionCount(), kPerformers);
    Command(ToolFormBlock::kId);
    ASSERT_TRUE(ToolSingleton::GetInstance()->IsCurrentTool(ToolFormBlock::kId));
    Drag({{kLineStart, kRow}, {kLineStart + 3.0f, kRow - 2.0f}, {kLineStart + 6.0f, kRow - 4.0f}});
    ASSERT_EQ(Forms().size(), 1u);
    const FormPtr block = Forms()[0];
    DropSelectionInto(block);
    ASSERT_EQ(block->CountPerformers(), kPerformers);
    std::vector<VECTOR3> standing;
    std::vector<VECTOR3> dots;
    for (int i = 0; i < kPerformers; ++i)
    {
        standing.push_back(PositionOf(i));
        dots.push_back(block->GetDotList()[i]->GetPosition());
    }

    auto* panel = dynamic_cast<ToolFBPanel*>(wxWindow::FindWindowByName("ToolFBPanel", frame));
    ASSERT_NE(panel, nullptr);
    wxWindow* horizontal = panel->GetRadio(ToolFBPanel::kAlignHorizontal)->GetRadioButton();
    wxCommandEvent pressed(wxEVT_RADIOBUTTON, horizontal->GetId());
    pressed.SetEventObject(horizontal);
    horizontal->ProcessWindowEvent(pressed);

    bool dotsMoved = false;
    for (int i = 0; i < kPerformers; ++i)
    {
        const VECTOR3 dot = block->GetDotList()[i]->GetPosition();
        dotsMoved = dotsMoved || std::fabs(dot.x - dots[i].x) > 1e-4f || std::fabs(dot.y - dots[i].y) > 1e-4f;
        EXPECT_FLOAT_EQ(PositionOf(i).x, standing[i].x) << i;
        EXPECT_FLOAT_EQ(PositionOf(i).y, standing[i].y) << i;
    }
    EXPECT_TRUE(dotsMoved);
}

// A drill opened from its package, a line drawn and filled, then the window
// closed and the drill's lists torn down as at the program's exit, where the
// performers go before the sets: no error is logged on the way.
TEST_F(FormToolFrameTest, ClosingAfterAFormEditLogsNoError)
{
    const wxString package = wxString::FromUTF8(testsupport::TempFolder("close")) + "/Parade.drlx";
    ASSERT_TRUE(frame->SaveDrlxRapid(package, 1, 3));
    testsupport::LogCapture log;
    prompts->files = {package};
    Command(wxID_OPEN);
    ASSERT_EQ(PerformerListSingleton::GetInstance()->GetNumberOfPerformers(), kPerformers);

    Drag({{-16.0f, 5.0f}, {-5.0f, 2.0f}, {2.0f, 1.0f}});
    Command(ToolFormLine::kId);
    Drag({{kLineStart, kRow}, {kLineStart + 5.0f, kRow}, {kLineStart + 10.0f, kRow}});
    ASSERT_EQ(Forms().size(), 1u);
    DropSelectionInto(Forms()[0]);
    ASSERT_EQ(Forms()[0]->CountPerformers(), kPerformers);

    // Don't save the changes.
    prompts = PromptsDouble::Install(wxNO);
    ASSERT_TRUE(frame->Close());
    wxTheApp->ProcessIdle();
    frame = nullptr;
    PerformerListSingleton::DestroyInstance();
    UndoSingleton::DeleteInstance();
    DrillSetListSingleton::DestroyInstance();
    EXPECT_EQ(log.Count(wxLOG_Error), 0) << log.Messages(wxLOG_Error);
}
