// The block form: fill orders, flips, expand and the outline's closure.
#include "FormTestSupport.h"

#include "forms/FormBlock.h"
#include "support/RoundTrip.h"

#include <chrono>

using formtest::ExpectNear;
using formtest::FormFixture;
using formtest::Positions;

namespace
{
// A closed rectangle 0-1-2-3-4 as the block tool draws it.
boost::shared_ptr<FormBlock> MakeBlock(float w, float h, VECTOR2 origin = {0, 0})
{
    auto block = boost::make_shared<FormBlock>(3.0f);
    block->SetName("Form 0 Set 1 Subset 0");
    // The fifth corner repeats the first, which closes the outline. Nodes 0 and 4 are therefore
    // one corner held twice.
    const VECTOR2 corners[] = {{0, 0}, {0, h}, {w, h}, {w, 0}, {0, 0}};
    for (const VECTOR2& c : corners)
        block->AddOutlineNode(VECTOR3(c + origin));
    block->GetBezier()->SetAllSegmentTypes(2);
    // Comes last because it works from the nodes and segment types set above. Tests read the dots
    // straight after this helper returns.
    block->RecalculateOutline();
    return block;
}

// This is also the block's starting interval, 3 * 0.1875. Dots on the border count, so a rectangle
// of 2 * S by S holds three columns and two rows.
constexpr float S = 0.5625f; // three steps

class FormBlockTest : public FormFixture
{
};
} // namespace

TEST_F(FormBlockTest, NoDotsWithoutAnOutline)
{
    FormBlock block(3.0f);
    EXPECT_EQ(0, block.GetDotCount());
    // With no dot to offer, the result has a z of 100, which sets it apart from the dots, all of
    // which lie at z 0.
    ExpectNear({0, 0, 100}, block.GetNearestDotPosition({0, 0, 0}, 2));
}

TEST_F(FormBlockTest, FillOrderForEveryCornerAndAlignment)
{
    // Three columns by two rows; the positions in fill order.
    const struct
    {
        // A fill runs along strips, which are columns or rows by alignment, and begins at the
        // starting corner. With alternate on, every second strip runs backwards: column 0 goes up
        // to (0, S), column 1 starts at (S, S) and comes down, and column 2 goes up again from (2
        // * S, 0). With it off, each strip starts from the same side.
        const char* what;
        int alignment, horizontal, vertical;
        bool alternate;
        std::vector<VECTOR2> order;
    } cases[] = {
        {"columns from bottom left, zig-zag", FormBlock::kVertical, FormBlock::kLeft, FormBlock::kBottom, true,
         {{0, 0}, {0, S}, {S, S}, {S, 0}, {2 * S, 0}, {2 * S, S}}},
        {"columns from bottom left, straight", FormBlock::kVertical, FormBlock::kLeft, FormBlock::kBottom, false,
         {{0, 0}, {0, S}, {S, 0}, {S, S}, {2 * S, 0}, {2 * S, S}}},
        {"columns from top right", FormBlock::kVertical, FormBlock::kRight, FormBlock::kTop, true,
         {{2 * S, S}, {2 * S, 0}, {S, 0}, {S, S}, {0, S}, {0, 0}}},
        {"columns from bottom right", FormBlock::kVertical, FormBlock::kRight, FormBlock::kBottom, false,
         {{2 * S, 0}, {2 * S, S}, {S, 0}, {S, S}, {0, 0}, {0, S}}},
        {"rows from bottom left, zig-zag", FormBlock::kHorizontal, FormBlock::kLeft, FormBlock::kBottom, true,
         {{0, 0}, {S, 0}, {2 * S, 0}, {2 * S, S}, {S, S}, {0, S}}},
        {"rows from top left", FormBlock::kHorizontal, FormBlock::kLeft, FormBlock::kTop, false,
         {{0, S}, {S, S}, {2 * S, S}, {0, 0}, {S, 0}, {2 * S, 0}}},
        {"rows from top right, zig-zag", FormBlock::kHorizontal, FormBlock::kRight, FormBlock::kTop, true,
         {{2 * S, S}, {S, S}, {0, S}, {0, 0}, {S, 0}, {2 * S, 0}}},
    };
    for (const auto& c : cases)
    {
        auto block = MakeBlock(2 * S, S);
        block->SetAlignment(c.alignment);
        block->SetStartingCorner(c.horizontal, c.vertical);
        block->SetAlternate(c.alternate);
        // The dots are laid out anew here, after all three fill settings are in place.
        block->FindDots();
        const auto positions = Positions(*block);
        // Stops the test on a wrong count, since the loop below indexes both lists together.
        ASSERT_EQ(c.order.size(), positions.size()) << c.what;
        for (std::size_t i = 0; i < positions.size(); ++i)
            ExpectNear(VECTOR3(c.order[i]), positions[i], 1e-3f);
        EXPECT_EQ(static_cast<int>(positions.size()), block->GetNumDots()) << c.what;
    }
}

