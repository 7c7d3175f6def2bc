// The canvas model: field types, sizes, colours, grid alignment, snapping,
// the position read-out and the fitting of floor images for textures.
#include <gtest/gtest.h>

#include "support/VectorExpect.h"

#include "view/CanvasModel.h"
#include "view/Gui.h"

#include <wx/image.h>

// Sets a canvas model up through its setters and compares what the getters, the snapping and the
// position text then return. Inputs in feet go in through the setters, while sizes, hash distances
// and points are in units of ten feet, with the canvas centre at zero. The fixture's tests each
// start from a fresh default canvas, but the steps inside a test build on one another, so their
// order matters. The last test needs no canvas: it hands blank images to the texture fitting and
// checks the new size and the scale.
struct CanvasModelTest : testing::Test
{
    CanvasModel canvas;
    CanvasModelTest() { canvas.SetDefaults(); }
};

TEST_F(CanvasModelTest, FieldTypesBringTheirSizeAndHashes)
{
    const struct
    {
        int type;
        const char* name;
        // Half extents and hash distance in units of ten feet: 360 ft across is 18 either side of
        // the centre. On the 420 and 421 rows they are whole steps of 0.1875, such as 7.875 = 42
        // steps and 1.875 = 10.
        float hash, halfWidth, halfDepth;
    } cases[] = {
        {417, "collegeFootball", 2.0f, 18.0f, 8.0f},          {418, "highSchoolFootball", 2.666f, 18.0f, 8.0f},
        {420, "perfectCollegeFootball", 1.875f, 18.0f, 7.875f}, {421, "perfectHighSchoolFootball", 2.625f, 18.0f, 7.875f},
        {422, "custom", 2.55f, 19.5f, 9.75f},                 {423, "NFLFootball", 0.925f, 18.0f, 8.0f},
    };
    for (const auto& c : cases)
    {
        // The canvas is shared by the rows, so the spacing is moved off 7.5 ft before each one;
        // otherwise the check for the reset would pass without a reset.
        canvas.SetGridDistanceBetweenMajorLines(10.0f, CanvasModel::kAxisWidth);
        canvas.SetFieldType(c.type, true);
        EXPECT_EQ(canvas.GetFieldTypeName(), c.name) << c.type;
        EXPECT_FLOAT_EQ(canvas.GetHashDistance(), c.hash) << c.type;
        EXPECT_FLOAT_EQ(canvas.GetCanvasSize().x, c.halfWidth) << c.type;
        EXPECT_FLOAT_EQ(canvas.GetCanvasSize().y, c.halfDepth) << c.type;
        // A reset brings the 7.5 ft grid back, except on the 422 field.
        EXPECT_FLOAT_EQ(canvas.GetMajorDistances().first, c.type == 422 ? 10.0f : 7.5f) << c.type;
        // The way back from a name is not one to one: both 419 and 422 go by "custom", and that
        // name reads as 419.
        EXPECT_EQ(CanvasModel::FieldTypeFromName(c.name), c.type == 422 ? 419 : c.type);
    }
    // Names match by case: with a capital C this is no known name, and falls back to custom.
    EXPECT_EQ(CanvasModel::FieldTypeFromName("CollegeFootball"), 419);

    // Custom keeps the size and puts the depth alignment to the front.
    canvas.SetFieldType(417, true);
    // Centre alignment is set first so that the move to the front can be seen. The front offset is
    // half the depth, negative: 160 ft gives -80.
    canvas.SetGridAlignDepthType(CanvasModel::kAlignDepthCenter, true);
    canvas.SetFieldType(419, false);
    EXPECT_FLOAT_EQ(canvas.GetCanvasWidth(), 360.0f);
    EXPECT_FLOAT_EQ(canvas.GetCanvasDepth(), 160.0f);
    EXPECT_EQ(canvas.GetGridAlignDepthType(), CanvasModel::kAlignFront);
    EXPECT_FLOAT_EQ(canvas.GetGridAlignDepthOffset(), -80.0f);

    // An unknown type is kept, and nothing else changes.
    canvas.SetFieldType(999, true);
    EXPECT_EQ(canvas.GetFieldType(), 999);
    EXPECT_EQ(canvas.GetFieldTypeName(), "custom");
    EXPECT_FLOAT_EQ(canvas.GetCanvasWidth(), 360.0f);
}

