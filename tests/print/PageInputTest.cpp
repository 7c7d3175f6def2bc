// The printed-page view's mouse with events made by hand: the wheel zooms
// about the printable centre in bursts that are one undo step each, the
// right button pans, a locked page does neither, and presses hand labels and
// arrow nodes to their tools or start the selection square; notes typed on a
// page are one undo step per page.
#include "PrintedPageFixture.h"

#include "core/Bezier.h"
#include "print/HighlightTextCtrl.h"
#include "print/PageTools.h"
#include "sets/Subset.h"
#include "support/HeldInput.h"
#include "support/LogCapture.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolFactory.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoSingleton.h"

#include <boost/make_shared.hpp>

namespace
{
struct Buttons
{
    bool left = false;
    bool right = false;
};

void Send(wxWindow* window, wxEventType type, const wxPoint& at, Buttons held = {}, int rotation = 0)
{
    wxMouseEvent event(type);
    event.SetEventObject(window);
    event.SetPosition(at);
    event.SetLeftDown(held.left);
    event.SetRightDown(held.right);
    if (type == wxEVT_MOUSEWHEEL)
    {
        event.m_wheelRotation = rotation;
        event.m_wheelDelta = 120;
    }
    window->GetEventHandler()->ProcessEvent(event);
}

// A label tool that notes the label it was handed.
class RecordingLabelTool : public Tool, public PageLabelTool
{
public:
    bool HasPerformer() const override { return static_cast<bool>(performer); }
    void SetDraggedPerformer(const boost::shared_ptr<Performer>& p, int i) override
    {
        performer = p;
        index = i;
    }
    boost::shared_ptr<Performer> performer;
    int index = -1;
};

class PageInputTest : public PrintedPageFixture
{
protected:
    void SetUp() override
    {
        PrintedPageFixture::SetUp();
        frame->Show();
        undo = GetUndoSingleton();
        undo->ClearAll();
    }
    void TearDown() override
    {
        ToolFactory::Unregister(PageLabelTool::kToolId);
        ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0);
        PrintedPageFixture::TearDown();
    }

    const Subset& Page() const { return *GetDrillSetList().GetSubset(1, 0); }
    UndoSingleton* undo = nullptr;
};
} // namespace

// A locked page neither zooms nor pans; the wheel leaves no undo step, the
// right press still makes its own.
TEST_F(PageInputTest, ALockedPageNeitherZoomsNorPans)
{
    ASSERT_TRUE(page->IsPageViewLocked());
    const VECTOR2 origin = Page().GetPrintOrigin();
    Send(page, wxEVT_MOUSEWHEEL, wxPoint(400, 300), {}, 120);
    EXPECT_EQ(undo->GetUndoCount(), 0);
    Send(page, wxEVT_RIGHT_DOWN, wxPoint(400, 300), {false, true});
    Send(page, wxEVT_MOTION, wxPoint(460, 330), {false, true});
    Send(page, wxEVT_RIGHT_UP, wxPoint(460, 330));
    EXPECT_DOUBLE_EQ(Page().GetPrintUserScaleX(), 0.07);
    EXPECT_EQ(Page().GetPrintOrigin(), origin);
    EXPECT_EQ(undo->GetUndoCount(), 1);
}

TEST_F(PageInputTest, AWheelBurstZoomsAboutTheCentreAndIsOneUndoStep)
{
    page->ToggleLockPageView();
    const VECTOR2 origin = Page().GetPrintOrigin();
    const std::pair<double, double> anchor = page->GetPrintableCenterCanvasPoint();
    for (int i = 0; i < 5; ++i)
        Send(page, wxEVT_MOUSEWHEEL, wxPoint(400, 300), {}, 120);
    EXPECT_NEAR(Page().GetPrintUserScaleX(), 0.07 * std::pow(1.0 + 1.0 / 15.0, 5), 1e-7);
    EXPECT_NEAR(Page().GetPrintUserScaleY(), Page().GetPrintUserScaleX(), 1e-12);
    EXPECT_NEAR(page->GetPrintableCenterCanvasPoint().first, anchor.first, 1e-2);
    EXPECT_NEAR(page->GetPrintableCenterCanvasPoint().second, anchor.second, 1e-2);
    EXPECT_TRUE(page->IsZoomInProgress());
    EXPECT_EQ(undo->GetUndoCount(), 1);

    // The burst's end; the next step begins another one.
    page->EndZoomBurst();
    Send(page, wxEVT_MOUSEWHEEL, wxPoint(400, 300), {}, -120);
    EXPECT_EQ(undo->GetUndoCount(), 2);
    page->EndZoomBurst();
    undo->Undo();
    undo->Undo();
    EXPECT_DOUBLE_EQ(Page().GetPrintUserScaleX(), 0.07);
    EXPECT_EQ(Page().GetPrintOrigin(), origin);
}

