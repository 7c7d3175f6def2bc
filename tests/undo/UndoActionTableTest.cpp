// Every concrete action, recorded the way the program records it (action
// first, then the change): undo gives back the document exactly as it was,
// redo exactly as it was after the change, twice in a row, on the global
// stack and on a private editor stack.
#include <gtest/gtest.h>
#include <wx/app.h>

#include <functional>
#include <string>

#include "UndoTestSupport.h"
#include "equipment/Prop.h"
#include "frame/DrillFrame.h"
#include "print/DrillPanel.h"
#include "support/PageFontSize.h"
#include "timeline/TimelineModel.h"
#include "undo/PerformerNames.h"
#include "undo/UAConvertSetToSubset.h"
#include "undo/UACreateSubset.h"
#include "undo/UADeleteSet.h"
#include "undo/UAInsertSetAtCount.h"
#include "undo/UAAddSetTime.h"
#include "undo/UADeSyncMusic.h"
#include "undo/UAMoveSetFlag.h"
#include "undo/UAPrependSet.h"
#include "undo/UARemoveSetTime.h"
#include "undo/UARevert.h"
#include "undo/UARemoveFromSubset.h"
#include "motion/CEAnimation.h"
#include "performers/Groups.h"
#include "sets/DrillSet.h"
#include "sets/Subset.h"
#include "undo/UAChangeGroup.h"
#include "undo/UAChangeProp.h"
#include "undo/UACreateGroup.h"
#include "undo/UACreatePerformerEvent.h"
#include "undo/UAMoveSubset.h"
#include "undo/UAPerformanceEvents.h"
#include "undo/UAChangePath.h"
#include "undo/UAMovePerformer.h"
#include "undo/UAMultipleUndos.h"
#include "undo/UAPerformerColour.h"
#include "undo/UAPerformerLabel.h"
#include "undo/UASubsetChange.h"
#include "undo/UndoSingleton.h"
#include "../forms/FormTestSupport.h"
#include "forms/Form.h"
#include "sets/DrillSetListSingleton.h"
#include "undo/UADrillTextCtrl.h"
#include "undo/UASmoothPaths.h"
#include "undo/UASwitchPerformers.h"
#include "sets/DrillTextCtrlObj.h"
#include "support/SubsetContent.h"

using namespace undotest;

namespace
{
// Runs a table of document changes through one parameterised test. Each row pairs a function that
// puts an action on the given stack and makes the matching change with an optional preparation,
// and the functions in between are those changes and preparations. The fixture first sets up a
// timeline and a drill frame, which many rows reach through global accessors. The test then builds
// the drill, prepares it, takes a text snapshot on either side of the change and compares these
// after every undo and redo. Rows therefore only change the document and leave the checking to the
// test.
struct ActionRow
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores, as GoogleTest requires.
    const char* name;
    // Must leave exactly one action on the stack, since the test ends by counting them. It returns
    // void, which the ASSERT macros used inside the rows need.
    std::function<void(UndoSingleton&)> recordAndChange;
    // Part of the document before the change, made before the snapshot.
    std::function<void()> prepare = [] {};
};

Groups& GroupsOf(int set, int subset)
{
    return GetDrillSetList().GetSubset(set, subset)->GetPerformerGroups();
}

// A preparation for the rows that change or delete the group. CreateGroup calls it as part of its
// change instead, so that there the group appears between the two snapshots.
void MakeBrass()
{
    GroupsOf(1, 0).AddToPerformerGroup(Find(1), "Brass");
    GroupsOf(1, 0).AddToPerformerGroup(Find(2), "Brass");
}

// Puts the group in the very subset that DeleteSubset removes, so undo has to bring the group back
// along with the subset.
void MakeBrassAtSubset()
{
    GroupsOf(1, 1).AddToPerformerGroup(Find(1), "Brass");
    GroupsOf(1, 1).AddToPerformerGroup(Find(3), "Brass");
}

// The facing at each set's start as the program derives it from the paths,
// which splitting a set gives it anew.
void DeriveSetStarts()
{
    // Each call takes a set and the one before it, so the sets run from 2: with three sets the
    // pairs are 1 to 2 and 2 to 3.
    for (int i = 1; i <= 3; ++i)
        for (int set = 2; set <= GetDrillSetList().GetNumberOfSets(); ++set)
            Find(i)->CopyAndCalcualteSetData(set - 1, set);
}

