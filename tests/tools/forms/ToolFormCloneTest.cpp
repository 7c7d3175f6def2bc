// The clone form tool: the pattern repeated, finishing and cancelling,
// Delete Dot, and the waiting form kept across a refresh.
#include "FormToolFixture.h"

#include "core/Bezier.h"
#include "forms/FormClone.h"
#include "tools/forms/ToolFClPanel.h"
#include "tools/forms/ToolFormClone.h"
#include "tools/framework/myPropertiesButton.h"

namespace
{
// Opens the clone form tool and starts a new form, so each test begins with the tool waiting for
// its first point. Tests place points as mouse presses, finish or cancel the form, and then read
// the result from the tool, from the set's form list and from the undo count. SetUp's StartNewForm
// matters, because PlacePoints expects the tool to accept its first click.
class ToolFormCloneTest : public FormToolFixture
{
protected:
    ToolFormClone* tool = nullptr;

    void SetUp() override
    {
        FormToolFixture::SetUp();
        tool = Open<ToolFormClone>(ToolFormClone::kId);
        ASSERT_NE(tool, nullptr);
        // As opening its panel does.
        tool->StartNewForm();
    }
    // The points zigzag, with x growing by 2 and y alternating between 0 and 1: three points are
    // (0, 0), (2, 1) and (4, 0). A second call starts again at (0, 0) and does not continue the
    // row.
    void PlacePoints(int count)
    {
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE(tool->OnMouseDown(VECTOR3(2.0f * i, 1.0f * (i % 2), 0)));
    }
};
} // namespace

TEST_F(ToolFormCloneTest, ThreePointsTwiceGiveSixDots)
{
    auto* panel = PanelOf<ToolFClPanel>(tool);
    EXPECT_TRUE(tool->IsDrawing());
    EXPECT_TRUE(tool->IsMouseExclusive());
    PlacePoints(3);
    EXPECT_EQ(Forms().size(), 1u);
    // Three clicks leave one undo entry, so placing the points counts as one step.
    EXPECT_EQ(UndoCount(), 1);
    tool->FinishOrStart();
    EXPECT_FALSE(tool->IsDrawing());
    EXPECT_EQ(panel->GetCreateButton()->GetLabel(), "Create New Form");

    ASSERT_TRUE(tool->SetOffset(0, 8));
    ASSERT_TRUE(tool->SetOffset(1, 0));
    // The number of clones includes the placed pattern itself: three points with 2 clones give 3 *
    // 2 = 6 dots.
    ASSERT_TRUE(tool->SetNumClones(2));
    const auto clone = tool->GetClone();
    ASSERT_EQ(clone->GetNumDots(), 6);
    // Dots are listed copy by copy, so dot 3 is the copy of dot 0. The shift is measured from this
    // pair and not compared with the 8 passed in; the loop then requires the same shift in x and
    // none in y.
    const float shift = clone->GetDotList()[3]->GetPosition().x - clone->GetDotList()[0]->GetPosition().x;
    EXPECT_GT(shift, 0.0f);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(clone->GetDotList()[i + 3]->GetPosition().x - clone->GetDotList()[i]->GetPosition().x, shift, 1e-4);
        EXPECT_NEAR(clone->GetDotList()[i + 3]->GetPosition().y, clone->GetDotList()[i]->GetPosition().y, 1e-4);
    }
    // The parameters are recorded: one undo brings back one copy.
    GetUndoSingleton()->Undo();
    // The form is fetched from the list again, so the check still holds if the undo put another
    // object there.
    EXPECT_EQ(boost::static_pointer_cast<FormClone>(Forms()[0])->GetNumClones(), 1);
}

TEST_F(ToolFormCloneTest, DeleteDotIsRefusedBelowThreePoints)
{
    PlacePoints(3);
    tool->FinishForm();
    // Three points have indices 0 to 2, so 3 is one past the end and is refused.
    EXPECT_FALSE(tool->DeletePoint(3));
    ASSERT_TRUE(tool->DeletePoint(2));
    EXPECT_EQ(tool->GetNumPoints(), 2);
    // Taken after the allowed deletion, so the refusal at two points is shown to record nothing.
    const int before = UndoCount();
    EXPECT_FALSE(tool->DeletePoint(0));
    EXPECT_EQ(tool->GetNumPoints(), 2);
    EXPECT_EQ(UndoCount(), before);
}

TEST_F(ToolFormCloneTest, CancelRemovesTheFormBeingPlacedAndFinishingWithoutPointsDropsIt)
{
    PlacePoints(2);
    ASSERT_TRUE(tool->DeleteForm());
    EXPECT_TRUE(Forms().empty());
    // Cancelling takes back the recorded creation too, leaving nothing to undo.
    EXPECT_EQ(UndoCount(), 0);

    // This time no point is placed: finishing drops the waiting form, and no empty form reaches
    // the set.
    tool->StartNewForm();
    tool->FinishOrStart();
    EXPECT_FALSE(tool->GetCurrentForm());
    EXPECT_FALSE(tool->IsDrawing());
    EXPECT_TRUE(Forms().empty());
}

TEST_F(ToolFormCloneTest, TheWaitingFormSurvivesARefreshBeforeTheFirstClick)
{
    tool->StartNewForm();
    ToolSingleton::GetInstance()->UpdateToolDisplay();
    ASSERT_TRUE(tool->IsFormValid());
    PlacePoints(1);
    // The click goes into the form that was kept through the refresh, so the set holds one form
    // and not two.
    EXPECT_EQ(Forms().size(), 1u);
}

TEST_F(ToolFormCloneTest, AddNewDotsExtendsAFinishedFormWhichStaysWhenLetGo)
{
    auto* panel = PanelOf<ToolFClPanel>(tool);
    myPropertiesButton& finish = *panel->GetCreateButton();
    EXPECT_EQ(finish.GetLabel(), "Finish Setting Points");
    EXPECT_TRUE(finish.IsHighlighted());
    PlacePoints(2);
    tool->FinishForm();
    panel->UpdateToolDisplay();
    EXPECT_EQ(finish.GetLabel(), "Create New Form");
    EXPECT_FALSE(finish.IsHighlighted());
    // Adding points to the finished form: the button reads "Finish Setting
    // Points" again, in its plain look.
    wxCommandEvent add(wxEVT_BUTTON, panel->GetAddDotsButton()->GetId());
    add.SetEventObject(panel->GetAddDotsButton());
    // The event is sent to the button itself. As a command event it also climbs to the parent
    // windows, so a handler on the panel is reached as well.
    panel->GetAddDotsButton()->ProcessWindowEvent(add);
    EXPECT_TRUE(tool->IsDrawing());
    EXPECT_EQ(finish.GetLabel(), "Finish Setting Points");
    EXPECT_FALSE(finish.IsHighlighted());
    PlacePoints(1);
    panel->UpdateToolDisplay();
    EXPECT_FALSE(finish.IsHighlighted());
    // Two points from before the finish and one added after it: the form was extended, not
    // replaced.
    EXPECT_EQ(tool->GetNumPoints(), 3);
    tool->ClearCurrentForm();
    EXPECT_EQ(Forms().size(), 1u);
}
