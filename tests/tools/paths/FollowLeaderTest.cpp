// Follow the leader without its panel: the column turning a corner, the
// route's handles, reversing the line, and the pending change that is one
// undo step when accepted and gone when the tool closes any other way.
#include <gtest/gtest.h>

#include "PathToolsDrill.h"
#include "core/Bezier.h"
#include "frame/commands/CommandContext.h"
#include "frame/commands/EditCommands.h"
#include "sets/DrillSetListSingleton.h"
#include "support/GlCanvas.h"
#include "support/PumpEvents.h"
#include "support/VectorExpect.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/paths/ToolFollowLeader.h"
#include "undo/UAChangePath.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

using namespace pathtest;

namespace
{
// Four performers in a line at set 1, (0, 0) to (3, 0); elsewhere later.
Placement Line()
{
    // From set 2 on the dots are far from any route drawn here, for example (14, 20) for performer
    // 4 at set 2. A dot found on the route was therefore put there by the tool.
    return [](int i, int set) {
        return set == 1 ? VECTOR3(static_cast<float>(i - 1), 0.0f, 0.0f)
                        : VECTOR3(10.0f + static_cast<float>(i), 10.0f * static_cast<float>(set), 0.0f);
    };
}

// Fixture with the column selected in the order 1 to 4 and the current time at the start of set 2.
// The tool then edits the walk through set 1, which ends on the set 2 dots. Performer 4, the last
// one selected, leads.
class FollowLeaderTest : public ::testing::Test
{
protected:
    FollowLeaderTest() : _drill({8, 8}, 4, Line())
    {
        // With snapping on, the points passed to the tool could be moved to the grid and the exact
        // dots expected below would no longer hold.
        GetGui()->SetSnapToGrid(false);
        GetDrillSetList().SetCurrentSetSubsetAndCount(2, 0, 0);
        Select({1, 2, 3, 4});
    }

    VECTOR3 DotAtSet2(int performer) const { return Find(performer)->GetPositionAtSubset(2, 0); }

    // The worked example: one point set at (3, 4), its segment made a line.
    void DrawCorner(ToolFollowLeader& tool)
    {
        // The new path starts with one node on the leader's dot, (3, 0). The mouse press adds the
        // second node while points are being set; finishing ends that phase, after which the
        // segment's type can be chosen.
        tool.CreateNewPath(PerformerListSingleton::GetInstance()->GetSelectionGroup(false));
        EXPECT_TRUE(tool.TakesMouse());
        EXPECT_TRUE(tool.OnMouseDown(VECTOR3(3.0f, 4.0f, 0.0f)));
        tool.FinishSettingPoints();
        tool.SetSegmentType(2);
    }

    Drill _drill;
};
} // namespace

// The leader walks from (3, 0) to (3, 4), 4 units, and the others cover the same length along the
// column and then the route. Performer 1 uses 3 units to reach the corner and has 1 left, ending
// at (3, 1); performer 3 uses 1 and ends at (3, 3).
TEST_F(FollowLeaderTest, TheColumnTurnsTheCornerBehindItsLeader)
{
    ToolFollowLeader tool;
    DrawCorner(tool);
    EXPECT_FALSE(tool.TakesMouse());
    testsupport::ExpectNear(VECTOR3(3, 4, 0), DotAtSet2(4), 1e-3f);
    testsupport::ExpectNear(VECTOR3(3, 3, 0), DotAtSet2(3), 1e-3f);
    testsupport::ExpectNear(VECTOR3(3, 2, 0), DotAtSet2(2), 1e-3f);
    testsupport::ExpectNear(VECTOR3(3, 1, 0), DotAtSet2(1), 1e-3f);
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(Find(i)->GetLengthOfPathForSet(1, 0), 4.0f, 1e-3f) << i;
}