// The events sit at count 2 of set 1 and count 3 of set 2; the rows that remove events use the
// same places. Every performer is handed an event object of its own.
void AddEvents()
{
    for (int i = 1; i <= 3; ++i)
    {
        Find(i)->AddCountEvent(1, 2, new CEAnimation(0.0f, "Wave"));
        Find(i)->AddCountEvent(2, 3, new CEAnimation(0.0f, "Bow"));
    }
}

void ColourThree(UndoSingleton& stack)
{
    auto* composite = new UAMultipleUndos;
    for (int i = 1; i <= 3; ++i)
    {
        // The action is given only the performer, so it has to be made while the old colour is
        // still set.
        composite->AddUndo(std::make_unique<UAPerformerColour>(Find(i)));
        Find(i)->SetColour(*wxRED);
    }
    // Only the composite goes on the stack, so a single undo has to take back all three colours.
    stack.AddUndo(std::unique_ptr<UndoAction>(composite));
}

void MoveLabel(UndoSingleton& stack)
{
    stack.AddUndo(std::make_unique<UAPerformerLabel>(Find(2), 1, 1));
    Find(2)->SetLabelDirectionAndLength(VECTOR2(1.0f, 0.0f), 3.5f, 1, 1);
}

// The stack owns the action once it is added; the raw pointer is kept to tell the action the
// outcome afterwards.
void MoveAtSubset(UndoSingleton& stack)
{
    const PerformerGroup group = GroupOf({1, 2, 3});
    auto* move = new UAMovePerformer(1, 1, group);
    stack.AddUndo(std::unique_ptr<UndoAction>(move));
    for (int i = 1; i <= 3; ++i)
        Find(i)->MoveBy(VECTOR3(1.5f, -1.0f, 0.0f), 1, 1);
    // A label changes along with the positions, so undoing the move must restore label data as
    // well.
    Find(2)->SetLabelDirectionAndLength(VECTOR2(0.0f, -1.0f), 2.0f, 1, 1);
    // Comes after all the changes, because it records where the performers ended up.
    move->SetNewDotData(group);
}

// Unlike MoveAtSubset, nothing is told to the action after the move, so redo has to work without a
// call to SetNewDotData.
void MoveAtSetStart(UndoSingleton& stack)
{
    const PerformerGroup group = GroupOf({2});
    stack.AddUndo(std::make_unique<UAMovePerformer>(2, 0, group));
    Find(2)->SetPositionFromVector(VECTOR3(-6.0f, 10.0f, 0.0f), 2, 0);
}

// One action covers two kinds of path change: a new position for performer 1 and a new step
// multiplier for performer 3.
void ReshapePaths(UndoSingleton& stack)
{
    const PerformerGroup group = GroupOf({1, 3});
    stack.AddUndo(std::make_unique<UAChangePath>(1, 1, group));
    Find(1)->SetPositionFromVector(VECTOR3(9.0f, 9.0f, 0.0f), 1, 1);
    Find(3)->SetStepMultiplier(1, 1, 2.0f);
}

void EditSubsetPage(UndoSingleton& stack)
{
    Subset* subset = GetDrillSetList().GetSubset(1, 1);
    stack.AddUndo(std::make_unique<UASubsetChange>(*subset, 1, 1));
    subset->SetMusicalMeasures("12-16");
    subset->SetRehearsalMarkOverride("B");
    subset->SetIsHalt(true);
}

// The composite starts with its first action here, where ColourThree starts empty. The colour is
// recorded after the label has changed but before the colour does, so each part still sees its own
// old value.
void LabelAndColour(UndoSingleton& stack)
{
    auto composite = std::make_unique<UAMultipleUndos>(std::make_unique<UAPerformerLabel>(Find(1), 2, 0));
    Find(1)->SetLabelDirectionAndLength(VECTOR2(-1.0f, 0.0f), 1.0f, 2, 0);
    composite->AddUndo(std::make_unique<UAPerformerColour>(Find(1)));
    Find(1)->SetColour(*wxBLUE);
    stack.AddUndo(std::move(composite));
}