TEST_F(FormBlockTest, WindowShiftsEverySecondStripByHalfAStep)
{
    auto block = MakeBlock(2 * S, 2 * S);
    block->SetWindow(true);
    // Without zig-zag each column starts at the bottom, so the indices below are easy to follow.
    // The outer columns hold three dots each. The middle one holds two, at S / 2 and 3 * S / 2, as
    // the next would pass the top at 2 * S. That makes 3 + 2 + 3 = 8, with the middle column at
    // indices 3 and 4.
    block->SetAlternate(false);
    block->FindDots();
    // Columns at x 0 and 2S start at y 0; the middle column at S/2.
    const auto positions = Positions(*block);
    ASSERT_EQ(8u, positions.size());
    ExpectNear({0, 0, 0}, positions[0], 1e-3f);
    ExpectNear({S, S / 2, 0}, positions[3], 1e-3f);
    ExpectNear({S, 3 * S / 2, 0}, positions[4], 1e-3f);
    ExpectNear({2 * S, 0, 0}, positions[5], 1e-3f);
}

TEST_F(FormBlockTest, RotatedBlockFillsInItsOwnFrame)
{
    auto block = MakeBlock(2 * S, S);
    // Sets the widgets up on the block's present shape before it is turned.
    block->UpdateWidgets(true);
    const auto before = Positions(*block);
    block->RotateByAngle(90.0);
    block->FindDots();
    const auto after = Positions(*block);
    // The count alone proves little. Turned a quarter, the block is S wide and 2 * S high, so a
    // fill along the page axes would also find six dots, but in another order. Comparing index by
    // index shows that the strips turn with the block.
    ASSERT_EQ(before.size(), after.size());
    // Every dot turned a quarter about the block's centre (S, S/2).
    for (std::size_t i = 0; i < before.size(); ++i)
    {
        const VECTOR2 turned = Vector2Rotate(VECTOR2(before[i]) - VECTOR2(S, S / 2), 90.0f) + VECTOR2(S, S / 2);
        ExpectNear(VECTOR3(turned), after[i], 1e-3f);
    }
}

TEST_F(FormBlockTest, FlipTwiceRestoresCornerFlagsAndDots)
{
    for (int axis = 0; axis < 2; ++axis)
    {
        // Placed away from the origin so that a flip about the origin cannot be mistaken for one
        // about the block's own middle.
        auto block = MakeBlock(2 * S, S, {1, 1});
        const auto before = Positions(*block);
        block->FlipOnAxis(axis, nullptr);
        EXPECT_TRUE(block->IsFlipped(axis));
        // The flip swaps the starting side on its own axis. A block starts out filling from the
        // left and the bottom, so left becomes right for axis 0 and bottom becomes top for axis 1.
        EXPECT_NE(axis == 0 ? FormBlock::kLeft : FormBlock::kBottom, block->GetStartingCorner(axis));
        // A flipped block fills from the mirrored corner.
        block->FindDots();
        // The block spans 1 to 1 + 2 * S in x and 1 to 1 + S in y. Dot 0 starts at (1, 1) and
        // moves to the far side along the flipped axis while the other coordinate stays.
        ExpectNear(VECTOR3(axis == 0 ? 1 + 2 * S : 1, axis == 0 ? 1 : 1 + S, 0), Positions(*block)[0], 1e-3f);
        block->FlipOnAxis(axis, nullptr);
        EXPECT_FALSE(block->IsFlipped(axis));
        EXPECT_EQ(axis == 0 ? FormBlock::kLeft : FormBlock::kBottom, block->GetStartingCorner(axis));
        block->FindDots();
        const auto after = Positions(*block);
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t i = 0; i < before.size(); ++i)
            ExpectNear(before[i], after[i], 1e-3f);
    }
}

TEST_F(FormBlockTest, DuplicateOfAFlippedBlockFillsTheSame)
{
    auto block = MakeBlock(2 * S, S);
    block->FlipOnAxis(0, nullptr);
    block->FindDots();
    FormPtr copy = block->Duplicate();
    auto* copied = dynamic_cast<FormBlock*>(copy.get());
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->IsFlipped(0));
    // The copy is read without a call to FindDots on it, so its dots must already match those of
    // the source.
    const auto a = Positions(*block), b = Positions(*copy);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        ExpectNear(a[i], b[i], 1e-4f);
}

