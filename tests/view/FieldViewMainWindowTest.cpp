// The field view's mouse in the real main window: drags of the selection and
// drops onto forms, the lasso and proximity shapes chosen by the window's
// commands, modifiers, the wheel, and the bull pen emptied by a drag, all
// through mouse events on the window's own canvas and read back from the
// model.
#include "tests/frame/MainFrameFixture.h"

#include "core/InputState.h"
#include "core/WidgetExpand.h"
#include "core/WidgetRotate.h"
#include "forms/Form.h"
#include "forms/FormLine.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "support/HeldInput.h"
#include "support/PumpEvents.h"
#include "support/ScreenPixels.h"
#include "support/ScopedSeam.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoSingleton.h"
#include "files/ProductionFiles.h"
#include "frame/ToggleToolbar.h"
#include "forms/BullPen.h"
#include "view/Camera.h"
#include "view/GL_Window.h"
#include "view/Gui.h"
#include "view/PanelMain.h"

#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/tglbtn.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
using SelectedNames = std::vector<std::string>;

class FieldViewMainWindow : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        DrillSetListSingleton& sets = GetDrillSetList();
        while (sets.GetNumberOfSets() < 3)
            sets.AddNewSet(8, -1, false, true);
        sets.SetCurrentSetAndCount(1, 0);
        list = PerformerListSingleton::GetInstance();

        view = ShowTopView();
    }

    void Add(float x, float y) { list->AddNewPerformer(x, y, "James")->SetPositionToSubset(1, 0); }

    // The window point over a field point in the top view.
    wxPoint At(float x, float y) const { return TopViewPoint(*view, x, y); }
    void Send(wxEventType type, float x, float y, bool left = true, int wheel = 0)
    {
        wxMouseEvent event(type);
        event.SetEventObject(view);
        event.SetPosition(At(x, y));
        event.SetLeftDown(left);
        event.m_wheelRotation = wheel;
        event.m_wheelDelta = 120;
        view->GetEventHandler()->ProcessEvent(event);
    }
    // A press, moves through the points and the release at the last.
    void Drag(std::initializer_list<VECTOR2> points)
    {
        const VECTOR2* it = points.begin();
        Send(wxEVT_LEFT_DOWN, it->x, it->y);
        for (++it; it != points.end(); ++it)
            Send(wxEVT_MOTION, it->x, it->y);
        Send(wxEVT_LEFT_UP, (points.end() - 1)->x, (points.end() - 1)->y, false);
    }
    void Command(wxEventType type, int id)
    {
        wxCommandEvent event(type, id);
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
    }

    VECTOR3 PositionOf(const char* name, int set = 1) const
    {
        return list->GetPerformerByName(name)->GetPositionAtSubset(set, 0);
    }
    SelectedNames Selected() const
    {
        SelectedNames names;
        if (const PerformerGroup* selection = list->GetSelectionGroup(false))
            for (const PerformerGroupMember& member : *selection)
                names.push_back(member.GetName());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Whether a pixel of the blue of a drop span lies within a few pixels
    // of the point (a dot is drawn as two short bars about its place).
    static bool IsDropSpanBlueNear(const wxImage& image, const wxPoint& at)
    {
        for (int y = at.y - 4; y <= at.y + 4; ++y)
            for (int x = at.x - 4; x <= at.x + 4; ++x)
                if (image.IsOk() && x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight() &&
                    image.GetRed(x, y) < 40 && std::abs(image.GetGreen(x, y) - 76) < 40 && image.GetBlue(x, y) > 215)
                    return true;
        return false;
    }

    PerformerListSingleton* list = nullptr;
    GL_Window* view = nullptr;
};

// A row of five performers, "1" to "5", at x = -6 .. 2 on y = 3, all
// selected with a rectangle on screen, and a line of five dots on the same
// row further along.
class SelectedRow : public FieldViewMainWindow
{
protected:
    void SetUp() override
    {
        FieldViewMainWindow::SetUp();
        for (int i = 0; i < 5; ++i)
            Add(-6.0f + 2.0f * static_cast<float>(i), kRow);
        line = Form::NewLineForm();
        auto* shape = dynamic_cast<FormLine*>(line.get());
        shape->SetPoint(VECTOR2(6.0f, kRow), 0);
        shape->SetPoint(VECTOR2(12.0f, kRow), 1);
        shape->SetNumDots(5);
        line->CalculateVertices();
        GetDrillSetList().GetDrillSetAt(-1)->AddForm(line, false);
        Drag({VECTOR2(-7.0f, 4.0f), VECTOR2(3.0f, 2.0f)});
        ASSERT_EQ(Selected(), SelectedNames({"1", "2", "3", "4", "5"}));
    }