TEST_F(CanvasModelTest, SizesAndGridValuesOutsideTheirRangeAreRefused)
{
    // A refused width does not hold up the depth in the same call: 100 ft is taken and reads back
    // as 5.0, half of it in tens of feet. Later calls pass -1 to leave one side as it is.
    canvas.SetCanvasSize(-1.0f, 100.0f);
    EXPECT_FLOAT_EQ(canvas.GetCanvasSize().x, 18.0f);
    EXPECT_FLOAT_EQ(canvas.GetCanvasSize().y, 5.0f);
    // Zero, negative, too large and not-a-number values each leave the earlier value standing,
    // rather than being clamped to a limit.
    for (const float bad : {0.0f, -20.0f, 1.0e9f, std::nanf("")})
    {
        canvas.SetCanvasSize(bad, bad);
        canvas.SetGridDistanceBetweenMajorLines(bad, CanvasModel::kAxisWidth);
        EXPECT_FLOAT_EQ(canvas.GetCanvasWidth(), 360.0f) << bad;
        EXPECT_FLOAT_EQ(canvas.GetMajorDistances().first, 7.5f) << bad;
    }
    canvas.SerGridDivisionsBetweenMajorLines(-1, CanvasModel::kAxisDepth);
    canvas.SerGridDivisionsBetweenMajorLines(1000000, CanvasModel::kAxisDepth);
    EXPECT_EQ(canvas.GetMinorDivisionsDepth(), 4);
    // Axis ids other than 16 and 17 change nothing.
    canvas.SetGridDistanceBetweenMajorLines(10.0f, 0);
    EXPECT_FLOAT_EQ(canvas.GetMajorDistances().first, 7.5f);
    // The full extent over the count, however fine; no count is one.
    const struct
    {
        float width;
        int count;
        float distance;
    } divisions[] = {{360.0f, 36, 10.0f}, {60.0f, 100, 0.6f}, {0.5f, 2, 0.25f}, {60.0f, 0, 60.0f}};
    for (const auto& row : divisions)
    {
        // The width has to be set before the count, because the distance is worked out from the
        // current width: 60 ft over 100 gives 0.6 ft.
        canvas.SetCanvasSize(row.width, -1.0f);
        canvas.SetGridDistanceBetweenMajorLinesByDivisions(row.count, CanvasModel::kAxisWidth);
        EXPECT_FLOAT_EQ(canvas.GetMajorDistances().first, row.distance) << row.width << " / " << row.count;
    }
    canvas.SetCanvasSize(360.0f, -1.0f);
    canvas.SetGridDistanceBetweenMajorLinesByDivisions(36, CanvasModel::kAxisWidth);
    // Under a foot is a distance like any other.
    canvas.SetGridDistanceBetweenMajorLines(0.5f, CanvasModel::kAxisDepth);
    EXPECT_FLOAT_EQ(canvas.GetMajorDistances().second, 0.5f);
    canvas.SetGridDistanceBetweenMajorLines(10.0f, CanvasModel::kAxisDepth);
    canvas.SerGridDivisionsBetweenMajorLines(0, CanvasModel::kAxisDepth);
    // Index 1 is the depth here, whereas side 1 of the grid numbering is the width. Both axes have
    // 10 ft between major lines by now, but the width still has 4 divisions and would give 2.5;
    // with no divisions the minor distance is the whole 10 ft.
    EXPECT_FLOAT_EQ(canvas.GetGridMinorDistance(1), 10.0f);
}

TEST_F(CanvasModelTest, ColoursById)
{
    // The alpha of 0 is dropped for a yard line, which reads back opaque; the print colour further
    // down keeps its alpha of 4.
    canvas.SetColour(CanvasModel::kColourYardLine, wxColour(10, 20, 30, 0));
    EXPECT_EQ(canvas.GetColour(CanvasModel::kColourYardLine), wxColour(10, 20, 30, 255));
    EXPECT_EQ(canvas.GetColour(CanvasModel::kColourMajorGrid), wxColour(14, 73, 10, 255));
    canvas.SetColour(CanvasModel::kColourAllLines, wxColour(255, 0, 0));
    for (int id : {401, 402, 403, 404})
        EXPECT_EQ(canvas.GetColour(id), wxColour(255, 0, 0)) << id;
    EXPECT_EQ(canvas.GetColour(405), wxColour(0, 0, 0)); // set only
    canvas.SetColour(CanvasModel::kColourPrint2, wxColour(1, 2, 3, 4));
    EXPECT_EQ(canvas.GetColour(CanvasModel::kColourPrint2), wxColour(1, 2, 3, 4));
    EXPECT_EQ(canvas.GetColour(CanvasModel::kColourPrintNumbers), wxColour(140, 140, 140, 255));
    // Ids without a colour answer in two ways: 399 gives a valid black, 420 an invalid wxColour,
    // so a caller has to test IsOk.
    EXPECT_EQ(canvas.GetColour(399), wxColour(0, 0, 0));
    EXPECT_FALSE(canvas.GetColour(420).IsOk());
    // Canvas and print colours have a reset each, and the changed print colour is checked after
    // its own.
    canvas.ResetColours();
    EXPECT_EQ(canvas.GetColour(CanvasModel::kColourYardLine), wxColour(255, 255, 255));
    canvas.ResetPrintColours();
    EXPECT_EQ(canvas.GetColour(CanvasModel::kColourPrint2), wxColour(140, 140, 140));
}

