// The situations that tell whether actions keep to their identity rules:
// performers deleted or made anew, subsets and groups that vanished or came
// back, refused changes and the last set.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "UndoTestSupport.h"
#include "motion/CEAnimation.h"
#include "motion/CountControl.h"
#include "motion/MotionControl.h"
#include "performers/Groups.h"
#include "performers/PerformerSetData.h"
#include "forms/Form.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "undo/UAChangeGroup.h"
#include "undo/UAChangePath.h"
#include "undo/UACreateGroup.h"
#include "undo/UACreatePerformerEvent.h"
#include "undo/UAMovePerformer.h"
#include "undo/UAMoveSubset.h"
#include "undo/UAMultipleUndos.h"
#include "undo/UAPerformerColour.h"
#include "undo/UAPerformerLabel.h"
#include "undo/UARemoveFromSubset.h"
#include "undo/UASubsetChange.h"
#include "undo/UASwitchPerformers.h"
#include "undo/UndoSingleton.h"

using namespace undotest;

namespace
{
bool Near(const VECTOR3& a, const VECTOR3& b)
{
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f;
}

bool HasEventAt(int performer, int set, int count)
{
    const CountControl* counts = Find(performer)->GetSetData(set)->GetMotionControl()->GetCountControl();
    return counts && counts->HasEventAtCount(CEAnimation().GetType(), count);
}
} // namespace

TEST(UndoScenarioTest, ColoursComeBackPerPerformer)
{
    BuildDrill();
    Find(1)->SetColour(*wxGREEN);
    Find(2)->SetColour(*wxBLUE);
    auto* composite = new UAMultipleUndos;
    for (int i = 1; i <= 3; ++i)
    {
        composite->AddUndo(std::make_unique<UAPerformerColour>(Find(i)));
        Find(i)->SetColour(*wxRED);
    }
    GetUndoSingleton()->AddUndo(std::unique_ptr<UndoAction>(composite));
    GetUndoSingleton()->Undo();
    EXPECT_EQ(Find(1)->GetColour(), *wxGREEN);
    EXPECT_EQ(Find(2)->GetColour(), *wxBLUE);
    EXPECT_EQ(Find(3)->GetColour(), wxColour(0, 0, 0));
    GetUndoSingleton()->Redo();
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Find(i)->GetColour(), *wxRED);
}

TEST(UndoScenarioTest, MoveCapturesOnlyPerformersWithTheSubset)
{
    BuildDrill();
    GetDrillSetList().InsertSubsetAtCount(2, 5);
    Find(2)->InsertSubset(2, 1, 5);
    const PerformerGroup all = GroupOf({1, 2, 3});
    EXPECT_EQ(UAMovePerformer(2, 1, all).GetCount(), 1);
    EXPECT_EQ(UAMovePerformer(2, 0, all).GetCount(), 3);
    EXPECT_EQ(UAMovePerformer(9, 0, all).GetCount(), 0) << "a set that does not exist captures nothing";
}

// A performer deleted after the change is skipped; the others are restored,
// and earlier actions on the stack still work.
TEST(UndoScenarioTest, DeletedPerformerIsSkipped)
{
    BuildDrill();
    UndoSingleton& stack = *GetUndoSingleton();
    const VECTOR3 start1 = Find(1)->GetPositionAtSubset(1, 1);
    stack.AddUndo(std::make_unique<UAPerformerLabel>(Find(3), 1, 1));
    Find(3)->SetLabelDirectionAndLength(VECTOR2(1.0f, 0.0f), 4.0f, 1, 1);
    stack.AddUndo(std::make_unique<UAMovePerformer>(1, 1, GroupOf({1, 2, 3})));
    for (int i = 1; i <= 3; ++i)
        Find(i)->MoveBy(VECTOR3(3.0f, 0.0f, 0.0f), 1, 1);
    boost::shared_ptr<Performer> gone = Find(3);
    const VECTOR3 moved3 = gone->GetPositionAtSubset(1, 1);
    DeletePerformer(3);
    stack.Undo();
    stack.Undo();
    EXPECT_TRUE(Near(Find(1)->GetPositionAtSubset(1, 1), start1));
    EXPECT_TRUE(Near(gone->GetPositionAtSubset(1, 1), moved3)) << "the deleted performer is left alone";
    EXPECT_FLOAT_EQ(gone->GetLabelLength(1, 1), 4.0f);
    EXPECT_EQ(stack.GetRedoCount(), 2);
}

