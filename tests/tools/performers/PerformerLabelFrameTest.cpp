// On the printed page of the real main window: the user selects three
// performers, drags one of their labels with the mouse, and all three labels
// move together in one undo step; Undo puts them back. The page is kept as
// build artefacts before the drag, after it and after the undo
// (artefacts/LabelDrag*.png).
#include "tests/frame/MainFrameFixture.h"

#include "performers/LabelGeometry.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "print/DrillPanel.h"
#include "sets/DrillSetListSingleton.h"
#include "support/ScreenPixels.h"
#include "support/SyntheticMouse.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/performers/ToolPLPanel.h"
#include "tools/performers/ToolPerformerLabel.h"
#include "undo/UndoSingleton.h"

#include <wx/filename.h>

#include <string>
#include <vector>

namespace
{
// Checks the label anchors in field units and the dark pixels in window shots, so both the drill
// data and the drawn page are covered. The test builds four performers, centres the view on them,
// and records the anchors, a grab point and the undo count before it sends mouse events; the later
// checks compare against those records. Anchor reads the current set and subset, so the set has to
// be chosen first, and page points hold only while zoom and pan stay as they are. Performer 4
// stays unselected as the control.
class PerformerLabelFrameTest : public MainFrameFixture
{
protected:
    void Command(int id)
    {
        RunMenuCommand(id);
        testsupport::PumpFor(50);
    }
    static boost::shared_ptr<Performer> Find(int number)
    {
        return PerformerListSingleton::GetInstance()->GetPerformerByName(std::to_string(number));
    }
    // The offset is looked up for the current set and subset but combined with the performer's
    // present position, so the positions must already match the current count.
    static VECTOR2 Anchor(int number)
    {
        int subset = 0;
        const int set = GetDrillSetList().GetCurrentSet(&subset);
        return LabelGeometry::Anchor(Find(number)->GetPosition(), Find(number)->GetLabelOffset(set, subset));
    }
    static bool Keep(const wxImage& image, const wxString& name)
    {
        wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        return image.IsOk() && image.SaveFile("artefacts/" + name, wxBITMAP_TYPE_PNG);
    }
    // Dark pixels of the shot around the point of the page.
    static int Ink(const wxImage& image, const wxPoint& at, int radius)
    {
        // The square is 2 * radius + 1 pixels wide, so radius 12 covers 25 x 25 = 625. A pixel
        // counts when its channels sum to less than 300; points outside the shot are skipped.
        int ink = 0;
        for (int y = at.y - radius; y <= at.y + radius; ++y)
            for (int x = at.x - radius; x <= at.x + radius; ++x)
                if (x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight() &&
                    image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 300)
                    ++ink;
        return ink;
    }
};
} // namespace

