// The line form tool driven without a window: creation by a click, the drag
// through the set list, the panel's edits with their locks and undo, and the
// panel turning off when the line is deselected.
#include "FormToolFixture.h"

#include "forms/FormLine.h"
#include "tools/forms/ToolFLPanel.h"
#include "tools/forms/ToolFormLine.h"
#include "tools/framework/myLockCheck.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySkinSliderHorz.h"
#include "tools/framework/mySpinCtrl.h"

namespace
{
// Opens the line form tool, which waits for a click as soon as it is open, so no StartNewForm is
// needed here. Draw takes a line through press, drag and refresh; the tests then work on it
// through the tool or the panel and compare dots, locks and undo entries. Undo checks fetch the
// form from the list again and do not rely on the pointer Draw returned.
class ToolFormLineTest : public FormToolFixture
{
protected:
    ToolFormLine* tool = nullptr;

    void SetUp() override
    {
        FormToolFixture::SetUp();
        tool = Open<ToolFormLine>(ToolFormLine::kId);
        ASSERT_NE(tool, nullptr);
    }
    // A line drawn from (0, 0) to (x, 0), as a press, drag and release do.
    boost::shared_ptr<FormLine> Draw(float x)
    {
        tool->OnMouseDown(VECTOR3(0, 0, 0));
        // The press has already made a line of one dot and no length; the drag stretches it to
        // length x.
        DragFormHandle(x, 0.0f);
        ToolSingleton::GetInstance()->UpdateToolDisplay();
        return tool->GetLine();
    }
};
} // namespace

TEST_F(ToolFormLineTest, AClickCreatesOneLineRecordedBeforeItsDrag)
{
    EXPECT_TRUE(tool->IsDrawing());
    EXPECT_TRUE(tool->TakesMouse());
    EXPECT_TRUE(tool->OnMouseDown(VECTOR3(2, 3, 0)));
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(tool->GetCurrentForm(), Forms()[0]);
    EXPECT_TRUE(Forms()[0]->IsSelected());
    EXPECT_EQ(Forms()[0]->GetNumDots(), 1);
    EXPECT_FALSE(tool->IsDrawing());
    // The creation, then the line as the press left it, before the drag.
    ASSERT_EQ(UndoCount(), 2);
    // Entry 0 is the oldest and entry 1 the newest, so undo takes back the change to the form
    // before its creation.
    EXPECT_NE(dynamic_cast<UAPasteForms*>(GetUndoSingleton()->GetUndo(0)), nullptr);
    EXPECT_NE(dynamic_cast<UAChangeForm*>(GetUndoSingleton()->GetUndo(1)), nullptr);

    // The next click is consumed without a second line.
    EXPECT_TRUE(tool->OnMouseDown(VECTOR3(6, 3, 0)));
    EXPECT_EQ(Forms().size(), 1u);
    EXPECT_EQ(UndoCount(), 2);
}

TEST_F(ToolFormLineTest, TheDragGrowsTheLineAndIsUndoneBeforeItsCreation)
{
    const auto line = Draw(10.0f);
    // 10 units at 3 paces of 0.1875: int(10 / 0.5625 + 1) dots.
    EXPECT_EQ(line->GetNumDots(), 18);
    // Still the two entries the press made: the drag adds none. The line saved before the drag is
    // what lets one undo take the whole drag back.
    ASSERT_EQ(UndoCount(), 2);

    UndoSingleton* undo = GetUndoSingleton();
    // Looks the form up at each call, because undo and redo may put another object in the list.
    // Index 0 must exist, so the form count is asserted before each use.
    const auto lengthOfFirst = [] { return boost::static_pointer_cast<FormLine>(Forms()[0])->GetLength(); };
    // Undoes the drag alone: the line stays, back at one dot and length 0.
    undo->Undo();
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(lengthOfFirst(), 0.0f);
    EXPECT_EQ(Forms()[0]->GetNumDots(), 1);
    undo->Undo();
    EXPECT_TRUE(Forms().empty());

    // Redo runs in the opposite order: first the one-dot line returns, then its length of 10 and
    // its 18 dots.
    undo->Redo();
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(Forms()[0]->GetNumDots(), 1);
    undo->Redo();
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_NEAR(lengthOfFirst(), 10.0f, 1e-4f);
    EXPECT_EQ(Forms()[0]->GetNumDots(), 18);
}

