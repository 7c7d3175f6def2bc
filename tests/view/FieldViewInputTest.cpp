// The field view's mouse on a real GL canvas: picks route to the performers
// and to the current tool, empty presses start the selection shape, drags
// move the selection as one undo step, the release ends only the gesture its
// press began, the wheel zooms about the pointer.
#include <gtest/gtest.h>

#include "core/InputState.h"
#include "forms/Dot.h"
#include "forms/Form.h"
#include "forms/FormLine.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "tools/framework/Tool.h"
#include "undo/UndoSingleton.h"
#include "view/FieldPicker.h"
#include "view/Gui.h"
#include "view/StrideraSelection.h"

#include "FieldViewFixture.h"
#include "../support/HeldInput.h"
#include "../support/ScopedSeam.h"

#include <GL/gl.h>

#include <vector>

namespace
{
// A tool that takes the mouse, records what reaches it and draws one
// pickable square under its own name 7 around (-3, -3).
class RecordingTool : public Tool
{
public:
    explicit RecordingTool(bool consumes) : Tool(true), consumes(consumes) {}

    bool OnMouseDown(const VECTOR3& point) override
    {
        downs.push_back(point);
        return consumes;
    }
    void OnMouseMotion(const VECTOR3& point) override { moves.push_back(point); }
    void OnMouseUp(const VECTOR3& point) override { ups.push_back(point); }
    void Draw(unsigned int renderMode) override
    {
        if (renderMode != GL_SELECT)
            return;
        glPushName(7);
        glBegin(GL_QUADS);
        glVertex3f(-3.5f, -3.5f, 0.0f);
        glVertex3f(-2.5f, -3.5f, 0.0f);
        glVertex3f(-2.5f, -2.5f, 0.0f);
        glVertex3f(-3.5f, -2.5f, 0.0f);
        glEnd();
        glPopName();
    }

    bool consumes;
    std::vector<VECTOR3> downs, moves, ups;
};

void Send(wxWindow* window, wxEventType type, const wxPoint& at, bool left = false, bool right = false)
{
    wxMouseEvent event(type);
    event.SetEventObject(window);
    event.SetPosition(at);
    event.SetLeftDown(left);
    event.SetRightDown(right);
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_UP)
        event.m_clickCount = 1;
    window->GetEventHandler()->ProcessEvent(event);
}

void Wheel(wxWindow* window, const wxPoint& at, int rotation, bool control = false)
{
    wxMouseEvent event(wxEVT_MOUSEWHEEL);
    event.SetEventObject(window);
    event.SetPosition(at);
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = 120;
    event.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    event.SetControlDown(control);
    window->GetEventHandler()->ProcessEvent(event);
}

// A selection buffer of hit records with these name stacks.
std::vector<unsigned int> Buffer(const std::vector<std::vector<unsigned int>>& stacks)
{
    std::vector<unsigned int> buffer;
    for (const auto& names : stacks)
    {
        buffer.push_back(static_cast<unsigned int>(names.size()));
        buffer.push_back(0);
        buffer.push_back(0);
        buffer.insert(buffer.end(), names.begin(), names.end());
    }
    return buffer;
}
} // namespace

class FieldViewInput : public testsupport::FieldViewFixture
{
protected:
    void SetUp() override
    {
        FieldViewFixture::SetUp();
        // Performers 1 and 2 at (2, 0) and (-2, 2).
        list->AddNewPerformer(2.0f, 0.0f, "James")->SetPositionToSubset(1, 0);
        list->AddNewPerformer(-2.0f, 2.0f, "James")->SetPositionToSubset(1, 0);
    }

    RecordingTool* InstallTool(bool consumes, int id = 899)
    {
        auto tool = std::make_unique<RecordingTool>(consumes);
        RecordingTool* raw = tool.get();
        ToolSingleton::GetInstance()->SetCurrentTool(std::move(tool), id);
        return raw;
    }

    void Click(float x, float y)
    {
        Send(view, wxEVT_LEFT_DOWN, At(x, y), true);
        Send(view, wxEVT_LEFT_UP, At(x, y));
    }