// Typing into the page's notes is one undo step per page: the first
// keystroke records the page, the rest of the burst changes it only.
TEST_F(PageInputTest, NotesTypedOnAPageAreOneUndoStepPerPage)
{
    HighlightTextCtrl* notes = page->GetNotesCtrl();
    notes->WriteText("Horns");
    notes->WriteText(" up");
    EXPECT_EQ(Page().GetNotes(), "Horns up");
    EXPECT_EQ(undo->GetUndoCount(), 1);
    GetDrillSetList().SetCurrentSetAndCount(2, 0);
    page->SetDrillSet(-1);
    notes->ChangeValue(wxString());
    notes->WriteText("Drums");
    EXPECT_EQ(undo->GetUndoCount(), 2);
    undo->Undo();
    undo->Undo();
    EXPECT_TRUE(GetDrillSetList().GetSubset(1, 0)->GetNotes().empty());
    EXPECT_TRUE(GetDrillSetList().GetSubset(2, 0)->GetNotes().empty());
}

TEST_F(PageInputTest, ZoomStopsAtItsBounds)
{
    page->ToggleLockPageView();
    for (int i = 0; i < 200; ++i)
        Send(page, wxEVT_MOUSEWHEEL, wxPoint(400, 300), {}, 600);
    EXPECT_DOUBLE_EQ(Page().GetPrintUserScaleX(), PageTransform::kMaxScale);
    EXPECT_DOUBLE_EQ(Page().GetPrintUserScaleY(), PageTransform::kMaxScale);
    // A step outward at the bound is refused and ends the burst.
    Send(page, wxEVT_MOUSEWHEEL, wxPoint(400, 300), {}, 120);
    EXPECT_FALSE(page->IsZoomInProgress());
    EXPECT_DOUBLE_EQ(Page().GetPrintUserScaleX(), PageTransform::kMaxScale);
}

TEST_F(PageInputTest, ARightDragPansByTheMouseOverTheFitScale)
{
    page->ToggleLockPageView();
    const VECTOR2 origin = Page().GetPrintOrigin();
    const double fit = page->GetPageLayout().fitScale;
    // The press is the undo step, made before the page moves.
    Send(page, wxEVT_RIGHT_DOWN, wxPoint(400, 300), {false, true});
    EXPECT_EQ(undo->GetUndoCount(), 1);
    EXPECT_EQ(Page().GetPrintOrigin(), origin);
    Send(page, wxEVT_MOTION, wxPoint(430, 320), {false, true});
    Send(page, wxEVT_MOTION, wxPoint(460, 330), {false, true});
    Send(page, wxEVT_RIGHT_UP, wxPoint(460, 330));
    EXPECT_NEAR(Page().GetPrintOrigin().x, origin.x + 60.0 / fit, 1e-3);
    EXPECT_NEAR(Page().GetPrintOrigin().y, origin.y + 30.0 / fit, 1e-3);
    EXPECT_EQ(undo->GetUndoCount(), 1);
    undo->Undo();
    EXPECT_EQ(Page().GetPrintOrigin(), origin);
}