    static constexpr float kRow = 3.0f;
    FormPtr line;
};
} // namespace

TEST_F(SelectedRow, ADragByAPerformerMovesTheRowBothWaysAndDropsItOntoTheLitForm)
{
    UndoSingleton* undo = GetUndoSingleton();
    const int before = undo->GetUndoCount();
    // "2": neither a corner nor the centre, where the handles stand.
    Send(wxEVT_LEFT_DOWN, -4.0f, kRow);
    ASSERT_EQ(list->GetSelectionNames().at(0), 200u);
    Send(wxEVT_MOTION, -3.0f, 5.0f);
    for (int i = 0; i < 5; ++i)
    {
        const VECTOR3 p = PositionOf(std::to_string(i + 1).c_str());
        EXPECT_NEAR(p.x, -5.0f + 2.0f * static_cast<float>(i), 0.2f) << i;
        EXPECT_NEAR(p.y, 5.0f, 0.2f) << i;
    }
    EXPECT_FALSE(line->IsHighlighted());
    // Over the line's first dot the line lights up; the release drops the
    // row into it.
    Send(wxEVT_MOTION, 6.0f, kRow);
    EXPECT_TRUE(line->IsHighlighted());
    Send(wxEVT_LEFT_UP, 6.0f, kRow, false);
    EXPECT_EQ(line->CountPerformers(), 5);
    for (const auto& dot : line->GetDotList())
        EXPECT_FLOAT_EQ(PositionOf(dot->GetStoredName().utf8_str()).y, kRow);

    // One step: undo takes the row off the line and back to its place.
    EXPECT_EQ(undo->GetUndoCount(), before + 1);
    undo->Undo();
    EXPECT_EQ(line->CountPerformers(), 0);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_FLOAT_EQ(PositionOf(std::to_string(i + 1).c_str()).x, -6.0f + 2.0f * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(PositionOf(std::to_string(i + 1).c_str()).y, kRow) << i;
    }
}

// The scale handles of a selection stand on its outermost performers and win
// the pick over them: a press on the end of a row takes a corner, and the
// drag scales the row along its length (a flat box keeps its y) and looks
// for no form.
TEST_F(SelectedRow, APressOnTheEndOfTheRowTakesTheScaleHandle)
{
    Send(wxEVT_LEFT_DOWN, -6.0f, kRow);
    ASSERT_EQ(list->GetSelectionNames().at(0), 909u);
    // Nothing scaled yet: the readout in whole percents.
    const wxWindow* readout = wxWindow::FindWindowByName("rotateAndExpandTxt", frame);
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(readout->GetLabel(), "x: 100%  y: 100%");
    Send(wxEVT_MOTION, -10.0f, 5.0f);
    Send(wxEVT_MOTION, 6.0f, kRow + 1.0f);
    EXPECT_FALSE(line->IsHighlighted());
    Send(wxEVT_LEFT_UP, 6.0f, kRow + 1.0f, false);
    EXPECT_EQ(line->CountPerformers(), 0);
    // Scaled about the far end: "1" follows the pointer past it.
    EXPECT_NEAR(PositionOf("5").x, 2.0f, 1e-5f);
    EXPECT_NEAR(PositionOf("1").x, 6.0f, 0.2f);
    for (const char* name : {"1", "3", "5"})
        EXPECT_FLOAT_EQ(PositionOf(name).y, kRow) << name;
}

// Held A (either case) takes the scale handles off the field and out of the
// pick, held Z the turning handle: the press on the performer under them
// then means the performer, and the drag carries the row unscaled.
TEST_F(SelectedRow, AHeldLetterTakesItsHandlesOutOfThePick)
{
    struct LetterCase
    {
        const char* keys;
        float x;
        unsigned int handle;
    };
    const LetterCase cases[] = {
        {"a", -6.0f, WidgetExpand::kNameWidget},
        {"A", 2.0f, WidgetExpand::kNameWidget},
        {"z", -2.0f, WidgetRotate::kNameWidget},
        {"Z", -2.0f, WidgetRotate::kNameWidget},
    };
    UndoSingleton* undo = GetUndoSingleton();
    for (const LetterCase& c : cases)
    {
        Send(wxEVT_LEFT_DOWN, c.x, kRow);
        EXPECT_EQ(list->GetSelectionNames().at(0), c.handle) << c.keys;
        Send(wxEVT_LEFT_UP, c.x, kRow, false);

        testsupport::ScopedSeam<InputState, testsupport::HeldInput> held(0, false, c.keys);
        const int before = undo->GetUndoCount();
        Send(wxEVT_LEFT_DOWN, c.x, kRow);
        EXPECT_EQ(list->GetSelectionNames().at(0), 200u) << c.keys;
        Send(wxEVT_MOTION, c.x, kRow + 2.0f);
        Send(wxEVT_LEFT_UP, c.x, kRow + 2.0f, false);
        for (int i = 0; i < 5; ++i)
        {
            const VECTOR3 p = PositionOf(std::to_string(i + 1).c_str());
            EXPECT_NEAR(p.x, -6.0f + 2.0f * static_cast<float>(i), 0.2f) << c.keys << " " << i;
            EXPECT_NEAR(p.y, kRow + 2.0f, 0.2f) << c.keys << " " << i;
        }
        while (undo->GetUndoCount() > before)
            undo->Undo();
        ASSERT_EQ(Selected(), SelectedNames({"1", "2", "3", "4", "5"})) << c.keys;
    }
}