// Paths are recorded by name: a performer deleted and made anew under the
// same name receives the recorded paths.
TEST(UndoScenarioTest, PathsGoToAPerformerMadeAnewUnderTheName)
{
    BuildDrill();
    const VECTOR3 recorded = Find(2)->GetPositionAtSubset(1, 1);
    GetUndoSingleton()->AddUndo(std::make_unique<UAChangePath>(1, 1, GroupOf({2})));
    Find(2)->SetPositionFromVector(VECTOR3(20.0f, 20.0f, 0.0f), 1, 1);
    DeletePerformer(2);
    auto anew = MakePerformer(2);
    anew->SetPositionFromVector(VECTOR3(-5.0f, -5.0f, 0.0f), 1, 1);
    PerformerListSingleton::GetInstance()->AppendPerformer(anew);
    GetUndoSingleton()->Undo();
    EXPECT_TRUE(Near(anew->GetPositionAtSubset(1, 1), recorded));
    GetUndoSingleton()->Redo();
    EXPECT_TRUE(Near(anew->GetPositionAtSubset(1, 1), VECTOR3(-5.0f, -5.0f, 0.0f)));
}

TEST(UndoScenarioTest, MoveAtTheLastSet)
{
    BuildDrill();
    const int last = GetDrillSetList().GetNumberOfSets();
    const VECTOR3 before = Find(1)->GetPositionAtSubset(last, 0);
    GetUndoSingleton()->AddUndo(std::make_unique<UAMovePerformer>(last, 0, GroupOf({1})));
    Find(1)->SetPositionFromVector(VECTOR3(30.0f, 1.0f, 0.0f), last, 0);
    GetUndoSingleton()->Undo();
    EXPECT_TRUE(Near(Find(1)->GetPositionAtSubset(last, 0), before));
    EXPECT_EQ(GetDrillSetList().GetCurrentSet(), last);
    GetUndoSingleton()->Redo();
    EXPECT_TRUE(Near(Find(1)->GetPositionAtSubset(last, 0), VECTOR3(30.0f, 1.0f, 0.0f)));
}

// Hiding and showing go through the same switch as the commands that record
// them, and follow the recorded names, not the selection of the moment.
TEST(UndoScenarioTest, HideUndoAndRedoFollowTheRecordedNames)
{
    BuildDrill();
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    list->SelectGroup(GroupOf({1, 2}), true);
    list->HideSelection();
    ASSERT_FALSE(Find(1)->IsShown());
    list->SelectGroup(GroupOf({3}), true);
    GetUndoSingleton()->Undo();
    EXPECT_TRUE(Find(1)->IsShown());
    EXPECT_TRUE(Find(2)->IsShown());
    GetUndoSingleton()->Redo();
    EXPECT_FALSE(Find(1)->IsShown());
    EXPECT_FALSE(Find(2)->IsShown());
    EXPECT_TRUE(Find(3)->IsShown());

    list->ShowAllPerformers();
    GetUndoSingleton()->Undo();
    EXPECT_FALSE(Find(1)->IsShown());
    EXPECT_TRUE(Find(3)->IsShown());
    GetUndoSingleton()->Redo();
    EXPECT_TRUE(Find(1)->IsShown());
}

// Commands that find nothing to change leave no record and the document
// saved: showing all with nothing hidden, deleting forms with none selected.
TEST(UndoScenarioTest, CommandsWithNothingToChangeRecordNothing)
{
    BuildDrill();
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.SetCurrentSetSubsetAndCount(2, 0, 0);
    sets.GetDrillSetAt(2)->AddForm(Form::NewLineForm(), false);
    const std::string before = Snapshot();
    GetUndoSingleton()->SetSaved(true);

    PerformerListSingleton::GetInstance()->ShowAllPerformers();
    sets.DeleteSelectedForms();
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 0);
    EXPECT_TRUE(GetUndoSingleton()->IsSaved());
    EXPECT_EQ(Snapshot(), before);
}