void ChangeGroup(UndoSingleton& stack)
{
    stack.AddUndo(std::make_unique<UAChangeGroup>(1, 0, *GroupsOf(1, 0).GetGroup("Brass")));
    // Both the members and the label change. The group is looked up as \"Brass\" in both calls, so
    // the new label comes last.
    GroupsOf(1, 0).AddToPerformerGroup(Find(3), "Brass");
    GroupsOf(1, 0).GetGroup("Brass")->SetLabel("Horns");
}

// The action takes the group itself, so the group must exist before it can be recorded. The last
// argument is true for a group created and false for one deleted.
void CreateGroup(UndoSingleton& stack)
{
    MakeBrass();
    stack.AddUndo(std::make_unique<UACreateGroup>(1, 0, *GroupsOf(1, 0).GetGroup("Brass"), true));
}

// Recorded before the removal, while there is still a group to hand to the action.
void DeleteGroup(UndoSingleton& stack)
{
    stack.AddUndo(std::make_unique<UACreateGroup>(1, 0, *GroupsOf(1, 0).GetGroup("Brass"), false));
    GroupsOf(1, 0).RemoveGroup("Brass", false);
}

void AddEvent(UndoSingleton& stack)
{
    const CEAnimation wave(0.0f, "Wave");
    stack.AddUndo(std::make_unique<UACreatePerformerEvent>(1, 2, GroupOf({1, 2, 3}), wave, true));
    // Each performer gets a clone, since the local event ends with this function and must not be
    // shared.
    for (int i = 1; i <= 3; ++i)
        Find(i)->AddCountEvent(1, 2, wave.Clone());
}

// Uses the constructor for a single performer. The preparation gave all three the same event, so
// undo and redo must leave those of performers 1 and 3 alone.
void DeleteEvent(UndoSingleton& stack)
{
    const CEAnimation wave(0.0f, "Wave");
    stack.AddUndo(std::make_unique<UACreatePerformerEvent>(1, 2, Find(2), wave, false));
    Find(2)->RemoveCountEvent(1, 2, wave.GetType());
}

void DropEventsOfSpan(UndoSingleton& stack)
{
    // The later time is given first, so the action must cope with a reversed span. The events lie
    // exactly on its two ends, set 1 count 2 and set 2 count 3, so both ends have to be included.
    stack.AddUndo(std::make_unique<UAPerformanceEvents>(DrillTime(2, 3, 0), DrillTime(1, 2, 0), GroupOf({1, 3})));
    for (int i : {1, 3})
    {
        Find(i)->RemoveCountEvent(1, 2, CEAnimation().GetType());
        Find(i)->RemoveCountEvent(2, 3, CEAnimation().GetType());
    }
}

void DragBoundary(UndoSingleton& stack)
{
    // The action gets the boundary's old count, 4; the new one, 6, is not passed to it, yet redo
    // must return there.
    stack.AddUndo(std::make_unique<UAMoveSubset>(1, 1, 4));
    ASSERT_TRUE(UAMoveSubset::MoveBoundary(1, 1, 6));
}

void GiveProp()
{
    Find(1)->SetProp(new Prop(VECTOR3(1.0f, 1.0f, 1.0f), VECTOR3(1.0f, 0.0f, 0.0f)));
    Find(1)->SetHasProp(true);
}

void ResizeProp(UndoSingleton& stack)
{
    // The cast is unchecked and relies on GiveProp having run as this row's preparation.
    Prop& prop = static_cast<Prop&>(*Find(1)->GetProp());
    // The performer is named by \"1\", and the prop is passed while it still has its old size,
    // colour and angle.
    stack.AddUndo(std::make_unique<UAChangeProp>("1", prop));
    prop.SetSize(VECTOR3(2.0f, 3.0f, 0.5f));
    prop.SetColour(VECTOR3(0.0f, 0.0f, 1.0f));
    prop.SetAngle(45.0f);
}

DrillSetListSingleton& Sets()
{
    return GetDrillSetList();
}

// Deleting subset 1 of set 1 while the position is inside it, not at its start.
void DeleteSubset(UndoSingleton& stack)
{
    // Subset 1 starts at count 4, so count 6 is two counts into it.
    Sets().SetCurrentSetAndCount(1, 6);
    // The current count is read before the deletion, while the subset it lies in still exists.
    stack.AddUndo(std::make_unique<UACreateSubset>(1, 1, Sets().GetCurrentCount(), false));
    ASSERT_TRUE(GetDrillFrame()->DeleteSet(1, 1, true, true));
}