TEST_F(FollowLeaderTest, TheFirstNodeStaysOnTheLeadersDot)
{
    ToolFollowLeader tool;
    DrawCorner(tool);
    // The hit names a kind of handle and its index. The tool's own id is absent because the tool
    // is called directly here, not through ToolSingleton.
    const int node0[] = {Bezier::kPickNode, 0};
    tool.SetHits(2, node0);
    tool.OnMouseMotion(VECTOR3(5.0f, 5.0f, 0.0f));
    testsupport::ExpectNear(VECTOR3(3, 0, 0), *tool.GetPath()->GetNodePoint(0), 1e-5f);
    testsupport::ExpectNear(VECTOR3(3, 4, 0), DotAtSet2(4), 1e-3f);

    // The end node may move. The route grows to 6 units, so performer 1 has 3 left after the
    // corner and ends at (3, 3).
    const int node1[] = {Bezier::kPickNode, 1};
    tool.SetHits(2, node1);
    tool.OnMouseMotion(VECTOR3(3.0f, 6.0f, 0.0f));
    testsupport::ExpectNear(VECTOR3(3, 6, 0), DotAtSet2(4), 1e-3f);
    testsupport::ExpectNear(VECTOR3(3, 3, 0), DotAtSet2(1), 1e-3f);
}

TEST_F(FollowLeaderTest, ReversingMakesTheTailTheLeader)
{
    ToolFollowLeader tool;
    DrawCorner(tool);
    // Reversing turns the selection order round, so performer 4 becomes the first member and
    // performer 1, now last, leads. The route's first node jumps to the new leader's dot while the
    // node at (3, 4) stays.
    tool.ReverseStartPosition();
    EXPECT_EQ(Names({PerformerListSingleton::GetInstance()->GetSelectionGroup(false)->GetPerformerAt(0)}),
              std::vector<std::string>{"4"});
    testsupport::ExpectNear(VECTOR3(0, 0, 0), *tool.GetPath()->GetNodePoint(0), 1e-5f);
    // The new leader walks its path from (0, 0) towards (3, 4): five units.
    testsupport::ExpectNear(VECTOR3(3, 4, 0), DotAtSet2(1), 1e-3f);
}

// The point is set on the performer's own dot, giving a route of length zero. Dividing by that
// length would yield a dot that is not a number, hence the check for finite values before the
// position.
TEST_F(FollowLeaderTest, AOneMemberLineOnItsOwnDotStaysThere)
{
    ToolFollowLeader tool;
    tool.CreateNewPath(Select({2}));
    tool.OnMouseDown(VECTOR3(1.0f, 0.0f, 0.0f));
    tool.FinishSettingPoints();
    const VECTOR3 dot = DotAtSet2(2);
    EXPECT_TRUE(std::isfinite(dot.x) && std::isfinite(dot.y));
    testsupport::ExpectNear(VECTOR3(1, 0, 0), dot, 1e-5f);
}

TEST_F(FollowLeaderTest, ClosingWithoutAcceptingPutsTheDrillBack)
{
    // The inner block ends the tool's life while the drill still exists, so leaving it stands for
    // closing without accepting. The pending change never reaches the drill's undo list, which is
    // why the count stays at 0.
    const std::string before = undotest::Snapshot();
    {
        ToolFollowLeader tool;
        DrawCorner(tool);
        ASSERT_TRUE(undotest::Snapshot() != before);
        // Starting over puts the drill back first, staying in the subset
        // being worked on.
        tool.CreateNewPath(PerformerListSingleton::GetInstance()->GetSelectionGroup(false));
        EXPECT_TRUE(undotest::Snapshot() == before);
        EXPECT_EQ(GetDrillSetList().GetCurrentDrillTime(), DrillTime(2, 0, 0));
        DrawCorner(tool);
    }
    EXPECT_TRUE(undotest::Snapshot() == before);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 0);
    // Undoing the paths shows where they start: the subset before, count 0.
    EXPECT_EQ(GetDrillSetList().GetCurrentDrillTime(), DrillTime(1, 0, 0));
}