TEST_F(CanvasModelTest, GridOriginFollowsTheAlignment)
{
    // A named alignment is worked out again when the size changes: the right edge of 300 ft is at
    // 150. An offset given as a number turns the type to custom, and so stays at 25 when the width
    // shrinks to 200.
    canvas.SetGridAlignWidthType(CanvasModel::kAlignRight, true);
    canvas.SetCanvasSize(300.0f, -1.0f);
    EXPECT_FLOAT_EQ(canvas.GetGridAlignWidthOffset(), 150.0f);
    canvas.SetGridAlignWidthOffset(25.0f, true);
    EXPECT_EQ(canvas.GetGridAlignWidthType(), CanvasModel::kAlignWidthCustom);
    canvas.SetCanvasSize(200.0f, -1.0f);
    EXPECT_FLOAT_EQ(canvas.GetGridAlignWidthOffset(), 25.0f);
    canvas.SetGridAlignDepthType(CanvasModel::kAlignBackHash, true);
    // The back hash lies 2.0 units behind the centre, which is 20 ft.
    EXPECT_FLOAT_EQ(canvas.GetGridAlignDepthOffset(), 20.0f);

    // A custom canvas has no hash to align to.
    canvas.SetFieldType(CanvasModel::kFieldCustom, false);
    canvas.SetGridAlignDepthType(CanvasModel::kAlignBackHash, true);
    EXPECT_EQ(canvas.GetGridAlignDepthType(), CanvasModel::kAlignFront);
    EXPECT_FLOAT_EQ(canvas.GetGridAlignDepthOffset(), -80.0f);
}

TEST_F(CanvasModelTest, SnappingToWholeHalfAndQuarterSteps)
{
    // A whole step is 7.5 ft / 4 = 0.1875. Type 413 rounds to whole steps: 0.29 is 1.55 steps and
    // goes to 2, or 0.375. Exactly one and a half steps, 0.28125, goes towards the origin on
    // either side. Type 414 rounds to halves of 0.09375 and 415 to quarters of 0.046875.
    const struct
    {
        int type;
        float in, out;
    } cases[] = {
        {413, 0.29f, 0.375f},        {413, 0.28f, 0.1875f},      {413, -0.28125f, -0.1875f},
        {413, 0.28125f, 0.1875f},    {414, 0.29f, 0.28125f},     {415, 0.03f, 0.046875f},
    };
    // With the depth origin at the centre like the width's, one expected value serves both x and
    // y.
    canvas.SetGridAlignDepthType(CanvasModel::kAlignDepthCenter, false);
    for (const auto& c : cases)
    {
        canvas.SetSnapType(c.type);
        const VECTOR3 snapped = canvas.SnapToGrid(VECTOR3(c.in, c.in, 3.0f));
        EXPECT_FLOAT_EQ(snapped.x, c.out) << c.type << " " << c.in;
        EXPECT_FLOAT_EQ(snapped.y, c.out) << c.type << " " << c.in;
        // Snapping flattens the height to 0; with snapping off, the point keeps its z.
        EXPECT_EQ(snapped.z, 0.0f);
    }
    // Snapping counts from the grid origin.
    canvas.SetGridAlignDepthType(CanvasModel::kAlignFront, false);
    canvas.SetSnapType(413);
    // From the front sideline at -8.0, 0.1 is 8.1 away, or 43.2 steps; 43 steps make 8.0625, which
    // lands on 0.0625 and not on a multiple of 0.1875 from the centre.
    EXPECT_FLOAT_EQ(canvas.SnapToGrid(VECTOR3(0.0f, 0.1f, 0.0f)).y, 0.0625f);
    // No divisions: the origin's coordinate.
    canvas.SerGridDivisionsBetweenMajorLines(0, CanvasModel::kAxisWidth);
    EXPECT_FLOAT_EQ(canvas.SnapToGrid(VECTOR3(0.7f, 0.0f, 0.0f)).x, 0.0f);
    // Off: the point as it is.
    canvas.SetSnapType(416);
    EXPECT_EQ(canvas.SnapToGrid(VECTOR3(0.7f, 0.3f, 2.0f)), VECTOR3(0.7f, 0.3f, 2.0f));
    // An unknown snap type is ignored, unlike an unknown field type, which is stored.
    canvas.SetSnapType(999);
    EXPECT_EQ(canvas.GetSnapType(), 416);
    canvas.SetSnapType(413);
    canvas.SetSnapToGrid(false);
    EXPECT_EQ(canvas.SnapToGrid(VECTOR3(0.7f, 0.3f, 2.0f)), VECTOR3(0.7f, 0.3f, 2.0f));
}