void InsertSubset(UndoSingleton& stack)
{
    // The action names the subset to come, 1, while the frame is given the existing subset 0 to
    // split at count 3. It is made before the split and added once the split has succeeded.
    auto* action = new UACreateSubset(2, 1, 3, true);
    ASSERT_TRUE(GetDrillFrame()->InsertSubset(2, 0, 3));
    stack.AddUndo(std::unique_ptr<UndoAction>(action));
}

void MergeSetIntoPrevious(UndoSingleton& stack)
{
    // Names the place where set 2 will land. Set 1 has subsets 0 and 1, so their number, 2, is the
    // index of the next one; it must be read before the merge adds to it.
    stack.AddUndo(std::make_unique<UAConvertSetToSubset>(1, Sets().GetDrillSetAt(1)->GetNumberOfSubsets(), true, false, nullptr));
    Sets().SetCurrentSetAndCount(2, 0);
    Sets().ConvertSetToSubset(-1, false);
}

void SplitSubsetOff(UndoSingleton& stack)
{
    Sets().SetCurrentSetSubsetAndCount(1, 1, 0);
    // Collected while subset 1 of set 1 still exists. The group is freed when this function
    // returns, before the first undo, so the action cannot go on using the pointer.
    const std::unique_ptr<PerformerGroup> group = PerformerNames::WithSubset(1, 1);
    stack.AddUndo(std::make_unique<UAConvertSetToSubset>(2, 0, false, false, group.get()));
    Sets().ConvertSubsetToSet(-1, -1);
}

void InsertSetAtCount(UndoSingleton& stack)
{
    Sets().SetCurrentSetAndCount(2, 3);
    auto* action = new UAInsertSetAtCount(2, 0, 3, true);
    ASSERT_TRUE(GetDrillFrame()->InsertSubset(2, 0, 3));
    // The change has two steps, a subset inserted at count 3 and that subset turned into a set.
    // This call belongs between them, when the subset exists but is not yet converted.
    action->CaptureConvert();
    stack.AddUndo(std::unique_ptr<UndoAction>(action));
    Sets().SetCurrentSetSubsetAndCount(2, 1, 0);
    Sets().ConvertSubsetToSet(-1, -1);
}

void PrependSet(UndoSingleton& stack)
{
    stack.AddUndo(std::make_unique<UAPrependSet>());
    Sets().SetCurrentSetAndCount(1, 0);
    // The timeline makes room for the new set's time before the set itself is inserted.
    Sets().GetTimelineModel()->PrependSetTime();
    Sets().InsertFirstSet();
}

void RemoveFromSubset(UndoSingleton& stack)
{
    PerformerGroup group = GroupOf({1, 3});
    stack.AddUndo(std::make_unique<UARemoveFromSubset>(1, 1, group, true));
    // Goes through the performer list with a group, not through the frame as DeleteSubset does;
    // performer 2 is not in the group.
    PerformerListSingleton::GetInstance()->DeleteSubset(&group, 1, 1);
}

void DeleteSetOf(UndoSingleton& stack, int set)
{
    Sets().SetCurrentSetAndCount(set, 0);
    // The counts and the time are read from the set here because they can no longer be asked for
    // once it is gone.
    stack.AddUndo(std::make_unique<UADeleteSet>(set, Sets().GetCountsForSet(set),
                                  Sets().GetTimelineModel()->GetTimeForSetAndCount(set, 1), false, true));
    ASSERT_TRUE(GetDrillFrame()->DeleteSet(set, 0, true, true));
}

// First, middle and last set are separate rows because their neighbours differ: the first has no
// set before it and the last none after it.
void DeleteFirstSet(UndoSingleton& stack)
{
    DeleteSetOf(stack, 1);
}

void DeleteMiddleSet(UndoSingleton& stack)
{
    DeleteSetOf(stack, 2);
}

void DeleteLastSet(UndoSingleton& stack)
{
    DeleteSetOf(stack, 3);
}

// A last set of 8 counts split at count 4, performers 1 and 2 with dots there.
void SplitLastSet()
{
    // The set must be 8 counts long before the split, so that count 4 lies inside it.
    Sets().SetCountsForSet(3, 8);
    ASSERT_TRUE(GetDrillFrame()->InsertSubset(3, 0, 4));
    for (int i : {1, 2})
    {
        // The performer's own subset has to exist before a position can be set in it. Performer 1
        // goes to (2, 10) and performer 2 to (4, 10); performer 3 gets no dot there.
        Find(i)->InsertSubset(3, 1, 4);
        Find(i)->SetPositionFromVector(VECTOR3(2.0f * i, 10.0f, 0.0f), 3, 1);
    }
    Sets().GetSubset(3, 1)->SetMusicalMeasures("40-44");
}

