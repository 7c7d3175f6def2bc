// The grid lines of one canvas axis, their labels and the readable position
// of a coordinate, on the default canvas (360 x 160 ft, 7.5 ft in 4 steps).
#include <gtest/gtest.h>

#include "view/CanvasModel.h"

#include <cmath>

struct GridIterators : testing::Test
{
    CanvasModel canvas;
    GridIterators()
    {
        canvas.SetDefaults();
        canvas.RecalculateIterators();
    }
    wxString Label(int index, int axis)
    {
        wxString text;
        (axis == 0 ? canvas.GetDepthIterator() : canvas.GetWidthIterator()).GetGridMarker(index, text);
        return text;
    }
    wxString Readable(float position, int axis, bool shortForm = false)
    {
        wxString text;
        (axis == 0 ? canvas.GetDepthIterator() : canvas.GetWidthIterator()).GetHumanReadable(position, text, shortForm);
        return text;
    }
};

TEST_F(GridIterators, DefaultWidthLinesRunOneMajorStepBeyondTheCanvas)
{
    CanvasGridIterator& width = canvas.GetWidthIterator();
    EXPECT_FLOAT_EQ(width.GetBigStep(), 0.75f);
    EXPECT_FLOAT_EQ(width.GetSmallStep(), 0.1875f);
    EXPECT_FLOAT_EQ(width.GetHighest(), 18.75f);
    EXPECT_FLOAT_EQ(width.GetFirst(), -19.5f);
    ASSERT_EQ(width.GetBigLines().size(), 52u);
    EXPECT_FLOAT_EQ(width.GetBigLines().back(), 18.75f);

    // The drawing loops hand out the major lines after the first, and every
    // minor line inside the band.
    std::vector<float> major, minor;
    while (width.HasNextSmall())
        minor.push_back(width.GetNextSmall());
    while (width.HasNext())
        major.push_back(width.GetNext());
    ASSERT_EQ(major.size(), 51u);
    EXPECT_FLOAT_EQ(major.front(), -18.75f);
    EXPECT_FLOAT_EQ(major.back(), 18.75f);
    ASSERT_EQ(minor.size(), 150u);
    EXPECT_FLOAT_EQ(minor.front(), -18.5625f);
    EXPECT_FLOAT_EQ(minor.back(), 18.5625f);

    // Past the end: logged, nothing read out of range.
    EXPECT_FLOAT_EQ(width.GetNext(), 18.75f);
    EXPECT_FLOAT_EQ(width.GetNextSmall(), 0.0f);
    width.Reset();
    EXPECT_FLOAT_EQ(width.GetNextSmall(), -18.5625f);
}

TEST_F(GridIterators, DepthLinesStartFromTheFrontSideline)
{
    CanvasGridIterator& depth = canvas.GetDepthIterator();
    EXPECT_FLOAT_EQ(depth.GetFirst(), -9.5f);
    // Uncentred: label 0 is the front sideline, two lines up the list.
    EXPECT_EQ(depth.GetMarkerOffset(), -2);
    EXPECT_FLOAT_EQ(depth.GetBigLines()[2], -8.0f);
    // Without divisions an axis has no minor lines (and no endless search).
    canvas.SerGridDivisionsBetweenMajorLines(0, CanvasModel::kAxisDepth);
    EXPECT_TRUE(canvas.GetDepthIterator().GetSmallLines().empty());
    EXPECT_FALSE(canvas.GetDepthIterator().HasNextSmall());
}