TEST_F(PerformerLabelFrameTest, ThreeSelectedLabelsDragTogetherAndUndoInOneStep)
{
    frame->AddSet();
    frame->AddSet();
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    const char* tags[] = {"A1", "B2", "C3", "D4"};
    for (int i = 0; i < 4; ++i)
    {
        // x runs -3, -1, 1, 3, so the row is centred on the field's origin, the point the view is
        // centred on below.
        const boost::shared_ptr<Performer> performer = list->AddNewPerformer(-3.0f + 2.0f * i, 0.0f, "James");
        performer->SetTag(tags[i]);
        // The labels below the dots.
        performer->SetLabelDirectionAndLength(VECTOR2(0.0f, 1.0f), 60.0f, 1, 0);
    }
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    list->SetAllPositionsToCurrentCount();

    // The printed page, zoomed in on the performers.
    Command(700);
    DrillPanel* page = frame->GetDrillPanel();
    ASSERT_TRUE(testsupport::PumpUntil([page] { return page->IsShownOnScreen(); }, 5000));
    page->ToggleLockPageView();
    page->Zoom(20);
    page->EndZoomBurst();
    // A right drag brings the performers to the middle of the view.
    const wxPoint middle = testsupport::CentreOf(page);
    const wxPoint centre = page->FieldToPagePoint(0.0f, 0.0f);
    // The drag's length is the origin's distance from the middle: with the origin at (300, 200)
    // and the middle at (400, 300), it ends at (500, 400) and carries the page by (100, 100).
    testsupport::RightDrag(page, middle, middle + (middle - centre));
    page->ToggleLockPageView();
    for (int number : {1, 2, 3})
        list->SelectPerformerByName(std::to_string(number), number == 1);
    frame->UpdateDisplay();
    testsupport::PumpFor(100);

    std::vector<VECTOR2> before;
    for (int number = 1; number <= 4; ++number)
        before.push_back(Anchor(number));
    const wxPoint grab = page->FieldToPagePoint(before[1].x, before[1].y);
    ASSERT_TRUE(page->GetClientRect().Contains(grab));
    // Waits for the label to be painted at the grab point, so the kept image and the press don't
    // run ahead of the drawing.
    const wxImage start = testsupport::CaptureWindowWhen(page, [&](const wxImage& shot) { return Ink(shot, grab, 12) > 20; });
    EXPECT_TRUE(Keep(start, "LabelDragBefore.png"));
    // The setup may have recorded steps of its own, so the count is compared relatively.
    const int steps = GetUndoSingleton()->GetUndoCount();

    // The drag, as the mouse makes it.
    const wxPoint drop = grab + wxPoint(60, -45);
    testsupport::Press(page, grab);
    testsupport::SendMouse(page, wxEVT_MOTION, grab + wxPoint(30, -20), true);
    testsupport::SendMouse(page, wxEVT_MOTION, drop, true);
    testsupport::Release(page, drop);
    testsupport::PumpFor(100);

    // The test selects no tool itself: the press on the label has to make this one current.
    ASSERT_EQ(ToolSingleton::GetInstance()->GetToolId(), ToolPerformerLabel::kToolId);
    EXPECT_NE(dynamic_cast<ToolPLPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel()), nullptr);
    // Subtracting two converted points turns the (60, -45) pixel drag into field units at the
    // present zoom, whatever the pan.
    const VECTOR3 from = page->PageToField(static_cast<float>(grab.x), static_cast<float>(grab.y));
    const VECTOR3 to = page->PageToField(static_cast<float>(drop.x), static_cast<float>(drop.y));
    const VECTOR2 moved(to.x - from.x, to.y - from.y);
    for (int number = 1; number <= 3; ++number)
    {
        EXPECT_NEAR(Anchor(number).x, before[number - 1].x + moved.x, 1e-3) << number;
        EXPECT_NEAR(Anchor(number).y, before[number - 1].y + moved.y, 1e-3) << number;
    }
    EXPECT_EQ(Anchor(4), before[3]);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), steps + 1);
    const wxPoint landed = page->FieldToPagePoint(Anchor(2).x, Anchor(2).y);
    const wxImage dragged =
        testsupport::CaptureWindowWhen(page, [&](const wxImage& shot) { return Ink(shot, landed, 12) > 20; });
    EXPECT_TRUE(Keep(dragged, "LabelDragAfter.png"));
    // Measured again on the returned shot, because the wait's outcome is not asserted by itself.
    EXPECT_GT(Ink(dragged, landed, 12), 20);

    Command(5007);
    for (int number = 1; number <= 4; ++number)
    {
        // Tighter than the 1e-3 after the drag, since restored values need no conversion from
        // pixels.
        EXPECT_NEAR(Anchor(number).x, before[number - 1].x, 1e-4) << number;
        EXPECT_NEAR(Anchor(number).y, before[number - 1].y, 1e-4) << number;
    }
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), steps);
    // The label must leave the drop point as well as reappear at the grab point, so a stale shot
    // with the dragged label fails.
    const wxImage undone =
        testsupport::CaptureWindowWhen(page, [&](const wxImage& shot) { return Ink(shot, landed, 12) < 5; });
    EXPECT_TRUE(Keep(undone, "LabelDragUndone.png"));
    EXPECT_GT(Ink(undone, grab, 12), 20);
}