void AddSetAfter(UndoSingleton& stack)
{
    Sets().SetCurrentSetAndCount(2, 0);
    // The same action class serves adding and deleting, with its two flags swapped. DeleteSetOf
    // passes a set's counts and time; here there is no set to read them from, so -1 and 0 stand
    // in.
    stack.AddUndo(std::make_unique<UADeleteSet>(2, -1, 0, true, false));
    GetDrillFrame()->AddSet();
}

// Content of its own in every subset of every set, with the events.
void FillEverySubset()
{
    AddEvents();
    testsupport::FillEverySubset({"1", "3"});
}

// Done as a preparation, so the new counts are already in the first snapshot and are not part of
// what AddSetAfterLast must undo.
void GiveLastSetCounts()
{
    Sets().SetCountsForSet(3, 4);
}

// After the last set the action holds the number of the set to come.
void AddSetAfterLast(UndoSingleton& stack)
{
    Sets().SetCurrentSetAndCount(3, 0);
    stack.AddUndo(std::make_unique<UADeleteSet>(4, -1, 0, true, false));
    GetDrillFrame()->AddSet();
}

// The selection is no part of the document's undo: it is made beforehand.
void SelectOneAndTwo()
{
    PerformerListSingleton::GetInstance()->SelectGroup(GroupOf({1, 2}), true);
}

// The action is given the group while the revert works on the selection, so SelectOneAndTwo must
// have selected the same performers, 1 and 2.
void RevertFrom(UndoSingleton& stack, const DrillTime& current, int targetSet, int targetSubset, bool stepThrough)
{
    const PerformerGroup group = GroupOf({1, 2});
    Sets().SetCurrentSetSubsetAndCount(current.set, current.subset, 0);
    // A DrillTime takes set, count and subset, so the count is looked up first: for subset 1 of
    // set 1 this gives (1, 4, 1).
    const DrillTime target(targetSet, Sets().GetCountInSet(targetSet, targetSubset, 0), targetSubset);
    stack.AddUndo(std::make_unique<UARevert>(target, Sets().GetCurrentDrillTime(), group, stepThrough));
    PerformerListSingleton::GetInstance()->RevertSelectionTo(targetSet, targetSubset, stepThrough);
}

void RevertSkipOver(UndoSingleton& stack)
{
    RevertFrom(stack, DrillTime(3, 0, 0), 1, 1, false);
}

// From set 3 back to the start of set 1, with subset 1 of set 1 and all of set 2 in between to
// step through.
void RevertStepThrough(UndoSingleton& stack)
{
    RevertFrom(stack, DrillTime(3, 0, 0), 1, 0, true);
}

TimelineModel& Timeline()
{
    return *Sets().GetTimelineModel();
}

void AddSetTime(UndoSingleton& stack)
{
    const std::vector<int> before = Timeline().GetSetTimes();
    std::vector<int> after = before;
    // Replaces the second entry, so the list must hold at least two; the fixture records three
    // times.
    after[1] = 3500;
    stack.AddUndo(std::make_unique<UAAddSetTime>(&Timeline(), before, after));
    Timeline().SetSetTimes(after);
}

void RemoveSetTime(UndoSingleton& stack)
{
    const std::vector<int> before = Timeline().GetSetTimes();
    std::vector<int> after = before;
    after.pop_back();
    Timeline().SetSetTimes(after);
    Timeline().ApplySetTimes();
    // Recorded after the change, which works because the old list was copied at the top.
    stack.AddUndo(std::make_unique<UARemoveSetTime>(&Timeline(), before, after));
}

void DeSyncMusic(UndoSingleton& stack)
{
    // Must come before the times are cleared and the music tempo is switched off, as both have to
    // return on undo.
    stack.AddUndo(std::make_unique<UADeSyncMusic>(&Timeline()));
    Timeline().SetSetTimes({});
    Timeline().SetUseMusicTempo(false);
}

