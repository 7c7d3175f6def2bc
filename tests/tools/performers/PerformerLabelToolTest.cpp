// The label tool without its panel: a drag on a selected label moves the
// whole selection's labels by the pointer's steps, on another label that one
// alone, one undo step per drag and none for a press that never moved; the
// length steps, the directions, the copy to all sets and the placement by
// forms are one undo step each.
#include "PerformerToolsDrill.h"

#include "app/GlobalSettings.h"
#include "forms/Form.h"
#include "forms/FormLine.h"
#include "performers/LabelGeometry.h"
#include "sets/DrillSet.h"
#include "support/LogCapture.h"
#include "tools/performers/ToolPerformerLabel.h"
#include "undo/UAMultipleUndos.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <vector>

namespace
{
class PerformerLabelToolTest : public PerformerToolsDrill
{
protected:
    void SetUp() override
    {
        PerformerToolsDrill::SetUp();
        tool = Open<ToolPerformerLabel>(ToolPerformerLabel::kToolId);
        ASSERT_NE(tool, nullptr);
    }

    static VECTOR2 Anchor(int number)
    {
        const auto performer = Find(number);
        return LabelGeometry::Anchor(performer->GetPosition(), performer->GetLabelOffset(2, 0));
    }
    // A press on the label of the performer as the printed page makes it,
    // then motions by the steps, then the release.
    void Drag(int number, const std::vector<VECTOR2>& steps)
    {
        VECTOR3 at(Anchor(number));
        PerformerListSingleton::GetInstance()->SetMouseDownPoint(at);
        tool->SetDraggedPerformer(Find(number), number - 1);
        for (const VECTOR2& step : steps)
        {
            at = VECTOR3(at.x + step.x, at.y + step.y, 0.0f);
            tool->OnMouseMotion(at);
        }
        tool->OnMouseUp(VECTOR3());
    }
    static float Length(int number, int set = 2, int subset = 0) { return Find(number)->GetLabelLength(set, subset); }
    static VECTOR2 Direction(int number, int set = 2, int subset = 0)
    {
        return Find(number)->GetLabelDirection(set, subset);
    }

    ToolPerformerLabel* tool = nullptr;
};
} // namespace

TEST_F(PerformerLabelToolTest, ASelectedLabelDragsTheSelectionsLabelsInOneUndoStep)
{
    Select({1, 2, 3});
    std::vector<VECTOR2> before;
    for (int number = 1; number <= 4; ++number)
        before.push_back(Anchor(number));
    Drag(2, {VECTOR2(0.25f, 0.0f), VECTOR2(0.25f, -0.5f)});
    for (int number = 1; number <= 3; ++number)
        ExpectNear(Anchor(number), before[number - 1] + VECTOR2(0.5f, -0.5f));
    ExpectNear(Anchor(4), before[3]);
    EXPECT_FALSE(tool->HasPerformer());
    ASSERT_EQ(UndoCount(), 1);

    GetUndoSingleton()->Undo();
    for (int number = 1; number <= 3; ++number)
    {
        ExpectNear(Anchor(number), before[number - 1]);
        EXPECT_FLOAT_EQ(Length(number), 40.0f);
    }
    GetUndoSingleton()->Redo();
    ExpectNear(Anchor(1), before[0] + VECTOR2(0.5f, -0.5f));
}

TEST_F(PerformerLabelToolTest, AnUnselectedLabelDragsAloneAndAPressRecordsNothing)
{
    Select({1, 2});
    const VECTOR2 first = Anchor(1);
    const VECTOR2 fourth = Anchor(4);
    Drag(4, {VECTOR2(0.0f, 0.4f)});
    ExpectNear(Anchor(4), fourth + VECTOR2(0.0f, 0.4f));
    // Straight onto the performer: no length, the unit x direction.
    EXPECT_NEAR(Length(4), 0.0f, 1e-4);
    ExpectNear(Direction(4), VECTOR2(1.0f, 0.0f));
    ExpectNear(Anchor(1), first);
    EXPECT_EQ(UndoCount(), 1);

    Drag(1, {});
    EXPECT_EQ(UndoCount(), 1);
    // Motion after the release moves nothing.
    tool->OnMouseMotion(VECTOR3(50.0f, 50.0f, 0.0f));
    ExpectNear(Anchor(1), first);
}

TEST_F(PerformerLabelToolTest, APressOnTheFieldTakesTheFirstSelectedLabelItHits)
{
    Select({3, 1});
    const VECTOR2 third = Anchor(3);
    EXPECT_TRUE(tool->OnMouseDown(VECTOR3(third.x + 0.1f, third.y, 0.0f)));
    EXPECT_EQ(tool->GetDraggedPerformer(), Find(3));
    EXPECT_EQ(tool->GetCurrent(), 0);
    tool->OnMouseMotion(VECTOR3(third.x + 0.6f, third.y, 0.0f));
    tool->OnMouseUp(VECTOR3());
    ExpectNear(Anchor(3), third + VECTOR2(0.5f, 0.0f));
    EXPECT_EQ(UndoCount(), 1);

    // A miss drags nothing.
    EXPECT_TRUE(tool->OnMouseDown(VECTOR3(-20.0f, 0.0f, 0.0f)));
    EXPECT_FALSE(tool->HasPerformer());
    EXPECT_EQ(tool->GetCurrent(), -1);
}