TEST_F(FieldViewMainWindow, TheLassoClosesAtItsThirdNodeAndKeepsWhatCtrlHeld)
{
    Add(0.0f, 0.0f);  // "1": inside the lasso
    Add(0.5f, -0.5f); // "2": inside, hidden
    Add(5.0f, 5.0f);  // "3": selected before, away from the lasso
    list->GetPerformerByName("2")->SetShown(false);
    list->SelectPerformerByName("3", true);
    Command(wxEVT_MENU, Gui::kSelectLasso);
    ASSERT_EQ(GetGui()->GetSelectionType(), Gui::kSelectLasso);

    testsupport::ScopedSeam<InputState, testsupport::HeldInput> ctrl(wxMOD_CONTROL);
    Send(wxEVT_LEFT_DOWN, -1.0f, -1.0f);
    Send(wxEVT_MOTION, 1.0f, -1.0f);
    // Two nodes enclose nothing; the third closes the lasso round "1".
    EXPECT_EQ(Selected(), SelectedNames({"3"}));
    Send(wxEVT_MOTION, 1.0f, 2.0f);
    EXPECT_EQ(Selected(), SelectedNames({"1", "3"}));
    Send(wxEVT_LEFT_UP, 1.0f, 2.0f, false);
    EXPECT_EQ(Selected(), SelectedNames({"1", "3"}));
}

TEST_F(FieldViewMainWindow, ProximityTakesOnePerformerAnEventAndNeverAHiddenOne)
{
    Add(3.0f, 0.0f);  // "1"
    Add(3.1f, 0.0f);  // "2": within a step of "1"
    Add(-3.0f, 0.0f); // "3": hidden
    list->GetPerformerByName("3")->SetShown(false);
    Command(wxEVT_MENU, Gui::kSelectProximity);

    Send(wxEVT_LEFT_DOWN, 0.0f, -4.0f);
    Send(wxEVT_MOTION, -3.0f, 0.0f);
    EXPECT_EQ(Selected(), SelectedNames());
    // Both are within a step of the pointer: the first only.
    Send(wxEVT_MOTION, 3.05f, 0.0f);
    EXPECT_EQ(Selected(), SelectedNames({"1"}));
    Send(wxEVT_MOTION, 3.05f, 0.0f);
    EXPECT_EQ(Selected(), SelectedNames({"1"}));
    Send(wxEVT_MOTION, 3.25f, 0.0f);
    EXPECT_EQ(Selected(), SelectedNames({"1", "2"}));
    Send(wxEVT_LEFT_UP, 3.25f, 0.0f, false);
    EXPECT_EQ(Selected(), SelectedNames({"1", "2"}));

    // With Shift an empty press keeps the selection and starts nothing.
    testsupport::ScopedSeam<InputState, testsupport::HeldInput> shift(wxMOD_SHIFT);
    Send(wxEVT_LEFT_DOWN, 0.0f, -4.0f);
    EXPECT_FALSE(GetGui()->GetSelection()->IsActive());
    Send(wxEVT_LEFT_UP, 0.0f, -4.0f, false);
    EXPECT_EQ(Selected(), SelectedNames({"1", "2"}));
}

