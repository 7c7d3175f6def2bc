// Undo of form edits: a form's content with its performers, forms pasted
// and deleted, and performers put back on the dots they stood on.
#include <gtest/gtest.h>

#include <algorithm>

#include "../forms/FormTestSupport.h"
#include "UndoTestSupport.h"
#include "forms/Form.h"
#include "forms/FormLine.h"
#include "forms/FormPod.h"
#include "sets/DrillSet.h"
#include "sets/Subset.h"
#include "support/LogCapture.h"
#include "support/ScopedSeam.h"
#include "undo/UAChangeForm.h"
#include "undo/UAMovePerformer.h"
#include "undo/UAPasteForms.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoSingleton.h"
#include "forms/BullPen.h"
#include "sets/DrillSetListSingleton.h"
#include "view/Gui.h"

using namespace undotest;

namespace
{
// A line of `dots` dots at height y in the current subset of set 2.
FormPtr AddLine(float y, int dots)
{
    const FormPtr form = formtest::LineAt(y, dots);
    GetDrillSetList().GetDrillSetAt(2)->AddForm(form, false);
    return form;
}

wxString RecordOf(int performer)
{
    return Find(performer)->GetFormName(2, 0);
}

// The performer names on the form's dots, "-" for an empty dot.
std::string Dots(const FormPtr& form)
{
    std::string names;
    for (const auto& dot : form->GetDotList())
        names += dot->IsOccupied() ? dot->GetStoredName().utf8_string() : std::string("-");
    return names;
}

void BuildWithFormsAtSet2()
{
    BuildDrill();
    GetDrillSetList().SetCurrentSetSubsetAndCount(2, 0, 0);
}
} // namespace

// Undoing an edit that put a performer on the form takes its record of the
// form away; redoing gives it back. A performer on both versions keeps it.
// Each step has the views draw the form again.
TEST(FormUndoTest, ChangeFormKeepsRecordsWithTheDots)
{
    BuildWithFormsAtSet2();
    const FormPtr line = AddLine(0.0f, 3);
    ASSERT_TRUE(line->SetPerformerOnEmptyDot("2", 1));
    GetUndoSingleton()->AddUndo(std::make_unique<UAChangeForm>(line));
    ASSERT_TRUE(line->SetPerformerOnEmptyDot("1", 0));
    EXPECT_EQ(RecordOf(1), "Form 0 Set 2 Subset 0");

    testsupport::ScopedSeam<ViewRefresh, RecordingRefresh> refresh;
    GetUndoSingleton()->Undo();
    EXPECT_EQ(std::count(refresh->calls.begin(), refresh->calls.end(), "DrawingChanged"), 1);
    EXPECT_EQ(Dots(line), "-2-");
    EXPECT_EQ(RecordOf(1), "");
    EXPECT_EQ(RecordOf(2), "Form 0 Set 2 Subset 0");
    EXPECT_TRUE(line->GetNotifyPerformerOnDelete());

    GetUndoSingleton()->Redo();
    EXPECT_EQ(Dots(line), "12-");
    EXPECT_EQ(RecordOf(1), "Form 0 Set 2 Subset 0");
    EXPECT_EQ(RecordOf(2), "Form 0 Set 2 Subset 0");
}

// A form's performers are put back on their own dots, whatever the order
// in which the records are restored.
TEST(FormUndoTest, MovedPerformersReturnToTheirDots)
{
    BuildWithFormsAtSet2();
    const FormPtr line = AddLine(0.0f, 3);
    ASSERT_TRUE(line->SetPerformerOnEmptyDot("3", 0));
    ASSERT_TRUE(line->SetPerformerOnEmptyDot("1", 2));
    const PerformerGroup moved = GroupOf({1, 3});
    auto* action = new UAMovePerformer(2, 0, moved);
    GetUndoSingleton()->AddUndo(std::unique_ptr<UndoAction>(action));
    // The move: both leave the line, then 1 comes back on dot 0.
    line->RemovePerformerByName("3");
    line->RemovePerformerByName("1");
    ASSERT_TRUE(line->SetPerformerOnEmptyDot("1", 0));
    action->SetNewDotData(moved);
    ASSERT_EQ(Dots(line), "1--");

    GetUndoSingleton()->Undo();
    EXPECT_EQ(Dots(line), "3-1");
    EXPECT_EQ(RecordOf(1), "Form 0 Set 2 Subset 0");
    EXPECT_EQ(RecordOf(3), "Form 0 Set 2 Subset 0");

    GetUndoSingleton()->Redo();
    EXPECT_EQ(Dots(line), "1--");
    EXPECT_EQ(RecordOf(1), "Form 0 Set 2 Subset 0");
    EXPECT_EQ(RecordOf(3), "");
}