    int Selected() const { return list->GetSelectionCount(); }
};

TEST_F(FieldViewInput, WindowPointsMapToTheFieldAndBack)
{
    for (const VECTOR2& p : {VECTOR2(0.0f, 0.0f), VECTOR2(2.0f, 0.0f), VECTOR2(-3.0f, 2.5f)})
    {
        const wxPoint at = At(p.x, p.y);
        const VECTOR3 field = view->GetFieldPoint(at.x, at.y);
        EXPECT_NEAR(field.x, p.x, kZoom);
        EXPECT_NEAR(field.y, p.y, kZoom);
        EXPECT_EQ(field.z, 0.0f);
    }
}

TEST_F(FieldViewInput, ARayAboveTheHorizonGivesTheFieldCentre)
{
    Camera& camera = view->GetCamera();
    camera.SetMode(Camera::kModePerspective);
    camera.SetElevation(5.0f);
    // The top rows look over the horizon; the bottom ones reach the ground.
    const VECTOR3 sky = view->GetFieldPoint(view->GetClientSize().x / 2, 0);
    EXPECT_EQ(sky.x, 0.0f);
    EXPECT_EQ(sky.y, 0.0f);
    const VECTOR3 ground = view->GetFieldPoint(view->GetClientSize().x / 2, view->GetClientSize().y - 1);
    EXPECT_NE(ground.y, 0.0f);
}

TEST_F(FieldViewInput, AClickOnAPerformerSelectsIt)
{
    Click(2.0f, 0.0f);
    EXPECT_EQ(view->GetHitType(), GL_Window::kHitPerformer);
    ASSERT_EQ(Selected(), 1);
    EXPECT_EQ(list->GetSelectionGroup(true)->GetPerformerAt(0)->GetName(), "1");
}

TEST_F(FieldViewInput, AnEmptyPressKeepsOrClearsTheSelectionByModifier)
{
    struct Case
    {
        int modifiers;
        int selectedAfter;
        bool shapeStarted;
    };
    for (const Case& c : {Case{0, 0, true}, Case{wxMOD_CONTROL, 1, true}, Case{wxMOD_SHIFT, 1, false}})
    {
        SCOPED_TRACE(c.modifiers);
        Click(2.0f, 0.0f);
        ASSERT_EQ(Selected(), 1);
        testsupport::ScopedSeam<InputState, testsupport::HeldInput> held(c.modifiers);
        Send(view, wxEVT_LEFT_DOWN, At(5.0f, -4.0f), true);
        EXPECT_EQ(view->GetHitType(), GL_Window::kHitNone);
        EXPECT_EQ(Selected(), c.selectedAfter);
        EXPECT_EQ(GetGui()->GetSelection()->IsActive(), c.shapeStarted);
        Send(view, wxEVT_LEFT_UP, At(5.0f, -4.0f));
        EXPECT_FALSE(GetGui()->GetSelection()->IsActive());
    }
}

TEST_F(FieldViewInput, ARectangleDraggedOverEmptyFieldSelectsWhatItCovers)
{
    Send(view, wxEVT_LEFT_DOWN, At(3.0f, 1.0f), true);
    Send(view, wxEVT_MOTION, At(1.0f, -1.0f), true);
    Send(view, wxEVT_LEFT_UP, At(1.0f, -1.0f));
    ASSERT_EQ(Selected(), 1);
    EXPECT_EQ(list->GetSelectionGroup(true)->GetPerformerAt(0)->GetName(), "1");
}