// The proximity shape marks the pointer with the scene's circle highlighter:
// a ring a little inside one step about the pointer, white while the pointer
// only moves.
TEST_F(FieldViewMainWindow, TheProximityCircleIsTheScenesHighlighter)
{
    Command(wxEVT_MENU, Gui::kSelectProximity);
    // 250 pixels to a unit: the highlighter's ring lies 36 to 43 pixels from
    // its centre, a step (47 pixels) is beyond it.
    view->GetCamera().SetOrthoZoom(0.004f);
    view->GetCamera().MoveFocusTo(VECTOR3(0.6f, 0.6f, 0.0f));
    Send(wxEVT_MOTION, 0.6f, 0.6f, false);
    // How many of 72 points on a circle of that radius about the pointer
    // are white (where the pointer is on the window as it is now laid out).
    const auto whiteAt = [this](const wxImage& image, double radius) {
        const wxPoint centre = At(0.6f, 0.6f);
        int white = 0;
        for (int i = 0; i < 72; ++i)
        {
            const double a = i * M_PI / 36.0;
            const int x = centre.x + static_cast<int>(std::lround(radius * std::cos(a)));
            const int y = centre.y + static_cast<int>(std::lround(radius * std::sin(a)));
            if (image.IsOk() && x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight() &&
                image.GetRed(x, y) > 220 && image.GetGreen(x, y) > 220 && image.GetBlue(x, y) > 220)
                ++white;
        }
        return white;
    };
    view->Refresh(false);
    const wxImage shot =
        testsupport::CaptureWindowWhen(view, [&](const wxImage& image) { return whiteAt(image, 39.5) > 60; });
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(shot.SaveFile("artefacts/ProximityCircle.png", wxBITMAP_TYPE_PNG));
    EXPECT_GT(whiteAt(shot, 39.5), 60);
    // A yard line may cross the circle a step out; no ring lies there.
    EXPECT_LT(whiteAt(shot, 47.0), 12);
}

TEST_F(FieldViewMainWindow, TheWheelZoomsAboutThePointer)
{
    const wxPoint at = At(4.0f, -2.0f);
    const float zoom = view->GetCamera().GetOrthoZoom();
    Send(wxEVT_MOUSEWHEEL, 4.0f, -2.0f, false, 240);
    EXPECT_LT(view->GetCamera().GetOrthoZoom(), zoom);
    const VECTOR3 under = view->GetFieldPoint(at.x, at.y);
    EXPECT_NEAR(under.x, 4.0f, 0.1f);
    EXPECT_NEAR(under.y, -2.0f, 0.1f);
}