// A subset that no longer exists is skipped, never replaced by the last
// set's subset of the same index.
TEST(UndoScenarioTest, VanishedSubsetIsSkipped)
{
    BuildDrill();
    DrillSetListSingleton& sets = GetDrillSetList();
    GetUndoSingleton()->AddUndo(std::make_unique<UASubsetChange>(*sets.GetSubset(1, 1), 1, 1));
    sets.GetSubset(1, 1)->SetMusicalMeasures("1-4");
    sets.RemoveSubset(1, 1);
    const std::string before = Snapshot();
    GetUndoSingleton()->Undo();
    GetUndoSingleton()->Redo();
    EXPECT_EQ(Snapshot(), before);

    UASubsetChange missingSet(*sets.GetSubset(1, 0), 7, 0);
    missingSet.HandleUndo();
    EXPECT_EQ(Snapshot(), before);
}

// A boundary the set list refuses moves nothing, and the action keeps the
// count it holds, so a later call does not jump to a count never applied.
TEST(UndoScenarioTest, RefusedBoundaryMoveChangesNothing)
{
    BuildDrill();
    EXPECT_FALSE(UAMoveSubset::MoveBoundary(1, 1, 8)) << "would leave subset 1 without counts";
    EXPECT_FALSE(UAMoveSubset::MoveBoundary(1, 5, 2));
    const std::string before = Snapshot();
    UAMoveSubset refused(1, 1, 0);
    refused.HandleUndo();
    EXPECT_EQ(Snapshot(), before);
    ASSERT_TRUE(UAMoveSubset::MoveBoundary(1, 1, 6));
    UAMoveSubset back(1, 1, 4);
    back.HandleUndo();
    EXPECT_EQ(Snapshot(), before);
    back.HandleUndo();
    EXPECT_EQ(GetDrillSetList().GetCountInSet(1, 1, 0), 6);
}

// A group deleted and made anew by undoing and redoing its creation is
// still the one a later change of that group designates.
TEST(UndoScenarioTest, GroupChangeFindsTheGroupMadeAnew)
{
    BuildDrill();
    UndoSingleton& stack = *GetUndoSingleton();
    Groups& groups = GetDrillSetList().GetSubset(1, 0)->GetPerformerGroups();
    groups.AddToPerformerGroup(Find(1), "Drums");
    stack.AddUndo(std::make_unique<UACreateGroup>(1, 0, *groups.GetGroup("Drums"), true));
    stack.AddUndo(std::make_unique<UAChangeGroup>(1, 0, *groups.GetGroup("Drums")));
    groups.AddToPerformerGroup(Find(2), "Drums");
    stack.Undo();
    stack.Undo();
    EXPECT_EQ(groups.GetGroup("Drums"), nullptr);
    stack.Redo();
    ASSERT_NE(groups.GetGroup("Drums"), nullptr);
    EXPECT_EQ(groups.GetGroup("Drums")->GetCount(), 1);
    stack.Redo();
    EXPECT_EQ(groups.GetGroup("Drums")->GetCount(), 2);
    stack.Undo();
    EXPECT_EQ(groups.GetGroup("Drums")->GetCount(), 1);
}

TEST(UndoScenarioTest, EventUndoSkipsADeletedPerformer)
{
    BuildDrill(5);
    const CEAnimation wave(0.0f, "Wave");
    GetUndoSingleton()->AddUndo(std::make_unique<UACreatePerformerEvent>(2, 4, GroupOf({1, 2, 3, 4, 5}), wave, true));
    for (int i = 1; i <= 5; ++i)
        Find(i)->AddCountEvent(2, 4, wave.Clone());
    boost::shared_ptr<Performer> gone = Find(4);
    DeletePerformer(4);
    GetUndoSingleton()->Undo();
    for (int i : {1, 2, 3, 5})
        EXPECT_FALSE(HasEventAt(i, 2, 4)) << i;
    EXPECT_TRUE(gone->GetSetData(2)->GetMotionControl()->GetCountControl()->HasEventAtCount(wave.GetType(), 4));
    GetUndoSingleton()->Redo();
    for (int i : {1, 2, 3, 5})
        EXPECT_TRUE(HasEventAt(i, 2, 4)) << i;
}

// An added event that replaces one of its type at the count gives it back
// on undo, and replaces it again on redo.
TEST(UndoScenarioTest, EventUndoGivesBackTheEventItReplaced)
{
    BuildDrill(2);
    Find(1)->AddCountEvent(2, 4, new CEAnimation(0.0f, "Bow"));
    const CEAnimation wave(0.0f, "Wave");
    GetUndoSingleton()->AddUndo(std::make_unique<UACreatePerformerEvent>(2, 4, GroupOf({1, 2}), wave, true));
    for (int i : {1, 2})
        Find(i)->AddCountEvent(2, 4, wave.Clone());
    const auto animationAt = [](int performer) {
        const auto* event = dynamic_cast<const CEAnimation*>(Find(performer)->FindEventAt(2, 4, 1704));
        return event ? event->animationName : wxString("-");
    };
    GetUndoSingleton()->Undo();
    EXPECT_EQ(animationAt(1), "Bow");
    EXPECT_EQ(animationAt(2), "-");
    GetUndoSingleton()->Redo();
    EXPECT_EQ(animationAt(1), "Wave");
    EXPECT_EQ(animationAt(2), "Wave");
}