TEST_F(FieldViewInput, ADragMovesTheSelectionAsOneUndoStep)
{
    UndoSingleton* undo = GetUndoSingleton();
    const int before = undo->GetUndoCount();
    Send(view, wxEVT_LEFT_DOWN, At(2.0f, 0.0f), true);
    Send(view, wxEVT_MOTION, At(3.0f, 1.0f), true);
    Send(view, wxEVT_MOTION, At(4.0f, 1.5f), true);
    Send(view, wxEVT_LEFT_UP, At(4.0f, 1.5f));
    const auto performer = list->GetPerformerByName("1");
    const VECTOR3 moved = performer->GetPositionAtSubset(1, 0);
    EXPECT_NEAR(moved.x, 4.0f, 0.2f);
    EXPECT_NEAR(moved.y, 1.5f, 0.2f);
    EXPECT_EQ(undo->GetUndoCount(), before + 1);
    undo->Undo();
    const VECTOR3 back = performer->GetPositionAtSubset(1, 0);
    EXPECT_FLOAT_EQ(back.x, 2.0f);
    EXPECT_FLOAT_EQ(back.y, 0.0f);
    // The other performer never moved.
    EXPECT_FLOAT_EQ(list->GetPerformerByName("2")->GetPositionAtSubset(1, 0).x, -2.0f);
}

TEST_F(FieldViewInput, TheCurrentToolGetsItsPressDragAndOneRelease)
{
    RecordingTool* tool = InstallTool(true);
    Send(view, wxEVT_LEFT_DOWN, At(1.0f, 1.0f), true);
    ASSERT_EQ(tool->downs.size(), 1u);
    EXPECT_NEAR(tool->downs[0].x, 1.0f, 0.1f);
    // A consumed press picks nothing and leaves the drags to the tool.
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(view->GetHitType(), GL_Window::kHitTool);
    Send(view, wxEVT_MOTION, At(1.5f, 1.0f), true);
    ASSERT_EQ(tool->moves.size(), 1u);
    EXPECT_NEAR(tool->moves[0].x, 1.5f, 0.1f);
    Send(view, wxEVT_LEFT_UP, At(1.5f, 1.0f));
    EXPECT_EQ(tool->ups.size(), 1u);
    // A right click afterwards moves the camera only: no second release.
    Send(view, wxEVT_RIGHT_DOWN, At(0.0f, 0.0f), false, true);
    Send(view, wxEVT_RIGHT_UP, At(0.0f, 0.0f));
    Send(view, wxEVT_MIDDLE_DOWN, At(0.0f, 0.0f));
    Send(view, wxEVT_MIDDLE_UP, At(0.0f, 0.0f));
    EXPECT_EQ(tool->ups.size(), 1u);
}

TEST_F(FieldViewInput, TheCurveToolsPressRoutesNothingFurther)
{
    RecordingTool* tool = InstallTool(true, 810);
    Send(view, wxEVT_LEFT_DOWN, At(2.0f, 0.0f), true);
    EXPECT_EQ(view->GetHitType(), GL_Window::kHitConsumed);
    Send(view, wxEVT_MOTION, At(3.0f, 0.0f), true);
    Send(view, wxEVT_LEFT_UP, At(3.0f, 0.0f));
    EXPECT_TRUE(tool->moves.empty());
    EXPECT_TRUE(tool->ups.empty());
    EXPECT_FLOAT_EQ(list->GetPerformerByName("1")->GetPositionAtSubset(1, 0).x, 2.0f);
}

TEST_F(FieldViewInput, APressTheToolLeavesIsPickedAndItsOwnObjectsGoToIt)
{
    RecordingTool* tool = InstallTool(false);
    // The tool's square: the pick hands the tool the names after its own.
    Send(view, wxEVT_LEFT_DOWN, At(-3.0f, -3.0f), true);
    EXPECT_EQ(tool->downs.size(), 1u);
    EXPECT_EQ(view->GetHitType(), GL_Window::kHitTool);
    EXPECT_EQ(ToolSingleton::GetInstance()->GetHits(), std::vector<int>{7});
    Send(view, wxEVT_LEFT_UP, At(-3.0f, -3.0f));
    EXPECT_EQ(tool->ups.size(), 1u);
    // A performer under the pointer still wins over the empty field.
    Click(2.0f, 0.0f);
    EXPECT_EQ(Selected(), 1);
}

