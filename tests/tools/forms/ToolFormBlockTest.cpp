// The block form tool: the rectangle dragged from any direction, the
// intervals and alignment, the Delete Segment rules, the flip, the settings
// leaving the performers for the next move, and the panel after Create New Form.
#include "FormToolFixture.h"

#include "core/Bezier.h"
#include "forms/FormBlock.h"
#include "tools/forms/ToolFBPanel.h"
#include "tools/forms/ToolFormBlock.h"
#include "tools/framework/myPropertiesButton.h"

#include <algorithm>
#include <functional>
#include <set>

namespace
{
// Draws blocks with simulated mouse events and checks the nodes of the outline, the dots placed in
// it and the undo count. Drag returns the tool's current block, and the edits made through the
// tool afterwards act on that block. The geometry checks compare dots by sorted position or by
// distinct coordinates, which leaves their order out. The test with performers does need the
// order, as it pairs the first four dots with performers 1 to 4.
class ToolFormBlockTest : public FormToolFixture
{
protected:
    ToolFormBlock* tool = nullptr;

    void SetUp() override
    {
        FormToolFixture::SetUp();
        tool = Open<ToolFormBlock>(ToolFormBlock::kId);
        ASSERT_NE(tool, nullptr);
    }
    // StartNewForm comes first so that each call draws another block instead of working on the one
    // before; the earlier blocks stay in the drill. There is a single motion, straight to the
    // final corner.
    boost::shared_ptr<FormBlock> Drag(const VECTOR3& from, const VECTOR3& to)
    {
        tool->StartNewForm();
        tool->OnMouseDown(from);
        tool->OnMouseMotion(to);
        tool->OnMouseUp(to);
        return tool->GetBlock();
    }
    // Sorted by x, then by y. The order of the dots in the block depends on where it starts, so
    // two blocks can cover the same places with different lists.
    static std::vector<std::pair<float, float>> SortedDots(const FormBlock& block)
    {
        std::vector<std::pair<float, float>> dots;
        for (const auto& dot : block.GetDotList())
            dots.emplace_back(dot->GetPosition().x, dot->GetPosition().y);
        std::sort(dots.begin(), dots.end());
        return dots;
    }
    // The distinct values of one coordinate of the dots, rounded to 1/1000.
    static std::set<long> Distinct(const FormBlock& block, bool x)
    {
        // Rounding merges coordinates that differ only by floating-point noise; otherwise one row
        // could count as several values.
        std::set<long> values;
        for (const auto& dot : block.GetDotList())
            values.insert(std::lround((x ? dot->GetPosition().x : dot->GetPosition().y) * 1000));
        return values;
    }
    // The gap between the two smallest values, in thousandths of a unit. The set must hold at
    // least two values, so the block has to be large enough for two rows and two columns.
    static long Step(const std::set<long>& values) { return *std::next(values.begin()) - *values.begin(); }
};
} // namespace

TEST_F(ToolFormBlockTest, TheRectangleIsTheSameFromAnyDirection)
{
    const auto upRight = Drag(VECTOR3(0, 0, 0), VECTOR3(4, 4, 0));
    const auto upRightDots = SortedDots(*upRight);
    ASSERT_FALSE(upRightDots.empty());
    EXPECT_FALSE(tool->IsDrawing());
    EXPECT_EQ(UndoCount(), 1);

    const auto downLeft = Drag(VECTOR3(4, 4, 0), VECTOR3(0, 0, 0));
    const Bezier& outline = *downLeft->GetBezier();
    ASSERT_EQ(outline.GetNumNodes(), ToolFormBlock::kRectangleNodes);
    // Node 0 is the pressed corner (4, 4) and node 2 the opposite one (0, 0). Node 1 has y = 0 and
    // node 3 has x = 0, so the first side runs along y.
    EXPECT_FLOAT_EQ(outline.GetNodePoint(0)->x, 4.0f);
    EXPECT_FLOAT_EQ(outline.GetNodePoint(2)->x, 0.0f);
    EXPECT_FLOAT_EQ(outline.GetNodePoint(1)->y, 0.0f);
    EXPECT_FLOAT_EQ(outline.GetNodePoint(3)->x, 0.0f);
    EXPECT_EQ(SortedDots(*downLeft), upRightDots);

    // A press and release without moving: a block whose corners coincide.
    const auto point = Drag(VECTOR3(8, 8, 0), VECTOR3(8, 8, 0));
    // Two blocks from the drags above and this one: a block without any extent is still added.
    EXPECT_EQ(Forms().size(), 3u);
    EXPECT_FLOAT_EQ(point->GetBezier()->GetNodePoint(2)->x, 8.0f);
}

TEST_F(ToolFormBlockTest, TheHorizontalIntervalSpacesRowsOrColumnsAndTheVerticalTheDotsInThem)
{
    const auto block = Drag(VECTOR3(0, 0, 0), VECTOR3(6, 6, 0));
    ASSERT_TRUE(tool->SetAlignment(FormBlock::kHorizontal));
    const int before = UndoCount();
    ASSERT_TRUE(tool->SetIntervals(4.0f, 2.0f));
    // The expected steps are thousandths of a drill unit. One pace is 0.1875 units, so 4 paces are
    // 0.75, which gives 750, and 2 paces are 0.375, which gives 375.
    EXPECT_EQ(UndoCount(), before + 1);
    // Rows 4 paces apart along y, dots 2 paces apart along x.
    EXPECT_EQ(Step(Distinct(*block, false)), 750);
    EXPECT_EQ(Step(Distinct(*block, true)), 375);

    ASSERT_TRUE(tool->SetAlignment(FormBlock::kVertical));
    // The intervals are not set again: turning the alignment swaps the axes, and the 4 paces now
    // separate columns along x.
    EXPECT_EQ(Step(Distinct(*block, true)), 750);
    EXPECT_EQ(Step(Distinct(*block, false)), 375);
}