TEST_F(FormBlockTest, ExpandStretchesTheIntervalsAndKeepsTheDots)
{
    auto block = MakeBlock(2 * S, S);
    const int dots = block->GetDotCount();
    block->UpdateWidgets(true);
    // The dragged corner goes from (2 * S, S) to (4 * S, 2 * S) while the block's other end stays
    // at the origin. Both sides double, so both intervals go from 3 to 6 and the six dots remain.
    block->Expand({4 * S, 2 * S, 0}, WidgetExpand::kNameMax);
    block->FindDots();
    EXPECT_NEAR(6.0f, block->GetInterval(0), 1e-3f);
    EXPECT_NEAR(6.0f, block->GetInterval(1), 1e-3f);
    EXPECT_EQ(dots, block->GetDotCount());

    // Squashed flat, an interval never reaches 0.
    block->UpdateWidgets(true);
    // The height shrinks to 0, which would scale the vertical interval to 0 as well. The lower
    // bound applies instead.
    block->Expand({4 * S, 0, 0}, WidgetExpand::kNameMax);
    EXPECT_FLOAT_EQ(FormBlock::kMinInterval, block->GetInterval(1));
}

TEST_F(FormBlockTest, TinyIntervalsAreBoundedAndDoNotHang)
{
    // The sides are 160 steps long, so the smallest interval asks for a great many dots. The cap
    // of 65535 keeps their number within bounds.
    auto block = MakeBlock(30, 30);
    const auto start = std::chrono::steady_clock::now();
    block->SetIntervals(0, -5);
    EXPECT_FLOAT_EQ(FormBlock::kMinInterval, block->GetInterval(0));
    EXPECT_FLOAT_EQ(FormBlock::kMinInterval, block->GetInterval(1));
    EXPECT_LE(block->GetDotCount(), 65535);
    // A wide limit, meant to catch a fill that runs away and not to measure speed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST_F(FormBlockTest, DraggingNodeZeroKeepsTheOutlineClosed)
{
    auto block = MakeBlock(2 * S, S);
    // The last name is the node's index, and the count passed to DragHandle is the length of this
    // array.
    const unsigned int node0[] = {201, 0, 0, 0};
    block->DragHandle(-1, -1, 4, node0);
    auto path = block->GetBezier();
    ExpectNear({-1, -1, 0}, *path->GetNodePoint(0));
    ExpectNear({-1, -1, 0}, *path->GetNodePoint(path->GetNumNodes() - 1));

    // The same corner taken by its other node: the closure has to hold in both directions.
    const unsigned int lastNode[] = {201, 0, 0, 4};
    block->DragHandle(-2, 0, 4, lastNode);
    ExpectNear({-2, 0, 0}, *path->GetNodePoint(0));
}

TEST_F(FormBlockTest, InsertIntoAFullBlockReleasesWhatFallsOffTheEnd)
{
    auto block = MakeBlock(2 * S, S);
    Occupy(*block, {"1", "2", "3", "4", "5", "6"});
    // Both dots of the span are occupied, so the group is inserted between them and does not
    // replace anyone.
    block->SetDropSpan(0, 1);
    block->InsertGroup(Group({"7", "8"}));
    // Two dots inserted after dot 0, then the fill cuts the block back to six.
    EXPECT_EQ((std::vector<wxString>{"1", "7", "8", "2", "3", "4"}), Names(*block));
    // Performers 5 and 6 had the last two dots. Losing a dot must also clear the form name kept
    // for them in the ensemble, or they would still count as members of this form.
    EXPECT_EQ("", ensemble->GetFormName("5", 1, 0));
    EXPECT_EQ("", ensemble->GetFormName("6", 1, 0));
    EXPECT_TRUE(block->IsNumDotsLocked());
}

TEST_F(FormBlockTest, LabelsShareOneDirection)
{
    auto block = MakeBlock(2 * S, S);
    Occupy(*block, {"1", "2"});
    block->SetPerformerLabels(true);
    EXPECT_FLOAT_EQ(25.0f, ensemble->performers["2"].labelLength);
    // The block's labels point along the x axis turned by 35 degrees, while a curve takes their
    // direction from its path.
    ExpectNear(VECTOR3(Vector2Rotate({1, 0}, 35.0f)), VECTOR3(ensemble->performers["2"].labelDirection));
}

TEST_F(FormBlockTest, JsonWithoutOutlineHasNoDots)
{
    const auto document = testsupport::ParseJson(R"({"type": "block", "dots": []})");
    // The type entry selects the kind of form. A missing outline must still yield a form, just one
    // without dots, and not a failed import.
    FormPtr form = Form::ImportThisFormRapid(document);
    ASSERT_TRUE(form);
    EXPECT_EQ(0, form->GetDotCount());
}