void MoveSetFlag(UndoSingleton& stack)
{
    stack.AddUndo(std::make_unique<UAMoveSetFlag>(&Timeline(), 1));
    // Set 2 now starts at 5000 instead of 4000, so set 1 spans 5000 and set 2 only 3000 up to the
    // start of set 3 at 8000. That is why the tempi of both sets change; the single action also
    // has to cover the zoom and the counts.
    Timeline().SetSetTime(2, 5000);
    Timeline().SetZoom({0.75, 1.0});
    Sets().SetTempo(96.0f, 1);
    Sets().SetTempo(144.0f, 2);
    Sets().SetCountsForSet(2, 12);
}

using testsupport::PageFontSize;

// A text box on the page of subset 1 of set 1.
DrillTextCtrlObj MakeTextBox()
{
    DrillTextCtrlObj box(true);
    box.SetText("Horns up");
    box.SetRect(wxRect(10, 20, 120, 40));
    box.GetExpandWidget().SetMin(1.0f, 2.0f);
    box.GetExpandWidget().SetMax(5.0f, 3.0f);
    box.SetFontFieldSize(PageFontSize(box));
    return box;
}

// Takes the first box on the page, so rows using it need PutTextBox as their preparation.
DrillTextCtrlObj& PageTextBox()
{
    return Sets().GetSubset(1, 1)->GetTextCtrls().front();
}

void PutTextBox()
{
    Sets().GetSubset(1, 1)->AddTextCtrl(MakeTextBox());
}

void AddTextBox(UndoSingleton& stack)
{
    // The action is given the box held by the page, as returned by AddTextCtrl, not the temporary
    // it was made from.
    const DrillTextCtrlObj& box = Sets().GetSubset(1, 1)->AddTextCtrl(MakeTextBox());
    stack.AddUndo(std::make_unique<UADrillTextCtrl>(box, 1, 1, true, false));
}

void DeleteTextBox(UndoSingleton& stack)
{
    // Uses the constructor that takes a DrillTime, where the other text box rows pass set and
    // subset. The flags are true and true for a deletion, true and false for an addition, and both
    // false for changed settings.
    stack.AddUndo(std::make_unique<UADrillTextCtrl>(PageTextBox(), DrillTime(1, 4, 1), true, true));
    Sets().GetSubset(1, 1)->DeleteTextCtrl(PageTextBox().GetId());
}

void RestyleTextBox(UndoSingleton& stack)
{
    DrillTextCtrlObj& box = PageTextBox();
    stack.AddUndo(std::make_unique<UADrillTextCtrl>(box, 1, 1, false, false));
    box.GetExpandWidget().SetMin(3.0f, 4.0f);
    box.GetExpandWidget().SetMax(9.0f, 6.0f);
    box.SetFont(wxFontInfo(wxSize(0, 20)).Family(wxFONTFAMILY_SWISS).Bold());
    // The size is worked out from the box, so it is taken again after the font has changed.
    box.SetFontFieldSize(PageFontSize(box));
}

// Subset 1 of set 1 and set 2 smoothed: their paths and start positions change.
void SmoothPaths(UndoSingleton& stack)
{
    const PerformerGroup group = GroupOf({1, 3});
    // The end of the span is not included: subset 1 of set 1 and set 2 are recorded, set 3 is not.
    // The changes below stay within that span.
    stack.AddUndo(std::make_unique<UASmoothPaths>(DrillTime(1, 4, 1), DrillTime(3, 0, 0), group));
    for (int i : {1, 3})
    {
        Find(i)->SetPositionFromVector(VECTOR3(7.0f, 1.0f * i, 0.0f), 1, 1);
        Find(i)->SetStepMultiplier(1, 1, 2.0f);
        Find(i)->SetPositionFromVector(VECTOR3(-3.0f, 2.0f * i, 0.0f), 2, 0);
    }
}

// Switching gives the performers the facing and uniform it derives at the
// sets' starts: a switch that moves no one sets them up beforehand.
void DeriveSwitchedStarts()
{
    PerformerGroup group = GroupOf({1, 2, 3});
    Sets().SetCurrentSetSubsetAndCount(1, 0, 0);
    // Uses the same group, start and target as the SwitchPerformers row, but with a shift of 0
    // instead of 1.
    PerformerListSingleton::GetInstance()->SwitchPerformers(&group, 0, 2, 0);
}