TEST_F(FieldViewMainWindow, PerformersDraggedOutOfTheBullPenLeaveItsRowsRenamedAndLaidOutAgain)
{
    for (int i = 0; i < 7; ++i)
        Add(0.0f, 0.0f);
    BullPen* bullPen = GetGui()->GetBullPen();
    for (const SelectedNames& group : {SelectedNames{"1", "2", "3", "4", "5"}, SelectedNames{"6", "7"}})
    {
        PerformerGroup waiting("new");
        for (const std::string& name : group)
            waiting.Add(list->GetPerformerByName(name));
        bullPen->InsertGroup(&waiting);
    }
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolMode(), ToolSingleton::kPerformerSelection);
    // Row 0 beyond the canvas's top edge (y = 8) from its left end, row 1
    // below it, the same in every set.
    for (int set = 1; set <= 3; ++set)
    {
        EXPECT_NEAR(PositionOf("6", set).y, 9.5f, 1e-5f) << set;
        std::vector<float> xs;
        for (const char* name : {"1", "2", "3", "4", "5"})
        {
            EXPECT_NEAR(PositionOf(name, set).y, 8.75f, 1e-5f) << name << " in set " << set;
            xs.push_back(PositionOf(name, set).x);
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], -18.0f + 0.5625f * static_cast<float>(i), 1e-5f) << i << " in set " << set;
    }

    // Row 0 selected on screen and dragged onto the field by its second
    // performer. Seen from close by: from afar the handles standing on the
    // row's ends and middle cover every performer of it.
    view->GetCamera().SetOrthoZoom(0.01f);
    view->GetCamera().MoveFocusTo(VECTOR3(-17.0f, 9.0f, 0.0f));
    Drag({VECTOR2(-18.3f, 9.1f), VECTOR2(-15.5f, 8.4f)});
    ASSERT_EQ(Selected(), SelectedNames({"1", "2", "3", "4", "5"}));
    const char* second = nullptr;
    for (const char* name : {"1", "2", "3", "4", "5"})
        if (std::fabs(PositionOf(name).x - (-18.0f + 0.5625f)) < 1e-4f)
            second = name;
    ASSERT_NE(second, nullptr);
    Drag({VECTOR2(-18.0f + 0.5625f, 8.75f), VECTOR2(-16.0f, 8.0f), VECTOR2(-14.0f, 7.0f)});
    EXPECT_NEAR(PositionOf(second).x, -14.0f, 0.2f);
    EXPECT_NEAR(PositionOf(second).y, 7.0f, 0.2f);
    EXPECT_TRUE(list->GetPerformerByName(second)->GetFormName(1, 0).empty());
    // Row 1 moves up into row 0's place and name, in every set.
    ASSERT_EQ(bullPen->GetForms().size(), 1u);
    EXPECT_EQ(bullPen->GetForms()[0]->GetName(), "BullPen 0 Set 1 Subset 0");
    EXPECT_EQ(list->GetPerformerByName("7")->GetFormName(1, 0), "BullPen 0 Set 1 Subset 0");
    for (int set = 1; set <= 3; ++set)
        for (const char* name : {"6", "7"})
            EXPECT_NEAR(PositionOf(name, set).y, 8.75f, 1e-5f) << name << " in set " << set;

    // Undo puts the bull pen back as it was: the five in the first row, in
    // their order, the two below; redo takes them out again.
    UndoSingleton* undo = GetUndoSingleton();
    undo->Undo();
    ASSERT_EQ(bullPen->GetForms().size(), 2u);
    EXPECT_EQ(list->GetPerformerByName("3")->GetFormName(1, 0), "BullPen 0 Set 1 Subset 0");
    EXPECT_EQ(list->GetPerformerByName("7")->GetFormName(1, 0), "BullPen 1 Set 1 Subset 0");
    for (int set = 1; set <= 3; ++set)
    {
        EXPECT_NEAR(PositionOf("1", set).x, -18.0f, 1e-5f) << set;
        EXPECT_NEAR(PositionOf("2", set).x, -18.0f + 0.5625f, 1e-5f) << set;
        EXPECT_NEAR(PositionOf("5", set).y, 8.75f, 1e-5f) << set;
        EXPECT_NEAR(PositionOf("6", set).y, 9.5f, 1e-5f) << set;
    }

    undo->Redo();
    ASSERT_EQ(bullPen->GetForms().size(), 1u);
    EXPECT_NEAR(PositionOf(second).x, -14.0f, 0.2f);
    EXPECT_TRUE(list->GetPerformerByName("3")->GetFormName(1, 0).empty());

    // The rows travel in a saved package and come back laid out.
    wxString path = wxFileName::CreateTempFileName("bullpen");
    wxRemoveFile(path);
    path += ".drlx";
    ASSERT_TRUE(frame->GetFiles().SaveDrlxRapid(path, 1, 3));
    frame->GetFiles().NewDrill();
    EXPECT_TRUE(GetGui()->GetBullPen()->GetForms().empty());
    frame->GetFiles().LoadDrlxRapid(path);
    wxRemoveFile(path);
    // Opening a file exchanges the list.
    list = PerformerListSingleton::GetInstance();
    bullPen = GetGui()->GetBullPen();
    ASSERT_EQ(bullPen->GetForms().size(), 1u);
    EXPECT_EQ(bullPen->GetForms()[0]->CountPerformers(), 2);
    EXPECT_EQ(list->GetPerformerByName("6")->GetFormName(1, 0), "BullPen 0 Set 1 Subset 0");
    EXPECT_NEAR(PositionOf("7", 3).y, 8.75f, 1e-5f);
}