TEST_F(FollowLeaderTest, AcceptedIsOneUndoStepAndTheToolCloses)
{
    const std::string before = undotest::Snapshot();
    ToolSingleton* tools = ToolSingleton::GetInstance();
    tools->SetCurrentTool(std::make_unique<ToolFollowLeader>(), ToolFollowLeader::kToolId);
    // ToolSingleton owns the tool, and this pointer is only borrowed. It must not be used once the
    // accepted path has closed the tool.
    auto* tool = static_cast<ToolFollowLeader*>(tools->GetTool());
    DrawCorner(*tool);
    const std::string moved = undotest::Snapshot();
    tool->AcceptPath();
    // The tool does not close within AcceptPath itself, so events are pumped until the registry
    // reports another tool.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return tools->GetToolId() != ToolFollowLeader::kToolId; }));
    // Accepting leaves the dots as the preview had them; what it adds is the single undo step.
    // Undo and Redo then switch between the two snapshots.
    EXPECT_TRUE(undotest::Snapshot() == moved);
    ASSERT_EQ(GetUndoSingleton()->GetUndoCount(), 1);
    GetUndoSingleton()->Undo();
    EXPECT_TRUE(undotest::Snapshot() == before);
    GetUndoSingleton()->Redo();
    EXPECT_TRUE(undotest::Snapshot() == moved);
}

TEST_F(FollowLeaderTest, TheDrillsUndoWaitsWhileAChangeIsPending)
{
    // An ordinary step is put on the undo list first. Without it CanUndo would be false anyway and
    // the test would prove nothing about the pending change.
    GetUndoSingleton()->AddUndo(std::make_unique<UAChangePath>(2, 0, undotest::GroupOf({1})));
    ToolSingleton* tools = ToolSingleton::GetInstance();
    tools->SetCurrentTool(std::make_unique<ToolFollowLeader>(), ToolFollowLeader::kToolId);
    auto* tool = static_cast<ToolFollowLeader*>(tools->GetTool());
    DrawCorner(*tool);
    const std::string moved = undotest::Snapshot();
    EXPECT_FALSE(commands::CanUndo(*tools));
    commands::CommandContext context = commands::CommandContext::Current();
    // Both commands must do nothing: undoing the older step under the pending change would restore
    // paths out of order. The counts of 1 and 0 show that neither list moved.
    commands::Undo(context);
    commands::Redo(context);
    EXPECT_TRUE(undotest::Snapshot() == moved);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 1);
    EXPECT_EQ(GetUndoSingleton()->GetRedoCount(), 0);
    // Closes the tool before the fixture's drill is destroyed, since closing puts the pending
    // change back into that drill.
    tools->SetCurrentTool(nullptr, 0);
}

TEST_F(FollowLeaderTest, ItsHandlesArePickedUnderItsOwnName)
{
    // Picking draws in OpenGL's selection mode, which needs a current context, so the canvas comes
    // before any drawing.
    testsupport::GlCanvas canvas(10.0);
    ASSERT_TRUE(canvas.IsCurrent());
    ToolSingleton* tools = ToolSingleton::GetInstance();
    tools->SetCurrentTool(std::make_unique<ToolFollowLeader>(), ToolFollowLeader::kToolId);
    auto* tool = static_cast<ToolFollowLeader*>(tools->GetTool());
    DrawCorner(*tool);
    const auto hits = testsupport::GlCanvas::Pick([&] { tools->DrawTool(GL_SELECT); });
    // A hit is the stack of names in force when something was drawn: the tool's id, the kind of
    // handle, then its index. The leading id lets the registry tell this tool's hits from others.
    const std::vector<GLuint> node1{ToolFollowLeader::kToolId, Bezier::kPickNode, 1};
    ASSERT_TRUE(hits.count(node1)) << hits.size() << " hits";
    for (const auto& names : hits)
        EXPECT_EQ(names.front(), static_cast<GLuint>(ToolFollowLeader::kToolId));

    // The registry hands the tool the names after its own.
    const int picked[] = {ToolFollowLeader::kToolId, Bezier::kPickNode, 1};
    // Going through the registry tests that it drops the leading id. If it did not, the tool would
    // read its own id as the kind of handle and the drag would not move node 1.
    tools->ProcessHits(3, picked);
    tools->OnMouseMotion(3.0, 6.0);
    testsupport::ExpectNear(VECTOR3(3, 6, 0), DotAtSet2(4), 1e-3f);
    tools->SetCurrentTool(nullptr, 0);
}