TEST_F(GridIterators, LettersAndNumbers)
{
    const std::pair<int, const char*> letters[] = {{0, "A"},   {25, "Z"},  {26, "AA"}, {27, "AB"},
                                                   {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {-3, "D"}};
    for (const auto& c : letters)
        EXPECT_EQ(Label(c.first, 1), c.second) << c.first;

    CanvasGridNumberingSide& side = canvas.GetGridNumbering().GetSide(0);
    side.startingValue = 10;
    side.increment = 2;
    side.ascending = false;
    EXPECT_EQ(Label(3, 0), "4");
    EXPECT_EQ(Label(-3, 0), "4");
    side.ascending = true;
    EXPECT_EQ(Label(-3, 0), "16");
}

TEST_F(GridIterators, LabelsOutsideTheCanvasArePruned)
{
    CanvasGridIterator& width = canvas.GetWidthIterator();
    std::vector<wxString> labels;
    while (width.HasNext())
    {
        width.GetNext();
        wxString label;
        width.GetGridMarkerPruned(label);
        labels.push_back(label);
    }
    // -18.75 and 18.75 lie beyond the canvas; 0 is "A", -18 "Y".
    EXPECT_EQ(labels.front(), "");
    EXPECT_EQ(labels[1], "Y");
    EXPECT_EQ(labels[25], "A");
    EXPECT_EQ(labels.back(), "");
}

TEST_F(GridIterators, ReadablePositions)
{
    EXPECT_EQ(Readable(1.2f, 1), "1.50 Inside 'C' Stage Left");
    EXPECT_EQ(Readable(-1.2f, 1), "1.50 Inside 'C' Stage Right");
    EXPECT_EQ(Readable(1.6f, 1), "0.50 Outside 'C' Stage Left");
    EXPECT_EQ(Readable(1.2f, 1, true), "1.50 In 'C' St.L");
    // On a line, or within an eighth of a step of it.
    EXPECT_EQ(Readable(1.0f, 0), "On '12' ");
    EXPECT_EQ(Readable(1.02f, 0), "On '12' ");
    EXPECT_EQ(Readable(1.2f, 0), "1.00 Behind '12' ");
    // Halfway between two lines refers to the lower one.
    EXPECT_EQ(Readable(1.375f, 0), "2.00 Behind '12' ");
}

// However fine the grid, an axis hands out a bounded number of lines, each
// inside the band, and works them out in bounded time: a grid too fine to
// tell apart anywhere is left out, and what can be drawn is drawn whole.
TEST_F(GridIterators, EveryGridGivesABoundedListOfLinesInsideTheBand)
{
    const struct
    {
        const char* what;
        float width, major; // feet
        int divisions;
        float origin; // feet from the centre
        bool drawn;
    } rows[] = {
        {"a 60 ft canvas in 100 divisions", 60.0f, 0.6f, 4, 0.0f, true},
        {"the finest grid a 10000 ft canvas drew before", 10000.0f, 1.0f, 100, 0.0f, true},
        // A thousandth of a foot on 10000 ft: ten million major lines.
        {"a hostile spacing on a huge canvas", 10000.0f, 0.001f, 100, 0.0f, false},
        // A grid origin far off a tiny canvas, its step lost in the origin's
        // float precision: walking from the origin to the canvas would
        // never get there.
        {"a tiny step far from its origin", 0.2f, 0.0002f, 0, -10000.0f, true},
    };
    for (const auto& row : rows)
    {
        canvas.SetDefaults();
        canvas.SetFieldType(CanvasModel::kFieldCustom, false);
        canvas.SetCanvasSize(row.width, -1.0f);
        canvas.SetGridDistanceBetweenMajorLines(row.major, CanvasModel::kAxisWidth);
        canvas.SerGridDivisionsBetweenMajorLines(row.divisions, CanvasModel::kAxisWidth);
        canvas.SetGridAlignWidthOffset(row.origin, false);
        ASSERT_FLOAT_EQ(canvas.GetMajorDistances().first, row.major) << row.what;
        canvas.RecalculateIterators();
        const CanvasGridIterator& width = canvas.GetWidthIterator();
        const std::vector<float>& major = width.GetBigLines();
        const std::vector<float>& minor = width.GetSmallLines();
        EXPECT_LE(major.size(), 20002u) << row.what;
        EXPECT_LE(minor.size(), 1000000u) << row.what;
        EXPECT_EQ(!major.empty(), row.drawn) << row.what;
        if (!row.drawn)
            continue;
        // The lines cover the band, one major step beyond each edge, and
        // stay inside it.
        const float step = row.major / 10.0f;
        EXPECT_NEAR(static_cast<double>(major.size()), 2.0 * width.GetHighest() / step + 1.0, 2.0) << row.what;
        EXPECT_LE(-width.GetHighest() - step, major.front()) << row.what;
        EXPECT_LE(major.back(), width.GetHighest()) << row.what;
        for (const float line : minor)
            ASSERT_LE(std::fabs(line), width.GetHighest()) << row.what;
    }
}