// A writer's first join: a row waiting in the bull pen, a line drawn with
// the line tool, the row selected on screen in performer mode and dragged by
// a performer onto the line. The line lights up with its drop span while the
// pointer is by one of its dots, and a plain release there joins the row.
TEST_F(FieldViewMainWindow, ARowFromTheBullPenJoinsALineDrawnWithTheLineTool)
{
    for (int i = 0; i < 5; ++i)
        Add(0.0f, 0.0f);
    PerformerGroup waiting("new");
    for (const char* name : {"1", "2", "3", "4", "5"})
        waiting.Add(list->GetPerformerByName(name));
    GetGui()->GetBullPen()->InsertGroup(&waiting);
    // The bull pen and the line both in sight, as close as they fit.
    view->GetCamera().SetOrthoZoom(21.0f / static_cast<float>(view->GetClientSize().x));
    view->GetCamera().MoveFocusTo(VECTOR3(-9.0f, 5.5f, 0.0f));

    Command(wxEVT_MENU, 811);
    Drag({VECTOR2(-6.0f, 2.0f), VECTOR2(-3.0f, 2.0f), VECTOR2(0.0f, 2.0f)});
    const std::vector<FormPtr>& forms = GetDrillSetList().GetDrillSetAt(-1)->GetSubset()->GetForms();
    ASSERT_EQ(forms.size(), 1u);
    const FormPtr line = forms[0];
    ASSERT_GE(line->GetDotList().size(), 3u);
    Command(wxEVT_MENU, 1101);
    ASSERT_EQ(ToolSingleton::GetInstance()->GetToolMode(), ToolSingleton::kPerformerSelection);

    Drag({VECTOR2(-18.3f, 9.1f), VECTOR2(-15.5f, 8.4f)});
    ASSERT_EQ(Selected(), SelectedNames({"1", "2", "3", "4", "5"}));
    // By the second performer, past the line, then back to its third dot,
    // a little off it as a hand leaves the pointer.
    const VECTOR3 dot = line->GetDotList()[2]->GetPosition();
    Send(wxEVT_LEFT_DOWN, -18.0f + 0.5625f, 8.75f);
    Send(wxEVT_MOTION, -10.0f, 5.0f);
    Send(wxEVT_MOTION, dot.x + 3.0f, 0.0f);
    EXPECT_FALSE(line->IsHighlighted());
    Send(wxEVT_MOTION, dot.x + 0.06f, dot.y - 0.05f);
    EXPECT_TRUE(line->IsHighlighted());
    Send(wxEVT_LEFT_UP, dot.x + 0.06f, dot.y - 0.05f, false);
    EXPECT_EQ(line->CountPerformers(), 5);
    for (const char* name : {"1", "2", "3", "4", "5"})
        EXPECT_EQ(list->GetPerformerByName(name)->GetFormName(1, 0), line->NameText()) << name;
    EXPECT_TRUE(GetGui()->GetBullPen()->GetForms().empty());
}

// Performers standing on the field, picked one by one (so the line just
// drawn with the line tool stays selected), dragged by one of them across
// the line and back by one of its dots. Passing the line lights it and
// leaving it puts it out, and neither changes the mode the drag runs in; by
// a dot the line shows where the row goes in blue, and a release there,
// with Shift held or not, joins the row.
TEST_F(FieldViewMainWindow, PerformersPickedOnTheFieldJoinALineDrawnWithTheLineTool)
{
    for (int i = 0; i < 5; ++i)
        Add(-3.0f + static_cast<float>(i), -3.0f); // "1" to "5"
    view->GetCamera().SetOrthoZoom(0.012f);
    view->GetCamera().MoveFocusTo(VECTOR3(0.0f, -0.5f, 0.0f));
    Command(wxEVT_MENU, 811);
    Drag({VECTOR2(-3.0f, 1.5f), VECTOR2(0.0f, 1.5f), VECTOR2(3.0f, 1.5f)});
    const std::vector<FormPtr>& forms = GetDrillSetList().GetDrillSetAt(-1)->GetSubset()->GetForms();
    ASSERT_EQ(forms.size(), 1u);
    ASSERT_GE(forms[0]->GetDotList().size(), 8u);
    const VECTOR3 passed = forms[0]->GetDotList()[1]->GetPosition();
    const VECTOR3 dot = forms[0]->GetDotList()[5]->GetPosition();

    UndoSingleton* undo = GetUndoSingleton();
    for (const int releaseModifiers : {0, static_cast<int>(wxMOD_SHIFT)})
    {
        const int before = undo->GetUndoCount();
        Command(wxEVT_MENU, 1101);
        if (PerformerGroup* selection = list->GetSelectionGroup(false))
            selection->Clear();
        Drag({VECTOR2(-3.0f, -3.0f)});
        {
            testsupport::ScopedSeam<InputState, testsupport::HeldInput> ctrl(wxMOD_CONTROL);
            for (int i = 1; i < 5; ++i)
                Drag({VECTOR2(-3.0f + static_cast<float>(i), -3.0f)});
        }
        ASSERT_EQ(Selected(), SelectedNames({"1", "2", "3", "4", "5"}));
        // The line as the line tool left it (undoing the last join gave it
        // back unselected).
        ASSERT_EQ(forms.size(), 1u);
        const FormPtr line = forms[0];
        if (!line->IsSelected())
            line->Select(false);

        Send(wxEVT_LEFT_DOWN, -2.0f, -3.0f);
        ASSERT_EQ(list->GetSelectionNames().at(0), 200u);
        Send(wxEVT_MOTION, passed.x, passed.y);
        EXPECT_TRUE(line->IsHighlighted());
        Send(wxEVT_MOTION, passed.x + 0.3f, passed.y + 1.0f);
        EXPECT_FALSE(line->IsHighlighted());
        EXPECT_EQ(ToolSingleton::GetInstance()->GetToolMode(), ToolSingleton::kPerformerSelection);
        EXPECT_NEAR(PositionOf("1").y, passed.y + 1.0f, 0.1f);

        Send(wxEVT_MOTION, dot.x + 0.05f, dot.y - 0.04f);
        ASSERT_TRUE(line->IsHighlighted());
        // The dots of the span, and only they, are blue where no performer
        // hides them.
        const auto blueDots = [&](const wxImage& image, bool inSpan) {
            int blue = 0;
            for (std::size_t i = 0; i < line->GetDotList().size(); ++i)
            {
                const VECTOR3 p = line->GetDotList()[i]->GetPosition();
                const int index = static_cast<int>(i);
                const bool spanned = line->GetDropFirst() <= index && index <= line->GetDropLast();
                if (spanned == inSpan && IsDropSpanBlueNear(image, At(p.x, p.y)))
                    ++blue;
            }
            return blue;
        };
        const wxImage shot =
            testsupport::CaptureWindowWhen(view, [&](const wxImage& image) { return blueDots(image, true) >= 2; });
        EXPECT_GE(blueDots(shot, true), 2);
        EXPECT_EQ(blueDots(shot, false), 0);
        if (releaseModifiers == 0)
        {
            wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            EXPECT_TRUE(shot.SaveFile("artefacts/DropSpanOnALine.png", wxBITMAP_TYPE_PNG));
        }
        {
            testsupport::ScopedSeam<InputState, testsupport::HeldInput> held(releaseModifiers);
            Send(wxEVT_LEFT_UP, dot.x + 0.05f, dot.y - 0.04f, false);
        }
        EXPECT_EQ(line->CountPerformers(), 5) << releaseModifiers;
        for (const char* name : {"1", "2", "3", "4", "5"})
            EXPECT_EQ(list->GetPerformerByName(name)->GetFormName(1, 0), line->NameText()) << name;

        while (undo->GetUndoCount() > before)
            undo->Undo();
        ASSERT_EQ(forms[0]->CountPerformers(), 0);
    }
}