TEST_F(FieldViewInput, SyntheticHitBuffersReachTheirOwners)
{
    InstallTool(false);
    ToolSingleton* tools = ToolSingleton::GetInstance();

    // The tool's record outranks a performer's, wherever it lies.
    std::vector<unsigned int> buffer = Buffer({{204, 200, 1}, {800, 5, 6}});
    view->processHits(2, buffer.data(), buffer.size());
    EXPECT_EQ(view->GetHitType(), GL_Window::kHitTool);
    EXPECT_EQ(tools->GetHits(), (std::vector<int>{5, 6}));

    // Performer names are list indices: 1 is the second performer.
    buffer = Buffer({{204, 200, 1}});
    view->processHits(1, buffer.data(), buffer.size());
    EXPECT_EQ(view->GetHitType(), GL_Window::kHitPerformer);
    EXPECT_EQ(Selected(), 1);

    // A lone stack with no names below its category reaches the performers
    // empty, and an overflowed buffer dispatches nothing: neither changes
    // the selection.
    struct Case
    {
        int count;
        std::vector<std::vector<unsigned int>> stacks;
        int hitType;
    };
    for (const Case& c : {Case{1, {{204}}, GL_Window::kHitPerformer}, Case{-1, {{204, 200, 0}}, GL_Window::kHitNone}})
    {
        buffer = Buffer(c.stacks);
        view->processHits(c.count, buffer.data(), buffer.size());
        EXPECT_EQ(view->GetHitType(), c.hitType);
        EXPECT_EQ(Selected(), 1);
        EXPECT_EQ(list->GetSelectionGroup(true)->GetPerformerAt(0)->GetName(), "2");
    }
}

TEST_F(FieldViewInput, TheHoverTakesTheFirstRecordAndForgetsTheLast)
{
    std::vector<unsigned int> buffer = Buffer({{204, 200, 1}, {800, 5}});
    view->processHoverHits(2, buffer.data(), buffer.size());
    EXPECT_EQ(view->GetHoverType(), GL_Window::kHitPerformer);
    EXPECT_EQ(list->GetHoverNames(), (std::vector<unsigned int>{200, 1}));
    view->processHoverHits(0, buffer.data(), buffer.size());
    EXPECT_EQ(view->GetHoverType(), GL_Window::kHitNone);
    EXPECT_TRUE(list->GetHoverNames().empty());
}

TEST_F(FieldViewInput, TheRealPickFindsPerformersUnderTheirNames)
{
    ASSERT_TRUE(view->SetCurrentContext());
    const wxPoint at = At(-2.0f, 2.0f);
    const FieldPicker::Hits hits = FieldPicker::Pick(view->GetCamera(), at.x, at.y, GL_Window::kHitTool, [] {
        glLoadName(GL_Window::kHitPerformer);
        PerformerListSingleton::GetInstance()->DrawAllPerformers(GL_SELECT, -2, -1);
    });
    const auto stacks = FieldPicker::NameStacks(hits.count, hits.buffer.data(), hits.buffer.size());
    EXPECT_NE(std::find(stacks.begin(), stacks.end(), std::vector<unsigned int>{204, 200, 1}), stacks.end());
    for (const auto& names : stacks)
        EXPECT_NE(names, (std::vector<unsigned int>{204, 200, 0})) << "the other performer is 4 units away";
}

TEST_F(FieldViewInput, TheWheelZoomsAboutThePointer)
{
    const wxPoint at = At(3.0f, 2.0f);
    const float zoom = view->GetCamera().GetOrthoZoom();
    Wheel(view, at, 120);
    EXPECT_LT(view->GetCamera().GetOrthoZoom(), zoom);
    const VECTOR3 under = view->GetFieldPoint(at.x, at.y);
    EXPECT_NEAR(under.x, 3.0f, 0.1f);
    EXPECT_NEAR(under.y, 2.0f, 0.1f);
    // Ctrl zooms a quarter as far; backwards zooms out.
    const float afterOne = view->GetCamera().GetOrthoZoom();
    Wheel(view, at, -120, true);
    EXPECT_GT(view->GetCamera().GetOrthoZoom(), afterOne);
    EXPECT_LT(view->GetCamera().GetOrthoZoom(), zoom);
}

namespace
{
// The performers in the form's dots.
int Occupied(const Form& form)
{
    int occupied = 0;
    for (const auto& dot : form.GetDotList())
        occupied += dot && dot->IsOccupied();
    return occupied;
}
} // namespace

