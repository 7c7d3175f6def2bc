// Edge cases of the actions that change the drill's structure, the revert,
// the timeline's set times and a prop placed on the field: refused changes
// keep the action ready, walks end, and names follow re-created performers.
#include <gtest/gtest.h>
#include <wx/app.h>

#include <memory>

#include "UndoTestSupport.h"
#include "equipment/Prop.h"
#include "frame/DrillFrame.h"
#include "performers/Groups.h"
#include "performers/PerformerGroup.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "support/LogCapture.h"
#include "timeline/TimelineModel.h"
#include "tools/equipment/UANewProp.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UAAddSetTime.h"
#include "undo/UACreateGroup.h"
#include "undo/UACreateSubset.h"
#include "undo/UAConvertSetToSubset.h"
#include "undo/UACrunchTime.h"
#include "undo/UADeleteSet.h"
#include "undo/UAInsertSetAtCount.h"
#include "undo/UAMoveSetFlag.h"
#include "undo/UARevert.h"
#include "undo/UndoSingleton.h"

using namespace undotest;

namespace
{
struct HoldsMouse : Tool
{
    bool IsMouseExclusive() const override { return true; }
};

class UndoStructureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Sets().SetTimelineModel(&_timeline);
        _frame = new DrillFrame;
        BuildDrill();
    }
    void TearDown() override
    {
        ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0);
        _frame->Destroy();
        wxTheApp->ProcessIdle();
        Sets().SetTimelineModel(nullptr);
    }
    static DrillSetListSingleton& Sets() { return GetDrillSetList(); }

    TimelineModel _timeline;
    DrillFrame* _frame = nullptr;
};
} // namespace

TEST_F(UndoStructureTest, RefusedDeletionKeepsTheActionReady)
{
    GetUndoSingleton()->AddUndo(std::make_unique<UACreateSubset>(1, 1, 4, true));
    ToolSingleton::GetInstance()->SetCurrentTool(std::make_unique<HoldsMouse>(), 7);
    const std::string before = Snapshot();
    GetUndoSingleton()->Undo();
    EXPECT_EQ(Snapshot(), before) << "the tool holds the mouse: nothing is deleted";
    EXPECT_FALSE(GetUndoSingleton()->IsSaved()) << "the inserted subset is still there";
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 1);

    // The same undo, tried again once the tool lets go, deletes the subset.
    GetUndoSingleton()->Redo();
    ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0);
    GetUndoSingleton()->Undo();
    EXPECT_EQ(Sets().GetDrillSetAt(1)->GetNumberOfSubsets(), 1);
    GetUndoSingleton()->Redo();
    EXPECT_EQ(Sets().GetDrillSetAt(1)->GetNumberOfSubsets(), 2);
    EXPECT_EQ(Sets().GetCountInSet(1, 1, 0), 4);
}

TEST_F(UndoStructureTest, FailedReinsertionLeavesTheActionAsItIs)
{
    auto* action = new UACreateSubset(1, 1, 4, false);
    ASSERT_TRUE(_frame->DeleteSet(1, 1, true, true));
    // Something else splits the set at the same count before the undo.
    ASSERT_TRUE(_frame->InsertSubset(1, 0, 4));
    GetUndoSingleton()->AddUndo(std::unique_ptr<UndoAction>(action));
    testsupport::LogCapture log;
    GetUndoSingleton()->Undo();
    EXPECT_TRUE(log.Contains("UACreateSubset::HandleUndo", wxLOG_Error));
    EXPECT_FALSE(action->Exists()) << "the subset was not put back, so the next call must not delete one";
}

TEST_F(UndoStructureTest, SplitOfAVanishedSubsetIsSkipped)
{
    // Set 2 merged into set 1 as its subset 2.
    GetUndoSingleton()->AddUndo(std::make_unique<UAConvertSetToSubset>(1, 2, true, false, nullptr));
    Sets().ConvertSetToSubset(2, false);
    ASSERT_EQ(Sets().GetDrillSetAt(1)->GetNumberOfSubsets(), 3);
    // The merged subset goes without a record.
    ASSERT_TRUE(_frame->DeleteSet(1, 2, true, true));
    Sets().SetCurrentSetSubsetAndCount(1, 1, 0);
    const std::string before = Snapshot();
    GetUndoSingleton()->Undo();
    EXPECT_TRUE(Snapshot() == before) << "subset 1 must not be split off in its place";
}