// A whole band waiting on one dot gives more hits than one selection buffer
// holds: a press there still takes the first of them, as a press on two
// performers does.
TEST_F(FieldViewMainWindow, APressOnACrowdedDotTakesTheFirstPerformerThere)
{
    for (int i = 0; i < 166; ++i)
        Add(2.0f, 1.0f);
    Add(-2.0f, 1.0f);
    Send(wxEVT_LEFT_DOWN, 2.0f, 1.0f);
    Send(wxEVT_LEFT_UP, 2.0f, 1.0f, false);
    EXPECT_EQ(Selected(), SelectedNames({"1"}));
}

// The shape chosen on the toggle bar is the one the Selection menu ticks
// when it opens.
TEST_F(FieldViewMainWindow, TheSelectionMenuTicksTheShapeChosenOnTheToggleBar)
{
    wxMenuBar* bar = frame->GetMenuBar();
    wxMenu* menu = bar->GetMenu(bar->FindMenu("Selection"));
    ASSERT_NE(menu, nullptr);
    for (const int shape : {Gui::kSelectLasso, Gui::kSelectProximity, Gui::kSelectRectangle})
    {
        auto* toggle = wxDynamicCast(frame->GetToggleToolbar()->FindWindow(shape), wxBitmapToggleButton);
        ASSERT_NE(toggle, nullptr) << shape;
        toggle->SetValue(true);
        wxCommandEvent click(wxEVT_TOGGLEBUTTON, shape);
        click.SetEventObject(toggle);
        click.SetInt(1);
        toggle->ProcessWindowEvent(click);
        ASSERT_EQ(GetGui()->GetSelectionType(), shape);
        // As the toolkit asks before the menu opens.
        menu->UpdateUI();
        for (const int item : {Gui::kSelectRectangle, Gui::kSelectLasso, Gui::kSelectProximity})
            EXPECT_EQ(bar->IsChecked(item), item == shape) << "chosen " << shape << ", item " << item;
    }
}