TEST_F(ToolFormBlockTest, DeleteSegmentLeavesATriangleThenRefuses)
{
    const auto block = Drag(VECTOR3(0, 0, 0), VECTOR3(4, 4, 0));
    // Taken before the edit and read after it, so the checks rely on DeleteSegment changing this
    // same path in place.
    const Bezier& outline = *block->GetBezier();
    // The last segment loses its start node; the outline stays closed.
    ASSERT_TRUE(tool->DeleteSegment(3));
    // Four nodes make three corners, because the last node repeats the first to close the outline.
    EXPECT_EQ(outline.GetNumNodes(), 4);
    EXPECT_FLOAT_EQ(outline.GetNodePoint(3)->x, outline.GetNodePoint(0)->x);
    EXPECT_FLOAT_EQ(outline.GetNodePoint(3)->y, outline.GetNodePoint(0)->y);
    const int before = UndoCount();
    EXPECT_FALSE(tool->DeleteSegment(0));
    EXPECT_EQ(outline.GetNumNodes(), 4);
    // A refused deletion must not leave a record that would undo nothing.
    EXPECT_EQ(UndoCount(), before);
}

TEST_F(ToolFormBlockTest, FlipTurnsTheStartingSideAndTwoFlipsRestore)
{
    const auto block = Drag(VECTOR3(0, 0, 0), VECTOR3(4, 2, 0));
    const auto dots = SortedDots(*block);
    ASSERT_EQ(block->GetStartingCorner(0), FormBlock::kLeft);
    ASSERT_TRUE(tool->Flip(0));
    EXPECT_EQ(block->GetStartingCorner(0), FormBlock::kRight);
    ASSERT_TRUE(tool->Flip(0));
    EXPECT_EQ(block->GetStartingCorner(0), FormBlock::kLeft);
    // Compared exactly, without a tolerance: the second flip has to give back the very same
    // coordinates.
    EXPECT_EQ(SortedDots(*block), dots);
}

// The settings place the dots again and leave the performers where they
// stand; the next change that moves the performers puts them on the dots.
TEST_F(ToolFormBlockTest, SettingsPlaceTheDotsAndThePerformersFollowAtTheNextMove)
{
    const auto block = Drag(VECTOR3(0, 0, 0), VECTOR3(4, 4, 0));
    // Puts performers on the first four dots; the lambda below looks them up by the numbers 1 to
    // 4.
    Occupy(*block, "1234");
    const auto positions = [] {
        std::vector<VECTOR3> at;
        for (int i = 1; i <= 4; ++i)
            at.push_back(undotest::Find(i)->GetPositionAtSubset(2, 0));
        return at;
    };
    const auto dots = [&block] {
        std::vector<VECTOR3> at;
        for (int i = 0; i < 4; ++i)
            at.push_back(block->GetDotList()[i]->GetPosition());
        return at;
    };
    const std::vector<VECTOR3> standing = positions();
    const std::vector<VECTOR3> placed = dots();
    // The settings are applied one after another to the same block, so their effects add up. The
    // performers are compared with their first positions each time.
    const std::vector<std::pair<const char*, std::function<bool()>>> settings = {
        {"starting side", [this] { return tool->SetStartingSide(1, FormBlock::kTop); }},
        {"zig zag", [this] { return tool->SetAlternate(false); }},
        {"alignment", [this] { return tool->SetAlignment(FormBlock::kHorizontal); }},
        {"window", [this] { return tool->SetWindow(true); }},
    };
    for (const auto& [name, change] : settings)
    {
        ASSERT_TRUE(change()) << name;
        EXPECT_EQ(positions(), standing) << name;
    }
    // Makes sure the settings really moved some of the first four dots. If they had not, the
    // performers would match the dots below without having been moved.
    ASSERT_NE(dots(), placed);
    // Passes the block's own intervals back. The spacing stays the same, yet the call still counts
    // as a change that moves the performers onto the dots.
    ASSERT_TRUE(tool->SetIntervals(block->GetInterval(0), block->GetInterval(1)));
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(positions()[i].x, dots()[i].x, 1e-4) << i;
        EXPECT_NEAR(positions()[i].y, dots()[i].y, 1e-4) << i;
    }
}

TEST_F(ToolFormBlockTest, CreateNewFormTurnsThePanelOffUntilTheBlockIsDrawn)
{
    auto* panel = PanelOf<ToolFBPanel>(tool);
    Drag(VECTOR3(0, 0, 0), VECTOR3(4, 4, 0));
    EXPECT_TRUE(panel->GetDeleteButton()->IsEnabled());
    // Counted before StartNewForm, so the final check covers both that call and the refused
    // alignment.
    const int before = UndoCount();
    tool->StartNewForm();
    EXPECT_FALSE(panel->GetDeleteButton()->IsEnabled());
    EXPECT_TRUE(panel->GetCreateButton()->IsEnabled());
    // The new block is not in the drill yet: nothing to edit or record.
    EXPECT_FALSE(tool->SetAlignment(FormBlock::kHorizontal));
    EXPECT_EQ(UndoCount(), before);
}