TEST_F(FieldViewInput, APerformerDroppedOntoAFormStandsOnItsDotInTheDragsUndoStep)
{
    FormPtr form = Form::NewLineForm();
    auto* line = dynamic_cast<FormLine*>(form.get());
    line->SetPoint(VECTOR2(0.0f, 5.0f), 0);
    line->SetPoint(VECTOR2(3.0f, 5.0f), 1);
    line->SetNumDots(2);
    form->CalculateVertices();
    GetDrillSetList().GetDrillSetAt(-1)->AddForm(form, false);
    UndoSingleton* undo = GetUndoSingleton();
    const int before = undo->GetUndoCount();

    // Let go a little off the form's dot at (3, 5), near enough to light it.
    Send(view, wxEVT_LEFT_DOWN, At(2.0f, 0.0f), true);
    Send(view, wxEVT_MOTION, At(3.1f, 5.1f), true);
    ASSERT_TRUE(form->IsHighlighted());
    ASSERT_GT(list->GetPerformerByName("1")->GetPosition().y, 5.01f);
    Send(view, wxEVT_LEFT_UP, At(3.1f, 5.1f));
    EXPECT_EQ(Occupied(*form), 1);
    // It stands, and is drawn, on the dot at once.
    EXPECT_NEAR(list->GetPerformerByName("1")->GetPosition().x, 3.0f, 1e-3f);
    EXPECT_NEAR(list->GetPerformerByName("1")->GetPosition().y, 5.0f, 1e-3f);
    EXPECT_EQ(undo->GetUndoCount(), before + 1);
    undo->Undo();
    EXPECT_EQ(Occupied(*form), 0);
    EXPECT_FLOAT_EQ(list->GetPerformerByName("1")->GetPositionAtSubset(1, 0).x, 2.0f);

    // A release that ends no performer drag leaves the form and the newest
    // undo step alone, even over a lit form with a selection: no step of its
    // own was recorded at the press, so a form taking the performers there
    // would be a change that Undo cannot take back, or one joined to an
    // older move, which its Undo would then also put back.
    const int undoable = undo->GetUndoCount();
    list->SelectPerformerByName("2", true);
    form->Highlight();
    testsupport::ScopedSeam<InputState, testsupport::HeldInput> ctrl(wxMOD_CONTROL);
    Send(view, wxEVT_LEFT_DOWN, At(3.0f, 5.3f), true);
    Send(view, wxEVT_LEFT_UP, At(3.0f, 5.3f));
    EXPECT_EQ(Occupied(*form), 0);
    EXPECT_EQ(undo->GetUndoCount(), undoable);
}

TEST_F(FieldViewInput, HiddenPerformersAreNeverPicked)
{
    list->GetPerformerByName("1")->SetShown(false);
    Click(2.0f, 0.0f);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(view->GetHitType(), GL_Window::kHitNone);
    // Nor taken by a rectangle over them.
    Send(view, wxEVT_LEFT_DOWN, At(3.0f, 3.0f), true);
    Send(view, wxEVT_MOTION, At(-3.0f, -1.0f), true);
    Send(view, wxEVT_LEFT_UP, At(-3.0f, -1.0f));
    ASSERT_EQ(Selected(), 1);
    EXPECT_EQ(list->GetSelectionGroup(true)->GetPerformerAt(0)->GetName(), "2");
}

TEST_F(FieldViewInput, RightDragsMoveTheCameraOnly)
{
    const int windowX = view->GetCamera().GetOrthoX();
    Send(view, wxEVT_RIGHT_DOWN, At(0.0f, 0.0f), false, true);
    Send(view, wxEVT_MOTION, At(2.0f, 0.0f), false, true);
    Send(view, wxEVT_RIGHT_UP, At(2.0f, 0.0f));
    // The top view's window pans with the drag.
    EXPECT_NE(view->GetCamera().GetOrthoX(), windowX);
    EXPECT_EQ(Selected(), 0);
    EXPECT_FLOAT_EQ(list->GetPerformerByName("1")->GetPositionAtSubset(1, 0).x, 2.0f);
}