TEST_F(PerformerLabelToolTest, LengthStepsAreOneUndoStepEachAndStopAtZero)
{
    Select({1, 2});
    Find(2)->SetLabelDirectionAndLength(VECTOR2(1.0f, 0.0f), 10.0f, 2, 0);
    tool->AdjustLabelLength(ToolPerformerLabel::kLengthStep, false);
    tool->AdjustLabelLength(ToolPerformerLabel::kLengthStep, false);
    tool->AdjustLabelLength(-ToolPerformerLabel::kLengthStep, false);
    EXPECT_FLOAT_EQ(Length(1), 55.0f);
    EXPECT_FLOAT_EQ(Length(2), 25.0f);
    EXPECT_FLOAT_EQ(Length(3), 40.0f);
    EXPECT_EQ(UndoCount(), 3);
    for (int i = 0; i < 3; ++i)
        tool->AdjustLabelLength(-ToolPerformerLabel::kLengthStep, false);
    EXPECT_FLOAT_EQ(Length(1), 10.0f);
    EXPECT_FLOAT_EQ(Length(2), 0.0f);
    tool->AdjustLabelLength(0.0f, true);
    EXPECT_FLOAT_EQ(Length(1), 0.0f);
    // Nothing left to shorten: no step.
    const int steps = UndoCount();
    tool->AdjustLabelLength(-ToolPerformerLabel::kLengthStep, false);
    EXPECT_EQ(UndoCount(), steps);

    GetUndoSingleton()->Undo();
    EXPECT_FLOAT_EQ(Length(1), 10.0f);
    ExpectNear(Direction(2), VECTOR2(1.0f, 0.0f));
    GetUndoSingleton()->UndoAll();
    EXPECT_FLOAT_EQ(Length(1), 40.0f);
    EXPECT_FLOAT_EQ(Length(2), 10.0f);

    // Without a selection nothing changes.
    Select({});
    tool->AdjustLabelLength(ToolPerformerLabel::kLengthStep, false);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 0);
}

TEST_F(PerformerLabelToolTest, DirectionsKeepTheLengthAndSpinStepsAreOneUndoStep)
{
    Select({1, 2});
    Find(1)->SetLabelLength(70.0f, 2, 0);
    tool->RotateLabels(180.0f);
    ExpectNear(Direction(1), VECTOR2(0.0f, -1.0f));
    ExpectNear(Direction(2), VECTOR2(0.0f, -1.0f));
    EXPECT_FLOAT_EQ(Length(1), 70.0f);
    ExpectNear(Direction(3), VECTOR2(0.0f, 1.0f));
    EXPECT_EQ(UndoCount(), 1);
    // The same direction again changes nothing.
    tool->RotateLabels(180.0f);
    EXPECT_EQ(UndoCount(), 1);

    for (int degrees : {-89, -90, -91, -90})
        tool->RotateLabels(static_cast<float>(degrees), true);
    ExpectNear(Direction(1), VECTOR2(1.0f, 0.0f));
    EXPECT_EQ(UndoCount(), 2);
    GetUndoSingleton()->Undo();
    ExpectNear(Direction(2), VECTOR2(0.0f, -1.0f));
    // After an undo the spin begins a step of its own.
    tool->RotateLabels(90.0f, true);
    EXPECT_EQ(UndoCount(), 2);
    ExpectNear(Direction(2), VECTOR2(-1.0f, 0.0f));
}

TEST_F(PerformerLabelToolTest, UpdateAllCopiesTheCurrentLabelToEverySubsetInOneStep)
{
    Select({1});
    GetDrillSetList().SetCurrentSetSubsetAndCount(2, 1, 0);
    Find(1)->SetLabelDirectionAndLength(VECTOR2(-1.0f, 0.0f), 25.0f, 2, 1);
    tool->UpdateAllSets();
    for (int set = 1; set <= kSets; ++set)
        for (int subset = 0; subset < 2; ++subset)
        {
            ExpectNear(Direction(1, set, subset), VECTOR2(-1.0f, 0.0f));
            EXPECT_FLOAT_EQ(Length(1, set, subset), 25.0f);
        }
    EXPECT_FLOAT_EQ(Length(2, 1, 0), 40.0f);
    ASSERT_EQ(UndoCount(), 1);
    const auto* step = dynamic_cast<UAMultipleUndos*>(GetUndoSingleton()->GetUndo(0));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetCount(), 6);
    GetUndoSingleton()->Undo();
    EXPECT_FLOAT_EQ(Length(1, 3, 1), 40.0f);
    EXPECT_FLOAT_EQ(Length(1, 2, 1), 25.0f);
}