TEST_F(PageInputTest, APressOnALabelAndAnArrowNodeEndsWithTheArrowTool)
{
    auto* labels = new RecordingLabelTool;
    ToolFactory::Register(PageLabelTool::kToolId,
                          [labels](const ToolCreation&) { return std::unique_ptr<Tool>(labels); });
    const wxPoint at = page->FieldToPagePoint(-10.0f, -5.0f);
    const VECTOR3 field = page->PageToField(static_cast<float>(at.x), static_cast<float>(at.y));

    // A label alone goes to the label tool.
    Send(page, wxEVT_LEFT_DOWN, at, {true});
    ASSERT_EQ(ToolSingleton::GetInstance()->GetToolId(), PageLabelTool::kToolId);
    EXPECT_EQ(labels->index, 0);
    Send(page, wxEVT_LEFT_UP, at);

    // With an arrow node there too, the arrow tool takes the press.
    std::vector<VECTOR3*> points = {new VECTOR3(field.x, field.y, 0.0f), new VECTOR3(field.x + 3.0f, field.y, 0.0f)};
    auto arrow = boost::make_shared<Bezier>(2, points);
    GetDrillSetList().GetSubset(1, 0)->GetPrintArrows().push_back(arrow);
    ToolFactory::Register(PageLabelTool::kToolId,
                          [](const ToolCreation&) { return std::unique_ptr<Tool>(new RecordingLabelTool); });
    Send(page, wxEVT_LEFT_DOWN, at, {true});
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolId(), PageArrowTool::kToolId);
    const auto* arrows = dynamic_cast<PageArrowTool*>(ToolSingleton::GetInstance()->GetTool());
    ASSERT_NE(arrows, nullptr);
    EXPECT_TRUE(arrows->IsDragging());
    EXPECT_EQ(undo->GetUndoCount(), 1);
    // The drag moves the node.
    Send(page, wxEVT_MOTION, at + wxPoint(0, -40), {true});
    Send(page, wxEVT_LEFT_UP, at + wxPoint(0, -40));
    EXPECT_GT(arrow->GetNodePoint(0)->y, field.y + 0.5f);
    EXPECT_FALSE(arrows->IsDragging());
}

TEST_F(PageInputTest, ALabelToolOfAnotherKindLeavesThePressAlone)
{
    // Tool 821 made by something that is no label tool: the press is
    // logged and goes no further, rather than handing the label to it.
    ToolFactory::Register(PageLabelTool::kToolId, [](const ToolCreation&) { return std::make_unique<Tool>(); });
    testsupport::LogCapture log;
    Send(page, wxEVT_LEFT_DOWN, page->FieldToPagePoint(-10.0f, -5.0f), {true});
    Send(page, wxEVT_LEFT_UP, page->FieldToPagePoint(-10.0f, -5.0f));
    EXPECT_TRUE(log.Contains("setting tool performer label failed", wxLOG_Warning));
}

TEST_F(PageInputTest, TheSelectionSquareSelectsStrictlyInside)
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    const wxPoint from = page->FieldToPagePoint(-14.0f, -7.0f);
    const wxPoint to = page->FieldToPagePoint(8.0f, 6.0f);
    // Performer 2 stands exactly on the square's right edge.
    const VECTOR3 edge = page->PageToField(static_cast<float>(to.x), static_cast<float>(to.y));
    list->GetPerformerByName("2")->SetPositionFromVector(VECTOR3(edge.x, 0.0f, 0.0f), 1, 0);
    list->SetAllPositionsToCurrentCount();
    list->SelectPerformerByName("2", true);

    Send(page, wxEVT_LEFT_DOWN, from, {true});
    EXPECT_EQ(list->GetSelectionCount(), 0); // a press without Ctrl starts afresh
    Send(page, wxEVT_MOTION, to, {true});
    Send(page, wxEVT_LEFT_UP, to);
    EXPECT_TRUE(list->GetPerformerByName("1")->IsSelected());
    EXPECT_FALSE(list->GetPerformerByName("2")->IsSelected());
    EXPECT_EQ(page->GetGroups().GetGroup("DrillPanel"), nullptr);

    // With Ctrl the earlier selection stays and the square adds to it.
    list->SelectPerformerByName("2", true);
    testsupport::ScopedSeam<InputState, testsupport::HeldInput> ctrl(wxMOD_CONTROL);
    Send(page, wxEVT_LEFT_DOWN, from, {true});
    Send(page, wxEVT_MOTION, to, {true});
    Send(page, wxEVT_LEFT_UP, to);
    EXPECT_TRUE(list->GetPerformerByName("1")->IsSelected());
    EXPECT_TRUE(list->GetPerformerByName("2")->IsSelected());
}

TEST_F(PageInputTest, ThePressReleaseOfTheLockIconToggleTheLock)
{
    Draw(false);
    const wxRect icon = page->GetLockIconRect();
    const wxPoint inside = icon.GetPosition() + wxPoint(2, 2);
    Send(page, wxEVT_LEFT_DOWN, inside, {true});
    Send(page, wxEVT_LEFT_UP, icon.GetPosition() + wxPoint(200, 200));
    EXPECT_TRUE(page->IsPageViewLocked()); // released elsewhere: unchanged
    Send(page, wxEVT_LEFT_DOWN, inside, {true});
    Send(page, wxEVT_LEFT_UP, inside);
    EXPECT_FALSE(page->IsPageViewLocked());
}