// Recording where a drop left the performers tells of each one the form
// did not take, as of a form that is gone; one it took is not told.
TEST(FormUndoTest, PerformerTheFormDidNotTakeIsTold)
{
    BuildWithFormsAtSet2();
    const FormPtr line = AddLine(0.0f, 3);
    const PerformerGroup dropped = GroupOf({1, 2, 3});
    UAMovePerformer action(2, 0, dropped);
    ASSERT_TRUE(line->SetPerformerOnEmptyDot("2", 1));

    testsupport::LogCapture log;
    action.SetNewDotData(dropped);
    const std::string warnings = log.Messages(wxLOG_Warning);
    const std::string told = "UAMovePerformer::SetNewDotData form doesn't exist\n";
    EXPECT_EQ(warnings, told + told);
}

// A recorded dot that is gone, or a form that is gone, leaves the performer
// outside any form; its position still comes back.
TEST(FormUndoTest, MissingDotOrFormLeavesThePerformerOutside)
{
    BuildWithFormsAtSet2();
    const FormPtr line = AddLine(0.0f, 3);
    ASSERT_TRUE(line->SetPerformerOnEmptyDot("2", 2));
    const VECTOR3 before = Find(2)->GetPositionAtSubset(2, 0);
    GetUndoSingleton()->AddUndo(std::make_unique<UAMovePerformer>(2, 0, GroupOf({2})));
    line->RemovePerformerByName("2");
    Find(2)->SetPositionFromVector(VECTOR3(9.0f, 9.0f, 0.0f), 2, 0);
    dynamic_cast<FormLine*>(line.get())->SetNumDots(2);

    GetUndoSingleton()->Undo();
    EXPECT_EQ(Dots(line), "--");
    EXPECT_EQ(RecordOf(2), "");
    EXPECT_EQ(Find(2)->GetPositionAtSubset(2, 0), before);
}

// Undoing a move that ended in the bull pen takes the performer out of its
// row, and the emptied row goes; the others stay as they were.
TEST(FormUndoTest, UndoneMoveLeavesTheBullPen)
{
    BuildDrill();
    BullPen* bullPen = GetGui()->GetBullPen();
    ASSERT_NE(bullPen, nullptr);
    const PerformerGroup waiting = GroupOf({2});
    bullPen->InsertGroup(&waiting);
    const VECTOR3 before = Find(1)->GetPositionAtSubset(1, 0);
    GetUndoSingleton()->AddUndo(std::make_unique<UAMovePerformer>(1, 0, GroupOf({1})));
    const PerformerGroup moved = GroupOf({1});
    bullPen->InsertGroup(&moved);
    ASSERT_EQ(bullPen->GetForms().size(), 2u);

    GetUndoSingleton()->Undo();
    ASSERT_EQ(bullPen->GetForms().size(), 1u);
    EXPECT_EQ(bullPen->GetForms()[0]->CountPerformers(), 1);
    EXPECT_EQ(Find(1)->GetFormName(1, 0), "");
    EXPECT_EQ(Find(2)->GetFormName(1, 0), "BullPen 0 Set 1 Subset 0");
    EXPECT_EQ(Find(1)->GetPositionAtSubset(1, 0), before);
}