// Performers never get back a subset that their set no longer has; each
// action reports that it changed nothing.
TEST(UndoScenarioTest, VanishedSubsetIsNotGivenBackToPerformers)
{
    BuildDrill();
    DrillSetListSingleton& sets = GetDrillSetList();
    PerformerGroup removed = GroupOf({1, 3});
    UARemoveFromSubset removal(1, 1, removed, true);
    PerformerListSingleton::GetInstance()->DeleteSubset(&removed, 1, 1);
    UAMovePerformer move(1, 1, GroupOf({2}));
    Find(2)->SetPositionFromVector(VECTOR3(9.0f, 9.0f, 0.0f), 1, 1);
    UAChangePath paths(1, 1, GroupOf({2}));
    Find(2)->SetPositionFromVector(VECTOR3(7.0f, 7.0f, 0.0f), 1, 1);

    // The subset goes for everyone without a record.
    PerformerListSingleton::GetInstance()->DeleteSubsetAll(1, 1);
    sets.RemoveSubset(1, 1);
    const std::string before = Snapshot();
    for (UndoAction* action : {static_cast<UndoAction*>(&paths), static_cast<UndoAction*>(&move),
                               static_cast<UndoAction*>(&removal)})
    {
        action->HandleUndo();
        EXPECT_TRUE(action->WasRefused());
    }
    for (int performer = 1; performer <= 3; ++performer)
        EXPECT_FALSE(Find(performer)->HasSubset(1, 1)) << "performer " << performer;
    EXPECT_TRUE(Snapshot() == before);
}

// A switch whose first subset is gone is not made from the current position.
TEST(UndoScenarioTest, SwitchFromAVanishedSubsetIsSkipped)
{
    BuildDrill();
    DrillSetListSingleton& sets = GetDrillSetList();
    PerformerGroup group = GroupOf({1, 2, 3});
    sets.SetCurrentSetSubsetAndCount(1, 1, 0);
    GetUndoSingleton()->AddUndo(std::make_unique<UASwitchPerformers>(DrillTime(1, 4, 1), DrillTime(2, 0, 0), group, 1));
    PerformerListSingleton::GetInstance()->SwitchPerformers(&group, 1, 2, 0);

    PerformerListSingleton::GetInstance()->DeleteSubsetAll(1, 1);
    sets.RemoveSubset(1, 1);
    sets.SetCurrentSetSubsetAndCount(3, 0, 0);
    const std::string before = Snapshot();
    GetUndoSingleton()->Undo();
    EXPECT_TRUE(Snapshot() == before);
}

// The selection's widgets follow the performers an undo moves back.
TEST(UndoScenarioTest, SelectionWidgetsFollowAnUndoneMove)
{
    BuildDrill();
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    GetDrillSetList().SetCurrentSetSubsetAndCount(2, 0, 0);
    list->SelectGroup(GroupOf({1}), true);
    list->UpdateSelectionWidgets(true, true);
    const VECTOR2 centre = list->GetRotateWidget().GetCenter();
    for (UndoAction* action : {static_cast<UndoAction*>(new UAMovePerformer(2, 0, GroupOf({1}))),
                               static_cast<UndoAction*>(new UAChangePath(2, 0, GroupOf({1})))})
    {
        GetUndoSingleton()->AddUndo(std::unique_ptr<UndoAction>(action));
        Find(1)->SetPositionFromVector(VECTOR3(30.0f, 20.0f, 0.0f), 2, 0);
        Find(1)->SetPositionToSubset(2, 0);
        list->UpdateSelectionWidgets(true, true);
        GetUndoSingleton()->Undo();
        EXPECT_NEAR(list->GetRotateWidget().GetCenter().x, centre.x, 1e-3f);
        EXPECT_NEAR(list->GetRotateWidget().GetCenter().y, centre.y, 1e-3f);
        GetUndoSingleton()->ClearAll();
    }
}
