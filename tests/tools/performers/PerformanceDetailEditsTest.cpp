// The performance detail tool's rules without its panel: the spread of an
// edit over the marked range, the events it records and their undo, the
// subset edits, and what the panel is given to show.
#include <gtest/gtest.h>

#include "motion/CEAngleLowerBody.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/CEAnimation.h"
#include "motion/CEEquipmentChange.h"
#include "motion/CEMarchingTechnique.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerGroupMember.h"
#include "support/DocumentSnapshot.h"
#include "support/LogCapture.h"
#include "tools/paths/PathToolsDrill.h"
#include "tools/performers/PerformanceDetailEdits.h"
#include "tools/performers/PerformanceDetailState.h"
#include "tools/performers/PerformerEventTiming.h"
#include "undo/UAChangePath.h"
#include "undo/UndoAction.h"
#include "undo/UndoSingleton.h"

#include <string>
#include <vector>

using namespace pathtest;

namespace
{
using Edits = PerformanceDetailEdits;

// Sets of 8 and 8 counts and the last set; four performers walking up.
Placement Walk()
{
    return [](int i, int set) { return VECTOR3(static_cast<float>(i), 2.0f * static_cast<float>(set), 0.0f); };
}

struct Time
{
    int set;
    int count;
    float delay;
    bool operator==(const Time& o) const { return set == o.set && count == o.count && delay == o.delay; }
};

std::ostream& operator<<(std::ostream& out, const Time& t)
{
    return out << "(" << t.set << ", " << t.count << ", " << t.delay << ")";
}

class PerformanceDetailRules : public ::testing::Test
{
protected:
    void Mark(const DrillTime& start, const DrillTime& end)
    {
        drill.Timeline().GetToolRange().SetStart(start);
        drill.Timeline().GetToolRange().SetEnd(end);
    }

    static const CEAngleUpperBody* UpperAt(int performer, int set, int count)
    {
        return dynamic_cast<const CEAngleUpperBody*>(Find(performer)->FindEventAt(set, count, 1700));
    }