void SwitchPerformers(UndoSingleton& stack)
{
    PerformerGroup group = GroupOf({1, 2, 3});
    Sets().SetCurrentSetSubsetAndCount(1, 0, 0);
    stack.AddUndo(std::make_unique<UASwitchPerformers>(DrillTime(1, 0, 0), DrillTime(2, 0, 0), group, 1));
    PerformerListSingleton::GetInstance()->SwitchPerformers(&group, 1, 2, 0);
}

FormPtr FormAt(int index)
{
    return Sets().GetSubset(1, 0)->GetForms()[index];
}

// Performers 1 and 2 on a line of set 1, an empty line beside it.
void TwoLines()
{
    // A form goes into the current subset, so the position must be at the start of set 1 before
    // the lines are added. They become forms 0 and 1 in that order, which FormAt relies on.
    Sets().SetCurrentSetSubsetAndCount(1, 0, 0);
    Sets().GetDrillSetAt(1)->AddForm(formtest::LineAt(0.0f, 3), false);
    Sets().GetDrillSetAt(1)->AddForm(formtest::LineAt(5.0f, 3), false);
    ASSERT_TRUE(FormAt(0)->SetPerformerOnEmptyDot("1", 0));
    ASSERT_TRUE(FormAt(0)->SetPerformerOnEmptyDot("2", 1));
}

// A drag of performers 1 and 2 dropped into the other line.
void MoveIntoForm(UndoSingleton& stack)
{
    const PerformerGroup group = GroupOf({1, 2});
    auto* move = new UAMovePerformer(1, 0, group);
    stack.AddUndo(std::unique_ptr<UndoAction>(move));
    // The target line is handed over before it is resized, so its three-dot state can still be
    // recorded.
    move->SetChangeForm(FormAt(1));
    dynamic_cast<FormLine*>(FormAt(1).get())->SetNumDots(4);
    FormAt(1)->CalculateVertices();
    // The performers leave the old line before they are seated on the new one.
    FormAt(0)->RemovePerformerByName("1");
    FormAt(0)->RemovePerformerByName("2");
    // The two swap their order: performer 1 takes dot 2 and performer 2 dot 0, leaving dots 1 and
    // 3 empty. Redo must therefore put each on its own dot and not just fill the line.
    ASSERT_TRUE(FormAt(1)->SetPerformerOnEmptyDot("1", 2));
    ASSERT_TRUE(FormAt(1)->SetPerformerOnEmptyDot("2", 0));
    FormAt(1)->MoveAllPerformers();
    // Called last, when both performers stand on their new dots, which are what redo needs.
    move->SetNewDotData(group);
}

// A preparation must supply whatever its change relies on. The same change may appear under
// several names with different preparations: DeleteLastSet runs with events, with a split last set
// and with content in every subset.
const ActionRow kRows[] = {
    {"ColourThree", ColourThree},   {"MoveLabel", MoveLabel},
    {"MoveAtSubset", MoveAtSubset}, {"MoveAtSetStart", MoveAtSetStart},
    {"EditSubsetPage", EditSubsetPage}, {"LabelAndColour", LabelAndColour},
    {"AddEvent", AddEvent}, {"DeleteEvent", DeleteEvent, AddEvents}, {"DropEventsOfSpan", DropEventsOfSpan, AddEvents},
    {"DragBoundary", DragBoundary}, {"ResizeProp", ResizeProp, GiveProp},
    {"ReshapePaths", ReshapePaths},
    {"ChangeGroup", ChangeGroup, MakeBrass},
    {"CreateGroup", CreateGroup},
    {"DeleteGroup", DeleteGroup, MakeBrass},
    {"DeleteSubset", DeleteSubset, MakeBrassAtSubset},
    {"InsertSubset", InsertSubset},
    {"MergeSetIntoPrevious", MergeSetIntoPrevious, DeriveSetStarts},
    {"SplitSubsetOff", SplitSubsetOff, DeriveSetStarts},
    {"InsertSetAtCount", InsertSetAtCount, DeriveSetStarts},
    {"PrependSet", PrependSet},
    {"RemoveFromSubset", RemoveFromSubset},
    {"DeleteFirstSet", DeleteFirstSet, AddEvents},
    {"DeleteMiddleSet", DeleteMiddleSet, AddEvents},
    {"DeleteLastSet", DeleteLastSet, AddEvents},
    {"DeleteLastSetWithSubsets", DeleteLastSet, SplitLastSet},
    {"DeleteFirstSetWithContent", DeleteFirstSet, FillEverySubset},
    {"DeleteMiddleSetWithContent", DeleteMiddleSet, FillEverySubset},
    {"DeleteLastSetWithContent", DeleteLastSet, FillEverySubset},
    {"AddSetAfter", AddSetAfter},
    {"AddSetAfterWithContent", AddSetAfter, FillEverySubset},
    {"AddSetAfterLast", AddSetAfterLast, GiveLastSetCounts},
    {"RevertSkipOver", RevertSkipOver, SelectOneAndTwo},
    {"RevertStepThrough", RevertStepThrough, SelectOneAndTwo},
    {"AddSetTime", AddSetTime},
    {"RemoveSetTime", RemoveSetTime},
    {"DeSyncMusic", DeSyncMusic},
    {"MoveSetFlag", MoveSetFlag},
    {"AddTextBox", AddTextBox},
    {"DeleteTextBox", DeleteTextBox, PutTextBox},
    {"RestyleTextBox", RestyleTextBox, PutTextBox},
    {"SmoothPaths", SmoothPaths},
    {"SwitchPerformers", SwitchPerformers, DeriveSwitchedStarts},
    {"MoveIntoForm", MoveIntoForm, TwoLines},
};