TEST_F(CanvasModelTest, PositionTextOfAFootballField)
{
    // Yard lines are 1.5 units apart and steps 0.1875, rounded to quarters. At x 2.0 the 45 at 1.5
    // is nearest: 0.5 / 0.1875 = 2.67, shown as 2.75. At y 0 both hashes are equally far, and the
    // back one is named.
    const struct
    {
        VECTOR3 point;
        const char* width;
        const char* depth;
    } cases[] = {
        {VECTOR3(0.0f, 0.0f, 0.0f), "On 50 ", "10.75 In Front Back Hash"},
        {VECTOR3(2.0f, 0.0f, 0.0f), "2.75 Outside 45 Stage Left", "10.75 In Front Back Hash"},
        {VECTOR3(-2.4f, 0.0f, 0.0f), "3.25 Inside 40 Stage Right", "10.75 In Front Back Hash"},
        // Beyond the goal line: steps outside it, never a yard line below 0.
        {VECTOR3(16.5f, 0.0f, 0.0f), "8.00 Outside 0 Stage Left", "10.75 In Front Back Hash"},
        {VECTOR3(-15.9f, 0.0f, 0.0f), "4.75 Outside 0 Stage Right", "10.75 In Front Back Hash"},
        {VECTOR3(-18.0f, 8.75f, 0.0f), "16.00 Outside 0 Stage Right", "4.00 Behind Back Sideline"},
        {VECTOR3(0.0f, -8.0f, 0.0f), "On 50 ", "On Front Sideline"},
        {VECTOR3(0.0f, -2.5f, 0.0f), "On 50 ", "2.75 In Front Front Hash"},
        {VECTOR3(0.0f, 7.0f, 0.0f), "On 50 ", "5.25 In Front Back Sideline"},
    };
    for (const auto& c : cases)
    {
        // The depth text is appended to the caller's string, so a string used again must be
        // cleared first.
        wxString depth = "> ";
        EXPECT_EQ(canvas.GetFieldPositionText(c.point, depth, false), c.width) << c.point.x << "," << c.point.y;
        EXPECT_EQ(depth, wxString("> ") + c.depth) << c.point.x << "," << c.point.y;
    }
    wxString depth;
    EXPECT_EQ(canvas.GetFieldPositionText(VECTOR3(), depth, true), "On 50 ");
    EXPECT_EQ(depth, "10.75 F BH");

    // A custom canvas reads its grid's own labels.
    canvas.SetFieldType(CanvasModel::kFieldCustom, false);
    depth.clear();
    // 'C' is the second line from the centre, at 1.5; 0.3 short of it is 1.6 steps, shown as 1.50.
    // In depth, 1.0 is 9.0 from the front, twelve lines of 0.75.
    EXPECT_EQ(canvas.GetFieldPositionText(VECTOR3(1.2f, 1.0f, 0.0f), depth, false), "1.50 Inside 'C' Stage Left");
    EXPECT_EQ(depth, "On '12' ");
}

TEST(SizeImageForGL, PadsToPowersOfTwo)
{
    // The scale is the share of the fitted image that the picture covers: 300 / 512 = 0.5859375. A
    // side of 1 still grows to 2. The 4000 x 1000 picture becomes 2048 square with a scale of 1 on
    // both sides.
    const struct
    {
        int width, height;
        int fittedWidth, fittedHeight;
        float scaleX, scaleY;
    } cases[] = {
        {300, 200, 512, 256, 0.5859375f, 0.78125f}, {256, 256, 256, 256, 1.0f, 1.0f},
        {300, 300, 512, 512, 0.5859375f, 0.5859375f}, {4000, 1000, 2048, 2048, 1.0f, 1.0f},
        {1, 3, 2, 4, 0.5f, 0.75f},
    };
    for (const auto& c : cases)
    {
        wxImage image(c.width, c.height);
        image.SetRGB(0, 0, 200, 10, 20);
        VECTOR2 scale;
        Gui::SizeImageForGL(image, scale);
        EXPECT_EQ(image.GetWidth(), c.fittedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(image.GetHeight(), c.fittedHeight) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(scale.x, c.scaleX);
        EXPECT_FLOAT_EQ(scale.y, c.scaleY);
        // The oversized picture comes back narrower than it went in, so its corner pixel is not
        // compared.
        if (c.width < 2048)
            EXPECT_EQ(image.GetRed(0, 0), 200) << "the picture keeps its top-left corner";
    }
}