    Drill drill{{8, 8}, 4, Walk()};
    UndoSingleton& undo = *GetUndoSingleton();
};

TEST_F(PerformanceDetailRules, TheSpreadGivesEachPerformerItsTime)
{
    struct Row
    {
        const char* name;
        DrillTime start;
        DrillTime end;
        int performers;
        std::vector<Time> times;
    };
    const Row rows[] = {
        {"one performer gets the start", {1, 3, 0}, {2, 5, 0}, 1, {{1, 3, 0.0f}}},
        {"equal ends", {1, 2, 0}, {1, 2, 0}, 3, {{1, 2, 0.0f}, {1, 2, 0.0f}, {1, 2, 0.0f}}},
        {"three over five counts", {1, 1, 0}, {1, 6, 0}, 3, {{1, 1, 0.0f}, {1, 3, 0.5f}, {1, 6, 0.0f}}},
        {"crossing into the next set", {1, 6, 0}, {2, 4, 0}, 3, {{1, 6, 0.0f}, {2, 1, 0.0f}, {2, 4, 0.0f}}},
        {"to the last set's start", {1, 0, 0}, {3, 0, 0}, 3, {{1, 0, 0.0f}, {2, 0, 0.0f}, {3, 0, 0.0f}}},
        // Nothing lies past the drill's end: the walk stays on the last set.
        {"beyond the last set", {3, 0, 0}, {3, 6, 0}, 3, {{3, 0, 0.0f}, {3, 0, 0.0f}, {3, 0, 0.0f}}},
        {"start after end spreads nothing", {2, 4, 0}, {1, 2, 0}, 2, {{2, 4, 0.0f}, {2, 4, 0.0f}}},
    };
    for (const Row& row : rows)
    {
        const PerformerEventTiming timing(row.start, row.end, row.performers);
        std::vector<Time> times;
        for (int i = 0; i < row.performers; ++i)
        {
            Time t{};
            timing.GetTimeForPerformer(i, t.set, t.count, t.delay);
            times.push_back(t);
        }
        EXPECT_EQ(times, row.times) << row.name;
    }
}

TEST_F(PerformanceDetailRules, AnEditOverTheRangeIsOneUndoStepThatGivesBackWhatItReplaced)
{
    Find(3)->AddCountEvent(1, 4, new CEAngleUpperBody(270.0f, 21));
    Select({1, 2, 3, 4});
    Mark({1, 0, 0}, {1, 6, 0});
    const std::string before = testsupport::DocumentSnapshot();

    EXPECT_TRUE(Edits::ApplyUpperBodyAngle(90.0f, 1703));
    ASSERT_EQ(undo.GetUndoCount(), 1);
    const std::vector<Time> expected = {{1, 0, 0.0f}, {1, 2, 0.0f}, {1, 4, 0.0f}, {1, 6, 0.0f}};
    for (int i = 0; i < 4; ++i)
    {
        const CEAngleUpperBody* event = UpperAt(i + 1, expected[i].set, expected[i].count);
        ASSERT_NE(event, nullptr) << i;
        EXPECT_EQ(event->GetAngle(), 90.0f);
        EXPECT_EQ(event->GetFacingType(), 1703);
    }

    undo.Undo();
    EXPECT_EQ(testsupport::DocumentSnapshot(), before);
    ASSERT_NE(UpperAt(3, 1, 4), nullptr);
    EXPECT_EQ(UpperAt(3, 1, 4)->GetAngle(), 270.0f);
    undo.Redo();
    EXPECT_EQ(UpperAt(3, 1, 4)->GetAngle(), 90.0f);
}

TEST_F(PerformanceDetailRules, EachEditReachesItsPerformersAtTheirTimes)
{
    Find(2)->SetModel("Sally");
    Find(4)->SetModel("Sally");
    Select({1, 2, 3, 4});
    Mark({1, 0, 0}, {1, 3, 0});
    // Lower action: all four, each at its own time and delay.
    EXPECT_TRUE(Edits::ApplyLowerAction("kneel", 0.25f, false));
    const std::vector<Time> spread = {{1, 0, 0.0f}, {1, 1, 0.0f}, {1, 2, 0.0f}, {1, 3, 0.0f}};
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(Find(i + 1)->FindEventAt(spread[i].set, spread[i].count, 1704), nullptr) << i;

    Mark({1, 0, 0}, {1, 2, 0});
    // The technique: its own time, never a delay.
    EXPECT_TRUE(Edits::ApplyMarchingTechnique(1721));
    const int technique[] = {0, 0, 1, 2};
    for (int i = 0; i < 4; ++i)
    {
        const CountEvent* event = Find(i + 1)->FindEventAt(1, technique[i], 1706);
        ASSERT_NE(event, nullptr) << i;
        EXPECT_EQ(event->GetDelay(), 0.0f) << i;
    }
    // The upper angle carries the delay of the spread (2/3 of a count).
    EXPECT_TRUE(Edits::ApplyLowerBodyAngle(45.0f));
    EXPECT_NEAR(Find(2)->FindEventAt(1, 0, 1701)->GetDelay(), 2.0f / 3.0f, 1e-6);

    // Equipment: only those of the first performer's model, the others keep
    // their slot in the spread.
    EXPECT_TRUE(Edits::ApplyEquipment(1901));
    EXPECT_NE(Find(1)->FindEventAt(1, 0, 1702), nullptr);
    EXPECT_NE(Find(3)->FindEventAt(1, 1, 1702), nullptr);
    EXPECT_EQ(Find(2)->FindEventAt(1, 0, 1702), nullptr);
    EXPECT_EQ(Find(4)->FindEventAt(1, 2, 1702), nullptr);
    EXPECT_EQ(undo.GetUndoCount(), 4);

    // Without a selection nothing is recorded.
    Select({});
    EXPECT_FALSE(Edits::ApplyUpperBodyAngle(10.0f, 0));
    EXPECT_FALSE(Edits::ApplyEquipment(2005));
    EXPECT_EQ(undo.GetUndoCount(), 4);
}

TEST_F(PerformanceDetailRules, StepTimingAndHoldsAreUndoneAsOneStepPerBurst)
{
    Select({1, 2});
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    const std::string before = testsupport::DocumentSnapshot();
    Edits edits;
    EXPECT_TRUE(edits.ApplyStepMultiplier(2.0f));
    EXPECT_EQ(Find(1)->GetSubsetSpeedFactor(1, 0), 2.0f);
    EXPECT_EQ(Find(2)->GetSubsetSpeedFactor(1, 0), 2.0f);
    EXPECT_TRUE(edits.ApplyStepMultiplier(2.25f));
    EXPECT_EQ(undo.GetUndoCount(), 1);
    undo.Undo();
    EXPECT_EQ(Find(1)->GetSubsetSpeedFactor(1, 0), 1.0f);
    EXPECT_EQ(testsupport::DocumentSnapshot(), before);

    // A subset of 8 counts with an ending hold of 4: a stepoff of 5 leaves
    // one count of movement.
    Find(1)->SetSubholdAtEnd(1, 0, 4);
    EXPECT_TRUE(edits.ApplyStepoffCount(5));
    EXPECT_EQ(Find(1)->GetSubholdCountsAtStart(1, 0), 5);
    EXPECT_EQ(Find(1)->GetSubholdCountsAtEnd(1, 0), 2);
    EXPECT_TRUE(edits.ApplyEndingHold(3));
    EXPECT_EQ(Find(1)->GetSubholdCountsAtStart(1, 0), 4);
    EXPECT_EQ(Find(1)->GetSubholdCountsAtEnd(1, 0), 3);
    EXPECT_EQ(undo.GetUndoCount(), 2);
    undo.Undo();
    undo.Undo();
    EXPECT_EQ(Find(1)->GetSubholdCountsAtStart(1, 0), 0);
    EXPECT_EQ(Find(1)->GetSubholdCountsAtEnd(1, 0), 4);

    struct Row
    {
        float multiplier;
        int id;
    };
    for (const Row& row : {Row{0.5f, 1021}, Row{0.75f, 1022}, Row{1.0f, 1023}, Row{1.5f, 1024}, Row{2.0f, 1025},
                           Row{1.25f, 1026}})
        EXPECT_EQ(Edits::TimingIdOfMultiplier(row.multiplier), row.id) << row.multiplier;
}

// The burst's step is known by its serial number: a later step that took the
// freed step's memory is never extended by the next edit of the control.
TEST_F(PerformanceDetailRules, AHoldEditAfterItsStepWasFreedIsAStepOfItsOwn)
{
    Select({1});
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    Edits edits;
    EXPECT_TRUE(edits.ApplyStepoffCount(2));
    const UndoAction* burst = undo.GetUndo(undo.GetUndoCount() - 1);
    undo.Undo();
    // A path edit of another tool drops the undone step from the redos; a
    // later one of the same size takes its memory.
    const PerformerGroup& selection = *Edits::GetSelection();
    undo.AddUndo(std::make_unique<UAChangePath>(1, 0, selection));
    for (int tries = 0; tries < 50 && undo.GetUndo(undo.GetUndoCount() - 1) != burst; ++tries)
        undo.AddUndo(std::make_unique<UAChangePath>(1, 0, selection));
    ASSERT_EQ(undo.GetUndo(undo.GetUndoCount() - 1), burst) << "no later step took the freed memory";
    const int steps = undo.GetUndoCount();
    EXPECT_TRUE(edits.ApplyStepoffCount(3));
    EXPECT_EQ(undo.GetUndoCount(), steps + 1);
    undo.Undo();
    EXPECT_EQ(Find(1)->GetSubholdCountsAtStart(1, 0), 0);
}

TEST_F(PerformanceDetailRules, ThePanelIsGivenTheStateInEffect)
{
    const PerformanceDetailState none(nullptr, 1, 0, 0, true);
    EXPECT_FALSE(none.hasSelection);
    EXPECT_EQ(none.upperAngle, 0.0f);
    EXPECT_EQ(none.facingType, 0);
    EXPECT_EQ(none.marchingTechnique, 1720);
    EXPECT_EQ(none.stepMultiplier, 1.0f);
    EXPECT_FALSE(none.stepoff.enabled);
    EXPECT_TRUE(none.upperActions.empty());
    EXPECT_TRUE(none.equipment.empty());

    auto first = Find(1);
    first->AddCountEvent(1, 4, new CEAngleUpperBody(44.6f, 21));
    first->AddCountEvent(1, 4, new CEMarchingTechnique(1721));
    first->AddCountEvent(1, 5, new CEAnimation(0.0f, "kneel"));
    first->AddCountEvent(1, 2, new CEAngleLowerBody(135.0f));
    first->SetStepMultiplier(1, 0, 1.25f);
    PerformerGroup* selection = Select({1, 2});
    const PerformanceDetailState at6(selection, 1, 0, 6, true);
    // The angle event at count 4 is in effect at count 6, though count 5
    // holds other events.
    EXPECT_NEAR(at6.upperAngle, 44.6f, 1e-4);
    EXPECT_EQ(at6.facingType, 21);
    EXPECT_EQ(at6.lowerAngle, 135.0f);
    // The technique is the one the set starts with.
    EXPECT_EQ(at6.marchingTechnique, 1720);
    EXPECT_EQ(at6.stepMultiplier, 1.25f);
    EXPECT_EQ(Edits::TimingIdOfMultiplier(at6.stepMultiplier), 1026);
    EXPECT_TRUE(at6.stepoff.enabled);
    EXPECT_EQ(at6.stepoff.maximum, 7);
    EXPECT_EQ(PerformanceDetailState(selection, 1, 0, 3, false).upperAngle, 0.0f);

    // A set the performer does not have: neutral values, and each reader
    // says what it could not get.
    testsupport::LogCapture log;
    const PerformanceDetailState missing(selection, 99, 0, 0, false);
    EXPECT_EQ(missing.facingType, 0);
    EXPECT_EQ(missing.marchingTechnique, 1720);
    const std::string performer = first->GetName();
    for (const std::string& text :
         {std::string("ToolPDPanel::UpdateToolDisplay performerSetData doesn't exist!"),
          "ToolPDPanel::UpdateRadioFacings Could not get setData '99' from performer " + performer,
          "ToolPDPanel::UpdateRadioMarchingTechnique Could not get setData '99' from performer " + performer})
        EXPECT_TRUE(log.Contains(text, wxLOG_Error)) << text;

    // A selection whose first record names no performer: no selection, and
    // the facings and the technique each say they could not get it.
    PerformerGroup unbound("unbound", false, true);
    unbound.Add(first);
    first->RemoveGroup(&unbound);
    *unbound.begin() = PerformerGroupMember(std::string("gone"));
    const PerformanceDetailState nobody(&unbound, 1, 0, 0, false);
    EXPECT_FALSE(nobody.hasSelection);
    EXPECT_EQ(nobody.marchingTechnique, 1720);
    for (const char* reader : {"UpdateRadioFacings", "UpdateRadioMarchingTechnique"})
        EXPECT_TRUE(log.Contains(std::string("ToolPDPanel::") + reader + " Could not get performer in selection.",
                                 wxLOG_Error))
            << reader;
}
} // namespace