TEST_F(UndoStructureTest, MergeOfAVanishedSetIsSkipped)
{
    // A subset of set 2 split off as set 3 of four.
    ASSERT_TRUE(_frame->InsertSubset(2, 0, 4));
    GetUndoSingleton()->AddUndo(std::make_unique<UAConvertSetToSubset>(3, 0, false, false, nullptr));
    Sets().ConvertSubsetToSet(2, 1);
    ASSERT_EQ(Sets().GetNumberOfSets(), 4);
    // Sets 4 and 3 go without a record.
    ASSERT_TRUE(_frame->DeleteSet(4, 0, true, true));
    ASSERT_TRUE(_frame->DeleteSet(3, 0, true, true));
    const std::string before = Snapshot();
    GetUndoSingleton()->Undo();
    EXPECT_TRUE(Snapshot() == before) << "set 2 must not be merged into set 1 in its place";
}

// Undoing a set inserted at a count is two steps; when the subset cannot be
// deleted the merge is taken back, so the drill and the action stay as they
// were.
TEST_F(UndoStructureTest, InsertedSetStaysWholeWhenItsSubsetCannotGo)
{
    auto* action = new UAInsertSetAtCount(2, 0, 3, true);
    ASSERT_TRUE(_frame->InsertSubset(2, 0, 3));
    action->CaptureConvert();
    GetUndoSingleton()->AddUndo(std::unique_ptr<UndoAction>(action));
    Sets().ConvertSubsetToSet(2, 1);
    const std::string after = Snapshot();

    ToolSingleton::GetInstance()->SetCurrentTool(std::make_unique<HoldsMouse>(), 7);
    GetUndoSingleton()->Undo();
    EXPECT_TRUE(Snapshot() == after) << "the tool holds the mouse: the set is neither merged nor deleted";
    GetUndoSingleton()->Redo();
    ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0);
    EXPECT_TRUE(Snapshot() == after);
    GetUndoSingleton()->Undo();
    EXPECT_EQ(Sets().GetNumberOfSets(), 3);
    EXPECT_EQ(Sets().GetDrillSetAt(2)->GetNumberOfSubsets(), 1);
}

// A deleted set comes back only in its own place: while a tool holds the
// mouse the current set cannot move there, and the undo waits.
TEST_F(UndoStructureTest, DeletedSetIsNotAddedBackElsewhere)
{
    GetUndoSingleton()->AddUndo(std::make_unique<UADeleteSet>(2, Sets().GetCountsForSet(2), 4000, false, true));
    ASSERT_TRUE(_frame->DeleteSet(2, 0, true, true));
    Sets().SetCurrentSetAndCount(1, 0);
    const std::string after = Snapshot();
    ToolSingleton::GetInstance()->SetCurrentTool(std::make_unique<HoldsMouse>(), 7);
    GetUndoSingleton()->Undo();
    EXPECT_TRUE(Snapshot() == after);
    GetUndoSingleton()->Redo();
    ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0);
    GetUndoSingleton()->Undo();
    EXPECT_EQ(Sets().GetNumberOfSets(), 3);
}

TEST_F(UndoStructureTest, DeletingASetWithoutPerformersRestoresItsPage)
{
    PerformerListSingleton::GetInstance()->Clear();
    Sets().GetSubset(2, 0)->SetMusicalMeasures("9-12");
    GetUndoSingleton()->AddUndo(std::make_unique<UADeleteSet>(2, Sets().GetCountsForSet(2), 4000, false, true));
    ASSERT_TRUE(_frame->DeleteSet(2, 0, true, true));
    GetUndoSingleton()->Undo();
    ASSERT_EQ(Sets().GetNumberOfSets(), 3);
    EXPECT_EQ(Sets().GetMusicalMeasures(2, 0), "9-12");
    EXPECT_EQ(Sets().GetCountsForSet(1), 8);
    EXPECT_EQ(Sets().GetCountsForSet(2), 8);
}