// A line of five dots selected in form mode: with Ctrl alone its turning
// handle turns it to a multiple of 45 degrees, and its centre, dragged,
// moves only the pivot.
TEST_F(FieldViewMainWindow, CtrlTurnsSelectedFormsByEighthsAndMovesOnlyTheirPivot)
{
    FormPtr line = Form::NewLineForm();
    auto* shape = dynamic_cast<FormLine*>(line.get());
    shape->SetPoint(VECTOR2(-2.0f, 0.0f), 0);
    shape->SetPoint(VECTOR2(2.0f, 0.0f), 1);
    shape->SetNumDots(5);
    line->CalculateVertices();
    GetDrillSetList().GetDrillSetAt(-1)->AddForm(line, false);
    Command(wxEVT_MENU, 1102);
    ASSERT_EQ(ToolSingleton::GetInstance()->GetToolMode(), ToolSingleton::kFormSelection);
    // Chosen with the rubber band, as a writer does.
    Drag({VECTOR2(-3.0f, 1.0f), VECTOR2(3.0f, -1.0f)});
    ASSERT_EQ(GetDrillSetList().GetFormSelection().Size(), 1);
    const auto firstDot = [&] { return line->GetDotList().front()->GetPosition(); };
    const VECTOR3 start = firstDot();

    // The handle where the view draws it, dragged to 30 degrees above +x.
    view->DrawFrame();
    const WidgetRotate& widget = GetDrillSetList().GetSelectionRotateWidget();
    const VECTOR2 centre = widget.GetCenter();
    const VECTOR2 handle = widget.GetHandlePoint();
    const double angle = widget.GetAngle();
    const float c30 = std::cos(static_cast<float>(M_PI / 6.0)), s30 = std::sin(static_cast<float>(M_PI / 6.0));
    {
        testsupport::ScopedSeam<InputState, testsupport::HeldInput> ctrl(wxMOD_CONTROL);
        Drag({handle, VECTOR2(centre.x + 3.0f * c30, centre.y + 3.0f * s30)});
    }
    EXPECT_NEAR(GetDrillSetList().GetSelectionRotateWidget().GetAngle(), 135.0, 1e-3);
    const float turn = static_cast<float>((135.0 - angle) * M_PI / 180.0);
    const VECTOR2 arm(start.x - centre.x, start.y - centre.y);
    EXPECT_NEAR(firstDot().x, centre.x + arm.x * std::cos(turn) - arm.y * std::sin(turn), 0.05f);
    EXPECT_NEAR(firstDot().y, centre.y + arm.x * std::sin(turn) + arm.y * std::cos(turn), 0.05f);

    const VECTOR3 turned = firstDot();
    {
        testsupport::ScopedSeam<InputState, testsupport::HeldInput> ctrl(wxMOD_CONTROL);
        Drag({centre, VECTOR2(centre.x + 1.0f, centre.y + 1.0f)});
    }
    EXPECT_NEAR(firstDot().x, turned.x, 1e-4f);
    EXPECT_NEAR(firstDot().y, turned.y, 1e-4f);
    EXPECT_NEAR(GetDrillSetList().GetSelectionRotateWidget().GetCenter().x, centre.x + 1.0f, 0.1f);
}

TEST_F(FieldViewMainWindow, ATurnOfSelectedFormsWithCtrlIsOneUndoStepAndLeavesTheDrillUnsaved)
{
    FormPtr line = Form::NewLineForm();
    auto* shape = dynamic_cast<FormLine*>(line.get());
    shape->SetPoint(VECTOR2(-2.0f, 0.0f), 0);
    shape->SetPoint(VECTOR2(2.0f, 0.0f), 1);
    shape->SetNumDots(5);
    line->CalculateVertices();
    GetDrillSetList().GetDrillSetAt(-1)->AddForm(line, false);
    Command(wxEVT_MENU, 1102);
    Drag({VECTOR2(-3.0f, 1.0f), VECTOR2(3.0f, -1.0f)});
    ASSERT_EQ(GetDrillSetList().GetFormSelection().Size(), 1);
    ASSERT_FALSE(frame->HasUnsavedChanges());
    // Undo puts back copies of the forms, so the form is read from the subset.
    const auto firstDot = [] {
        return GetDrillSetList().GetSubset(1, 0)->GetForms().front()->GetDotList().front()->GetPosition();
    };
    const VECTOR3 start = firstDot();

    view->DrawFrame();
    const WidgetRotate& widget = GetDrillSetList().GetSelectionRotateWidget();
    const VECTOR2 centre = widget.GetCenter();
    {
        testsupport::ScopedSeam<InputState, testsupport::HeldInput> ctrl(wxMOD_CONTROL);
        Drag({widget.GetHandlePoint(), VECTOR2(centre.x + 2.0f, centre.y + 2.0f)});
    }
    ASSERT_GT(std::hypot(firstDot().x - start.x, firstDot().y - start.y), 1.0f);
    EXPECT_TRUE(frame->HasUnsavedChanges());

    Command(wxEVT_MENU, 5007);
    EXPECT_NEAR(firstDot().x, start.x, 1e-4f);
    EXPECT_NEAR(firstDot().y, start.y, 1e-4f);
}