// Performers dragged out of two rows of the bull pen together go back into
// their own rows, each in its place.
TEST(FormUndoTest, UndoneMoveOutOfTwoBullPenRowsRestoresBoth)
{
    BuildDrill(4);
    BullPen* bullPen = GetGui()->GetBullPen();
    ASSERT_NE(bullPen, nullptr);
    const PerformerGroup first = GroupOf({1, 2}), second = GroupOf({3, 4});
    bullPen->InsertGroup(&first);
    bullPen->InsertGroup(&second);
    std::vector<VECTOR3> before;
    for (int i = 1; i <= 4; ++i)
        before.push_back(Find(i)->GetPositionAtSubset(1, 0));
    const std::string rows[] = {Dots(bullPen->GetForms()[0]), Dots(bullPen->GetForms()[1])};
    ASSERT_EQ(rows[0].substr(0, 2), "12");
    ASSERT_EQ(rows[1].substr(0, 2), "34");
    PerformerGroup all = GroupOf({1, 2, 3, 4});
    GetUndoSingleton()->AddUndo(std::make_unique<UAMovePerformer>(1, 0, all));
    PerformerListSingleton::GetInstance()->RemoveFromForms(&all, 1, 0);
    bullPen->RemoveEmptyForms();
    for (int i = 1; i <= 4; ++i)
        Find(i)->SetPositionFromVector(VECTOR3(static_cast<float>(i), 0.0f, 0.0f), 1, 0);
    ASSERT_TRUE(bullPen->GetForms().empty());

    GetUndoSingleton()->Undo();
    ASSERT_EQ(bullPen->GetForms().size(), 2u);
    EXPECT_EQ(Dots(bullPen->GetForms()[0]), rows[0]);
    EXPECT_EQ(Dots(bullPen->GetForms()[1]), rows[1]);
    for (int i = 1; i <= 4; ++i)
    {
        EXPECT_EQ(Find(i)->GetFormName(1, 0), wxString::Format("BullPen %d Set 1 Subset 0", (i - 1) / 2)) << i;
        EXPECT_EQ(Find(i)->GetPositionAtSubset(1, 0), before[static_cast<size_t>(i - 1)]) << i;
    }
}

// Undo of a paste removes the pasted forms by name; redo brings them back
// under their recorded names, with the edits made in between.
TEST(FormUndoTest, PasteUndoAndRedo)
{
    BuildWithFormsAtSet2();
    AddLine(0.0f, 2);
    const FormPtr pasted = AddLine(1.0f, 2);
    FormPod pod;
    pod.AddForm(pasted);
    GetUndoSingleton()->AddUndo(std::make_unique<UAPasteForms>(2, 0, pod, true));
    dynamic_cast<FormLine*>(pasted.get())->SetNumDots(5);

    DrillSetListSingleton& sets = GetDrillSetList();
    sets.SetCurrentSetSubsetAndCount(1, 0, 0);
    GetUndoSingleton()->Undo();
    // No tool was open: the registry opens its default one.
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolId(), ToolSingleton::kWelcomeTool);
    Subset* subset = sets.GetSubset(2, 0);
    ASSERT_EQ(subset->GetForms().size(), 1u);
    EXPECT_EQ(subset->GetForms()[0]->GetName(), "Form 0 Set 2 Subset 0");

    sets.SetCurrentSetSubsetAndCount(1, 0, 0);
    GetUndoSingleton()->Redo();
    ASSERT_EQ(subset->GetForms().size(), 2u);
    const FormPtr back = subset->GetForms()[1];
    EXPECT_EQ(back->GetName(), "Form 1 Set 2 Subset 0");
    EXPECT_EQ(back->GetDotCount(), 5);
    EXPECT_FALSE(back->IsSelected());
}

// Forms go back only into the subset they were taken from: with that subset
// gone they are not put into whatever subset is current.
TEST(FormUndoTest, PasteRedoneIntoAVanishedSubsetIsSkipped)
{
    BuildDrill();
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.SetCurrentSetSubsetAndCount(1, 1, 0);
    const FormPtr pasted = formtest::LineAt(1.0f, 2);
    sets.GetDrillSetAt(1)->AddForm(pasted, false);
    FormPod pod;
    pod.AddForm(pasted);
    GetUndoSingleton()->AddUndo(std::make_unique<UAPasteForms>(1, 1, pod, true));
    GetUndoSingleton()->Undo();
    ASSERT_TRUE(sets.GetSubset(1, 1)->GetForms().empty());

    sets.RemoveSubset(1, 1);
    sets.SetCurrentSetSubsetAndCount(1, 0, 0);
    GetUndoSingleton()->Redo();
    EXPECT_TRUE(sets.GetSubset(1, 0)->GetForms().empty());
}