// A deletion recorded with its set time, undone while the drill does not
// follow the music: the time model takes no set time, and says so.
TEST_F(UndoStructureTest, ASetTimePutBackWithoutMusicTempoIsTold)
{
    _timeline.SetUseMusicTempo(false);
    GetUndoSingleton()->AddUndo(std::make_unique<UADeleteSet>(2, Sets().GetCountsForSet(2), 4000, false, true));
    ASSERT_TRUE(_frame->DeleteSet(2, 0, true, true));
    testsupport::LogCapture log;
    GetUndoSingleton()->Undo();
    EXPECT_EQ(Sets().GetNumberOfSets(), 3);
    EXPECT_TRUE(log.Contains("PanelTimeline::InsertSetTime Not using music tempo.", wxLOG_Error))
        << log.Messages(wxLOG_Error);
}

// A deleted group comes back as a new group at the end of the list, with
// its members; redo takes it out again.
TEST_F(UndoStructureTest, RemovedGroupComesBackLast)
{
    Groups& groups = Sets().GetSubset(1, 0)->GetPerformerGroups();
    groups.AddToPerformerGroup(Find(1), "Brass");
    groups.AddToPerformerGroup(Find(2), "Drums");
    groups.AddToPerformerGroup(Find(3), "Guard");
    GetUndoSingleton()->AddUndo(std::make_unique<UACreateGroup>(1, 0, *groups.GetGroup("Drums"), false));
    groups.RemoveGroup("Drums", false);
    EXPECT_TRUE(Find(2)->GetGroupNames().empty());
    const auto names = [&groups] {
        std::vector<std::string> listed;
        for (const Group* group : groups.GetGroupList())
            listed.push_back(group->GetName());
        return listed;
    };
    GetUndoSingleton()->Undo();
    EXPECT_EQ(names(), (std::vector<std::string>{"Brass", "Guard", "Drums"}));
    EXPECT_EQ(Find(2)->GetGroupNames(), std::vector<std::string>{"Drums"});
    GetUndoSingleton()->Redo();
    EXPECT_EQ(names(), (std::vector<std::string>{"Brass", "Guard"}));
    GetUndoSingleton()->Undo();
    EXPECT_EQ(names(), (std::vector<std::string>{"Brass", "Guard", "Drums"}));
}

TEST_F(UndoStructureTest, SkipOverCapturesOnlyTheCurrentSubset)
{
    const PerformerGroup group = GroupOf({1});
    const UARevert skip(DrillTime(1, 0, 0), DrillTime(3, 0, 0), group, false);
    EXPECT_EQ(skip.GetCapturedSubsets(), 1);
    // Backward from set 3: set 3, set 2, subset 1 of set 1; never the target.
    const UARevert step(DrillTime(1, 0, 0), DrillTime(3, 0, 0), group, true);
    EXPECT_EQ(step.GetCapturedSubsets(), 3);
}

TEST_F(UndoStructureTest, RevertWalkEndsWhenTheTargetIsGone)
{
    // A target that matches no subset start: the walk stops at the drill's end.
    const UARevert revert(DrillTime(9, 0, 0), DrillTime(1, 0, 0), GroupOf({1}), true);
    EXPECT_EQ(revert.GetCapturedSubsets(), Sets().GetTotalSubsets());
}

TEST_F(UndoStructureTest, RevertUndoTakesAwayTheSubsetItGave)
{
    // Performer 3 lacks subset 1 of set 1; reverting it there gives it one.
    PerformerGroup lacking = GroupOf({3});
    PerformerListSingleton::GetInstance()->DeleteSubset(&lacking, 1, 1);
    ASSERT_FALSE(Find(3)->HasSubset(1, 1));
    const PerformerGroup group = GroupOf({1, 3});
    PerformerListSingleton::GetInstance()->SelectGroup(group, true);
    Sets().SetCurrentSetSubsetAndCount(1, 1, 0);
    const std::string before = Snapshot();
    GetUndoSingleton()->AddUndo(std::make_unique<UARevert>(DrillTime(2, 0, 0), Sets().GetCurrentDrillTime(), group, false));
    PerformerListSingleton::GetInstance()->RevertSelectionTo(2, 0, false);
    ASSERT_TRUE(Find(3)->HasSubset(1, 1));
    const std::string after = Snapshot();
    GetUndoSingleton()->Undo();
    EXPECT_FALSE(Find(3)->HasSubset(1, 1));
    EXPECT_TRUE(Find(1)->HasSubset(1, 1));
    EXPECT_EQ(Snapshot(), before);
    GetUndoSingleton()->Redo();
    EXPECT_EQ(Snapshot(), after);
    // A selected performer deleted since is left out; the other is restored.
    DeletePerformer(3);
    GetUndoSingleton()->Undo();
    EXPECT_TRUE(Find(1)->HasSubset(1, 1));
}

