// The count strip of a page's header: which sets it spans, where it begins,
// and the tick, dot and double dot of every shown count, the labels and the
// captions, for the cases a drill writer meets.
#include "print/CountStripLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Mark = CountStripLayout::Mark;

// One character per shown position: t tick, . dot, : double dot, _ empty.
std::string Marks(const CountStripLayout& strip, int from, int to)
{
    std::string text;
    for (int x = from + strip.step; x <= to; x += strip.step)
    {
        char c = '_';
        for (const CountStripLayout::CountMark& mark : strip.marks)
            if (mark.x == x)
                c = mark.kind == Mark::Tick ? 't' : mark.kind == Mark::Dot ? '.' : ':';
        text += c;
    }
    return text;
}

CountStripDrill Drill(std::vector<std::vector<int>> sets, int set, int subset)
{
    CountStripDrill drill;
    drill.sets = std::move(sets);
    drill.set = set;
    drill.subset = subset;
    return drill;
}

// v = 5 gives 20 pixels a count; one pixel a millimetre puts the strip's
// full length at -35.
constexpr double kV = 5.0;
constexpr double kPerMM = 1.0;
} // namespace

TEST(CountStripLayoutTest, ThePreviousAndTheCurrentSetShowEightCountsEach)
{
    // Sets 4, 5 and 6 of 12 counts each; the page is set 5.
    const CountStripLayout strip =
        CountStripLayout::Compute(Drill({{12}, {12}, {12}, {12}, {12}, {12}}, 5, 0), kV, kPerMM);
    EXPECT_EQ(strip.firstSet, 4);
    EXPECT_EQ(strip.lastSet, 6);
    EXPECT_EQ(strip.total, 16);
    EXPECT_EQ(strip.step, 20);
    EXPECT_EQ(strip.startX, -35);
    ASSERT_EQ(strip.setTicks.size(), 3u);
    // Set 4: its last eight counts, led by a dot and a double dot; set 5:
    // five ticks, a dot, a double dot and an empty step.
    EXPECT_EQ(Marks(strip, strip.setTicks[0], strip.setTicks[1]), ".:tttttt");
    EXPECT_EQ(Marks(strip, strip.setTicks[1], strip.setTicks[2]), "ttttt.:_");
    const CountStripLayout::CountMark& doubleDot = strip.marks[1];
    EXPECT_EQ(doubleDot.dotX, strip.marks[0].x);
    // The marker at set 5's tick; both sets captioned with 12 counts; set
    // 6's tick and label end the strip.
    EXPECT_TRUE(strip.hasMarker);
    EXPECT_EQ(strip.markerX, strip.setTicks[1]);
    ASSERT_EQ(strip.captions.size(), 2u);
    for (const CountStripLayout::Caption& caption : strip.captions)
    {
        EXPECT_TRUE(caption.ofSet);
        EXPECT_EQ(caption.counts, 12);
    }
    ASSERT_EQ(strip.labels.size(), 3u);
    EXPECT_EQ(strip.labels[1].set, 5);
    EXPECT_TRUE(strip.labels[1].current);
    EXPECT_DOUBLE_EQ(strip.labels[1].top, kV * -9.5);
    EXPECT_DOUBLE_EQ(strip.labels[2].top, kV * -7.5);
}

TEST(CountStripLayoutTest, ASubsetStartingMidSetShowsEightCountsEachSide)
{
    // Set 3 of 20 counts in subsets of 12 and 8; the page is its subset 1.
    const CountStripLayout strip =
        CountStripLayout::Compute(Drill({{8}, {8}, {12, 8}, {8}}, 3, 1), kV, kPerMM);
    EXPECT_EQ(strip.firstSet, 3);
    EXPECT_EQ(strip.lastSet, 4);
    ASSERT_EQ(strip.subsetTicks.size(), 1u);
    // Before the marker: a dot, a double dot and six ticks; after it all
    // eight counts (20 - 12 is not above 8).
    EXPECT_EQ(Marks(strip, strip.setTicks[0], strip.subsetTicks[0]), ".:tttttt");
    EXPECT_EQ(Marks(strip, strip.subsetTicks[0], strip.setTicks[1]), "tttttttt");
    EXPECT_EQ(strip.markerX, strip.subsetTicks[0]);
    // The subset's label is the current one, raised; each subset of three
    // or more counts gets its caption over what shows of it, the set its own.
    ASSERT_EQ(strip.labels.size(), 3u);
    EXPECT_EQ(strip.labels[1].subset, 1);
    EXPECT_TRUE(strip.labels[1].current);
    ASSERT_EQ(strip.captions.size(), 3u);
    EXPECT_EQ(strip.captions[0].counts, 12);
    EXPECT_EQ(strip.captions[0].end, strip.subsetTicks[0]);
    EXPECT_FALSE(strip.captions[1].ofSet);
    EXPECT_EQ(strip.captions[1].counts, 8);
    EXPECT_EQ(strip.captions[1].start, strip.subsetTicks[0]);
    EXPECT_TRUE(strip.captions[2].ofSet);
    EXPECT_EQ(strip.captions[2].counts, 20);
}

TEST(CountStripLayoutTest, ASingleSetStartsSixteenStepsRightAndAHaltDoesNotPrint)
{
    const CountStripLayout single = CountStripLayout::Compute(Drill({{24}}, 1, 0), kV, kPerMM);
    EXPECT_EQ(single.total, 0);
    EXPECT_EQ(single.startX, -35 + 16 * 20);
    EXPECT_TRUE(single.marks.empty());
    EXPECT_EQ(single.markerX, single.startX);

    CountStripDrill halt = Drill({{8}, {8, 4, 4}}, 2, 2);
    halt.subsetIsHalt = true;
    EXPECT_TRUE(CountStripLayout::Compute(halt, kV, kPerMM).notPrinted);
    // A halt subset at the start of its set prints.
    halt.subset = 0;
    EXPECT_FALSE(CountStripLayout::Compute(halt, kV, kPerMM).notPrinted);
}

TEST(CountStripLayoutTest, TheFirstAndLastSetsOfALongDrillCutTheirFarSide)
{
    // The page at set 1 of 20 counts: its first 16 positions, ending in a
    // dot, a double dot and an empty step before set 2's tick.
    const CountStripLayout first = CountStripLayout::Compute(Drill({{20}, {8}, {8}}, 1, 0), kV, kPerMM);
    EXPECT_EQ(first.lastSet, 2);
    EXPECT_EQ(Marks(first, first.setTicks[0], first.setTicks[1]), "ttttttttttttt.:_");
    // The page at the last set: the set before shows its last 16 counts.
    const CountStripLayout last = CountStripLayout::Compute(Drill({{8}, {20}, {8}}, 3, 0), kV, kPerMM);
    EXPECT_EQ(last.firstSet, 2);
    EXPECT_EQ(Marks(last, last.setTicks[0], last.setTicks[1]), ".:tttttttttttttt");
    // Fewer than 16 counts start further right, one step per missing count.
    const CountStripLayout shortSet = CountStripLayout::Compute(Drill({{6}, {8}}, 1, 0), kV, kPerMM);
    EXPECT_EQ(shortSet.startX, -35 + 10 * 20);
    EXPECT_EQ(Marks(shortSet, shortSet.setTicks[0], shortSet.setTicks[1]), "tttttt");
}