// Chooses between the stack from GetUndoSingleton and one that lives only inside the test.
enum class Channel
{
    Global,
    Private
};

class UndoActionTableTest : public ::testing::TestWithParam<std::tuple<ActionRow, Channel>>
{
protected:
    void SetUp() override
    {
        // The drill set list is given a pointer to the fixture's own member, so TearDown has to
        // take it away again.
        Sets().SetTimelineModel(&_timeline);
        _timeline.SetUseMusicTempo(true);
        // Gives the start times 0, 4000 and 8000 for sets 1 to 3.
        for (int set = 1; set <= 3; ++set)
            _timeline.SetSetTime(set, 4000 * (set - 1));
        _frame = new DrillFrame;
    }
    void TearDown() override
    {
        _frame->Destroy();
        // Deleted now, not all together at exit: each window left for later makes
        // the next one's teardown slower.
        wxTheApp->ProcessIdle();
        // The list outlives the fixture and would otherwise keep pointing to a timeline that is
        // gone.
        Sets().SetTimelineModel(nullptr);
    }

    TimelineModel _timeline;
    DrillFrame* _frame = nullptr;
};

TEST_P(UndoActionTableTest, UndoRestoresBeforeAndRedoRestoresAfter)
{
    const ActionRow& row = std::get<0>(GetParam());
    UndoSingleton privateStack;
    // Binds a reference to the chosen stack without copying it.
    UndoSingleton& stack = std::get<1>(GetParam()) == Channel::Global ? *GetUndoSingleton() : privateStack;
    BuildDrill();
    // The tempi follow the recorded set times, as in a drill synced to music.
    _timeline.CalculateTempoForAllSets();
    // Runs before the first snapshot, so undo is not expected to take the preparation back.
    row.prepare();
    const std::string before = Snapshot();
    row.recordAndChange(stack);
    const std::string after = Snapshot();
    // A change that did nothing would make every comparison below pass.
    ASSERT_NE(before, after) << "the row must change the document";
    // The second round shows that an action can be used again after it has been undone and redone.
    for (int round = 0; round < 2; ++round)
    {
        stack.Undo();
        EXPECT_EQ(Snapshot(), before) << "undo, round " << round;
        stack.Redo();
        EXPECT_EQ(Snapshot(), after) << "redo, round " << round;
    }
    // After the last redo the action is back on the undo side, and neither the change nor the
    // rounds may have added another.
    EXPECT_EQ(stack.GetUndoCount(), 1);
}

std::string RowName(const ::testing::TestParamInfo<std::tuple<ActionRow, Channel>>& info)
{
    // Every row runs once per channel, so the suffix keeps names apart, as in ColourThreeGlobal
    // and ColourThreePrivate.
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == Channel::Global ? "Global" : "Private");
}

INSTANTIATE_TEST_SUITE_P(EveryAction, UndoActionTableTest,
                         ::testing::Combine(::testing::ValuesIn(kRows),
                                            ::testing::Values(Channel::Global, Channel::Private)),
                         RowName);
} // namespace