// The revert is redone from its own position only: from anywhere else it
// would change subsets the action never captured.
TEST_F(UndoStructureTest, RevertIsNotRedoneFromAnotherPosition)
{
    const PerformerGroup group = GroupOf({1, 3});
    PerformerListSingleton::GetInstance()->SelectGroup(group, true);
    Sets().SetCurrentSetSubsetAndCount(1, 1, 0);
    GetUndoSingleton()->AddUndo(std::make_unique<UARevert>(DrillTime(2, 0, 0), Sets().GetCurrentDrillTime(), group, false));
    PerformerListSingleton::GetInstance()->RevertSelectionTo(2, 0, false);
    GetUndoSingleton()->Undo();
    Sets().SetCurrentSetAndCount(3, 0);
    const std::string before = Snapshot();
    ToolSingleton::GetInstance()->SetCurrentTool(std::make_unique<HoldsMouse>(), 7);
    GetUndoSingleton()->Redo();
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(UndoStructureTest, SetTimesMatchingNeitherListGoBackToBefore)
{
    _timeline.SetSetTimes({0, 4000});
    UAAddSetTime action(&_timeline, {0, 4000}, {0, 3000});
    _timeline.SetSetTimes({0, 1000});
    action.HandleUndo();
    EXPECT_EQ(_timeline.GetSetTimes(), (std::vector<int>{0, 4000}));
    action.HandleUndo();
    EXPECT_EQ(_timeline.GetSetTimes(), (std::vector<int>{0, 3000}));
}

TEST_F(UndoStructureTest, CrunchRedoneOnceTheShiftIsKnown)
{
    _timeline.SetSetTimes({0, 4000, 8000});
    UACrunchTime crunch(&_timeline, _timeline.GetSetTimes());
    _timeline.SetSetTimes({0, 4000, 9500});
    crunch.SetShiftedTimes(_timeline.GetSetTimes());
    crunch.HandleUndo();
    EXPECT_EQ(_timeline.GetSetTimes(), (std::vector<int>{0, 4000, 8000}));
    crunch.HandleUndo();
    EXPECT_EQ(_timeline.GetSetTimes(), (std::vector<int>{0, 4000, 9500}));
}

TEST_F(UndoStructureTest, TempoOfTheLastSetAloneComesBack)
{
    Sets().SetTempo(120.0f, 1);
    Sets().SetTempo(100.0f, 3);
    UAMoveSetFlag action(&_timeline, 3);
    Sets().SetTempo(150.0f, 3);
    action.HandleUndo();
    EXPECT_FLOAT_EQ(Sets().GetTempo(3), 100.0f);
    EXPECT_FLOAT_EQ(Sets().GetTempo(1), 120.0f);
    action.HandleUndo();
    EXPECT_FLOAT_EQ(Sets().GetTempo(3), 150.0f);
}

TEST_F(UndoStructureTest, PropOnTheFieldComesBackUnderANewName)
{
    // The list names new performers by its own count: start from an empty one.
    PerformerListSingleton::DestroyInstance();
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    const boost::shared_ptr<Performer> carrier = list->AddNewPerformer(0.0f, 0.0f, "James");
    carrier->SetProp(new Prop(VECTOR3(2.0f, 1.0f, 1.0f), VECTOR3(0.0f, 1.0f, 0.0f)));
    auto* action = new UANewProp(*carrier->GetProp(), carrier->GetName());
    GetUndoSingleton()->AddUndo(std::unique_ptr<UndoAction>(action));
    const std::string first = carrier->GetName();
    const int performers = list->GetNumberOfPerformers();

    GetUndoSingleton()->Undo();
    EXPECT_EQ(list->GetIndexByName(first), -1);
    GetUndoSingleton()->Redo();
    ASSERT_EQ(list->GetNumberOfPerformers(), performers);
    const std::string second = action->GetPerformerName();
    EXPECT_NE(second, first);
    const auto* prop = dynamic_cast<const Prop*>(list->GetPerformerByName(second)->GetProp());
    ASSERT_TRUE(prop);
    EXPECT_FLOAT_EQ(prop->GetSize().x, 2.0f);
    GetUndoSingleton()->Undo();
    EXPECT_EQ(list->GetIndexByName(second), -1);
}