TEST_F(ToolFormLineTest, LocksNeverShowTwoEqualBoxesAndTheLengthLocksAll)
{
    const auto line = Draw(10.0f);
    const int before = UndoCount();
    // Clicking the interval box frees the interval and locks the dots, so the two boxes end up
    // opposite.
    EXPECT_TRUE(tool->ClickLock(formlocks::kInterval));
    EXPECT_FALSE(line->IsIntervalLocked());
    EXPECT_TRUE(line->IsNumDotsLocked());
    // Locking the length locks the other two as well, the one exception to the opposite boxes.
    EXPECT_TRUE(tool->ClickLock(formlocks::kLength));
    EXPECT_TRUE(line->IsIntervalLocked() && line->IsNumDotsLocked() && line->IsLengthLocked());
    EXPECT_EQ(UndoCount(), before + 2);

    // Refused while the length is locked: nothing changes, nothing recorded.
    EXPECT_FALSE(tool->ClickLock(formlocks::kNumDots));
    EXPECT_TRUE(line->IsNumDotsLocked());
    EXPECT_EQ(UndoCount(), before + 2);

    // All three locked: the dots change at the interval, the length follows.
    EXPECT_TRUE(tool->SetNumDots(5, 3.0f));
    EXPECT_EQ(line->GetNumDots(), 5);
    EXPECT_NEAR(line->GetLength(), 3.0f * 0.1875f * 4, 1e-4);

    // Unlocking the length does not bring back the state before it was locked: the interval ends
    // locked and the dots free, the reverse of what the first click left.
    EXPECT_TRUE(tool->ClickLock(formlocks::kLength));
    EXPECT_TRUE(line->IsIntervalLocked());
    EXPECT_FALSE(line->IsNumDotsLocked());
    EXPECT_FALSE(line->IsLengthLocked());
}

TEST_F(ToolFormLineTest, ExpandToFitKeepsThePerformersInOrderAndCanBeUndone)
{
    const auto line = Draw(10.0f);
    // Ten dots, one for each character of the pattern below, where a dash is an empty dot.
    ASSERT_TRUE(tool->SetNumDots(10, 3.0f));
    Occupy(*line, "1-2--3---4");
    ASSERT_TRUE(tool->ExpandToFit());
    // The empty dots are gone and the four performers keep their order. The length stays 10, so
    // the three remaining gaps are about 3.33 each.
    EXPECT_EQ(Dots(*line), "1234");
    EXPECT_NEAR(line->GetLength(), 10.0f, 1e-4);

    GetUndoSingleton()->Undo();
    EXPECT_EQ(Dots(*boost::static_pointer_cast<FormLine>(Forms()[0])), "1-2--3---4");
}

TEST_F(ToolFormLineTest, SlideOrderTurnsThePerformersAndOneUndoTakesBackTheMoves)
{
    const auto line = Draw(10.0f);
    ASSERT_TRUE(tool->SetNumDots(8, 3.0f));
    Occupy(*line, "12345678");
    // Taken after the dots are set and filled, so the difference below counts the slides alone.
    const int before = UndoCount();
    EXPECT_TRUE(tool->SlideOrder(3));
    EXPECT_EQ(Dots(*line), "45678123");
    // The position counts from the order before the first slide, not from the current one: 1 gives
    // 23456781, where one more step from 45678123 would give 56781234.
    EXPECT_TRUE(tool->SlideOrder(1));
    EXPECT_EQ(Dots(*line), "23456781");
    // Already at position 1, so nothing moves and the call returns false.
    EXPECT_FALSE(tool->SlideOrder(1));
    EXPECT_EQ(UndoCount(), before + 1);

    GetUndoSingleton()->Undo();
    EXPECT_EQ(Dots(*Forms()[0]), "12345678");
}

TEST_F(ToolFormLineTest, DeselectingTheLineTurnsThePanelOffButCreateNewForm)
{
    auto* panel = PanelOf<ToolFLPanel>(tool);
    ASSERT_NE(panel, nullptr);
    Draw(10.0f);
    EXPECT_TRUE(panel->GetNumDotsSpin()->IsEnabled());
    EXPECT_EQ(panel->GetNumDotsSpin()->GetValue(), 18);

    GetDrillSetList().DeSelectAllForms(wxString());
    EXPECT_FALSE(tool->GetCurrentForm());
    // The panel is refreshed by hand, so its controls are read after they have taken in the
    // missing current form.
    panel->UpdateToolDisplay();
    EXPECT_FALSE(panel->GetNumDotsSpin()->IsEnabled());
    EXPECT_FALSE(panel->GetDeleteButton()->IsEnabled());
    EXPECT_FALSE(panel->GetSlideSlider()->IsEnabled());
    // Stays on without a current line, so that a new one can still be started.
    EXPECT_TRUE(panel->GetCreateButton()->IsEnabled());
}

TEST_F(ToolFormLineTest, SelectingALineOnTheFieldMakesItCurrentAndStartNewFormWaitsAgain)
{
    const auto first = Draw(4.0f);
    tool->StartNewForm();
    EXPECT_TRUE(tool->IsDrawing());
    // Starting a new form lets go of the current one but leaves it selected.
    EXPECT_FALSE(tool->GetCurrentForm());
    EXPECT_TRUE(first->IsSelected());

    // The line is already selected, yet selecting it again makes it current and ends the wait for
    // a click. The tool therefore must not depend on the selected state changing.
    first->Select(true);
    EXPECT_EQ(tool->GetCurrentForm(), first);
    EXPECT_FALSE(tool->IsDrawing());
    EXPECT_EQ(Forms().size(), 1u);
}
