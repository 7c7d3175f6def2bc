// The transform handles: the expand box keeps points at their share of the
// box, the rotate handle turns them about its centre, snapping to 45
// degrees with Ctrl alone, and no drag ever yields a NaN.
#include <gtest/gtest.h>

#include "core/InputState.h"
#include "core/SingletonRegistry.h"
#include "view/Gui.h"
#include "core/WidgetExpand.h"
#include "core/WidgetRotate.h"

#include "../support/HeldInput.h"
#include "../support/ScopedSeam.h"
#include "../support/VectorExpect.h"

#include <wx/defs.h>

#include <cmath>
#include <vector>

namespace
{
using testsupport::ExpectNear;

// The list points into the caller's vector, so that vector must outlive it and must not grow while
// the list is in use.
std::vector<VECTOR3*> Pointers(std::vector<VECTOR3>& points)
{
    std::vector<VECTOR3*> list;
    for (VECTOR3& p : points)
        list.push_back(&p);
    return list;
}

// SaveState comes after both corners, so the saved box that drags and the scale readout measure
// against equals the box asked for.
WidgetExpand Box(float minX, float minY, float maxX, float maxY)
{
    WidgetExpand box;
    box.SetMin(minX, minY);
    box.SetMax(maxX, maxY);
    box.SaveState();
    return box;
}

// One drag of a handle to `to`, which should carry `point` to `expected`.
struct ExpandCase
{
    const char* what;
    WidgetExpand box;
    int handle;
    VECTOR3 to;
    VECTOR3 point;
    VECTOR3 expected;
};

// A point keeps its fraction of the box on each axis. With the min corner dragged to (-2, 1), x
// runs from -2 to 2 and y from 1 to 2, so the middle point (1, 1) lands on (0, 1.5).
TEST(TransformHandleTest, ExpandKeepsPointsAtTheirShareOfTheBox)
{
    // On an axis with no extent there is no fraction to keep, so the point takes the max of that
    // axis: x becomes 3 for the zero width and y stays 1 for the zero height. Dragging max past
    // min gives negative factors: 1.5 is 0.75 of the old width, and 0.75 of -2 is -1.5.
    const ExpandCase cases[] = {
        {"max corner doubles the box", Box(0, 0, 2, 2), WidgetExpand::kNameMax, {4, 4, 0}, {1, 1, 0}, {2, 2, 0}},
        {"min corner scales about max", Box(0, 0, 2, 2), WidgetExpand::kNameMin, {-2, 1, 0}, {1, 1, 0}, {0, 1.5f, 0}},
        {"906 moves max x and min y", Box(0, 0, 2, 2), WidgetExpand::kNameMaxXMinY, {4, -2, 0}, {1, 1, 0}, {2, 0, 0}},
        {"908 moves min x and max y", Box(0, 0, 2, 2), WidgetExpand::kNameMinXMaxY, {-2, 4, 0}, {1, 1, 0}, {0, 2, 0}},
        {"zero width lands on the max x", Box(1, 0, 1, 2), WidgetExpand::kNameMax, {3, 4, 0}, {1, 1, 0}, {3, 2, 0}},
        {"zero height lands on the max y", Box(0, 1, 2, 1), WidgetExpand::kNameMin, {-2, -1, 0}, {1, 1, 0}, {0, 1, 0}},
        {"unknown handle moves nothing", Box(0, 0, 2, 2), 904, {9, 9, 0}, {1, 1, 0}, {1, 1, 0}},
        {"crossing corners mirrors", Box(0, 0, 2, 2), WidgetExpand::kNameMax, {-2, -2, 0}, {1.5f, 1, 0}, {-1.5f, -1, 0}},
    };
    for (const ExpandCase& c : cases)
    {
        // Drag changes the box, and the cases are const, so each case drags a copy.
        WidgetExpand box = c.box;
        std::vector<VECTOR3> points{c.point};
        const std::vector<VECTOR3*> list = Pointers(points);
        box.Drag(c.to, c.handle, &list);
        SCOPED_TRACE(c.what);
        ExpectNear(c.expected, points[0]);
    }
}

TEST(TransformHandleTest, ExpandFromTheSavedBoxAndItsReadout)
{
    WidgetExpand box = Box(0, 0, 2, 4);
    EXPECT_EQ(box.GetScaleText(), "x: 100.00%  y: 100.00%");
    // Every motion of a drag scales the points of the press from the saved box.
    std::vector<VECTOR3> start{{1, 2, 0}};
    // The box is not saved again between the two motions, so the second still measures from width
    // 2: x is 3 * 1/2 = 1.5. Measured from the 6 wide box of the first motion it would be 0.5.
    for (float x : {6.0f, 3.0f})
    {
        std::vector<VECTOR3> points = start;
        const std::vector<VECTOR3*> list = Pointers(points);
        box.Drag(VECTOR3(x, 1, 0), WidgetExpand::kNameMax, &list, true);
        ExpectNear(VECTOR3(x / 2, 0.5f, 0), points[0]);
    }
    // The last drag left a box 3 by 1 against the saved 2 by 4, hence 150 and 25 percent. The
    // numbers are padded to six characters.
    EXPECT_EQ(box.GetScaleText(), "x: 150.00%  y:  25.00%");
    // A drag without points still resizes the box: 0.1 of 2 and 0.2 of 4 are both 5 percent.
    box.Drag(VECTOR3(0.1f, 0.2f, 0), WidgetExpand::kNameMax, nullptr);
    EXPECT_EQ(box.GetScaleText(), "x:   5.00%  y:   5.00%");
    // A saved width of zero reads as 0 percent instead of dividing by it.
    EXPECT_EQ(Box(0, 0, 0, 2).GetScaleText(), "x:   0.00%  y: 100.00%");

    // Assignment takes the corners only: the saved box of the drag stays.
    box = Box(5, 5, 7, 7);
    EXPECT_FLOAT_EQ(box.GetSavedWidth(), 2.0f);
    EXPECT_FLOAT_EQ(box.GetWidth(), 2.0f);
    // Both boxes are 2 wide, so the height is what tells them apart: the saved 4 stays although
    // the assigned box is 2 high.
    EXPECT_FLOAT_EQ(box.GetSavedHeight(), 4.0f);
}

TEST(TransformHandleTest, InvertedBoxesNormaliseAndTouchingBoxesOverlap)
{
    WidgetExpand box = Box(0, 0, 2, 2);
    // Max goes past min on both axes, leaving the box from (0, 0) to (-1, -3) with a width of -1.
    // Intersects must still treat it as the area between those corners, before Normalize puts them
    // in order.
    box.Drag(VECTOR3(-1, -3, 0), WidgetExpand::kNameMax, nullptr);
    EXPECT_LT(box.GetWidth(), 0.0f);
    EXPECT_TRUE(box.Intersects(Box(-1, -3, -0.5f, -2)));
    box.Normalize();
    ExpectNear(VECTOR3(0, 0, 0), box.GetMax());
    ExpectNear(VECTOR3(-1, -3, 0), box.GetMin());
    // The two boxes share only the edge x = 1, which counts as overlapping; a gap of 0.01 does
    // not.
    EXPECT_TRUE(Box(0, 0, 1, 1).Intersects(Box(1, 0, 2, 1)));
    EXPECT_FALSE(Box(0, 0, 1, 1).Intersects(Box(1.01f, 0, 2, 1)));
    // The z of the offset is dropped, so the corners stay at z 0.
    box.Offset(VECTOR3(1, 1, 5));
    ExpectNear(VECTOR3(1, 1, 0), box.GetMax());
}

// Every case starts at angle 0, so `angle` is both the widget's final angle and the turn that Drag
// returns.
struct RotateCase
{
    const char* what;
    VECTOR3 pointer;
    int modifiers;
    double angle;
};

// Angle 0 points straight down, so the angle is the pointer's direction plus 90: a pointer at 30
// degrees gives 120. With Ctrl alone the direction goes to the nearest multiple of 45, so 30
// becomes 45 and the angle 135. Results are not wrapped into 0 to 360: -170 snaps to -180 and
// gives -90.
TEST(TransformHandleTest, RotateTurnsTowardsThePointerAndSnapsWithCtrlAlone)
{
    const float c30 = std::cos(static_cast<float>(M_PI / 6)), s30 = std::sin(static_cast<float>(M_PI / 6));
    // Just either side of 22.5 degrees, half way between 0 and 45 (a float
    // pointer cannot lie on it exactly).
    const float cAbove = std::cos(22.51f * static_cast<float>(M_PI) / 180.0f);
    const float sAbove = std::sin(22.51f * static_cast<float>(M_PI) / 180.0f);
    const float cBelow = std::cos(22.49f * static_cast<float>(M_PI) / 180.0f);
    const float sBelow = std::sin(22.49f * static_cast<float>(M_PI) / 180.0f);
    const RotateCase cases[] = {
        {"right of the centre", {1, 0, 0}, 0, 90.0},
        {"straight above", {0, 1, 0}, 0, 180.0},
        {"straight below", {0, -1, 0}, 0, 0.0},
        {"left, above", {-1, 0, 0}, 0, 270.0},
        {"30 degrees", {c30, s30, 0}, 0, 120.0},
        {"30 degrees with Ctrl snaps to 45", {c30, s30, 0}, wxMOD_CONTROL, 135.0},
        {"over 22.5 degrees with Ctrl snaps to 45", {cAbove, sAbove, 0}, wxMOD_CONTROL, 135.0},
        {"under 22.5 degrees from 0 with Ctrl snaps to 0", {cBelow, sBelow, 0}, wxMOD_CONTROL, 90.0},
        {"Ctrl with Shift does not snap", {c30, s30, 0}, wxMOD_CONTROL | wxMOD_SHIFT, 120.0},
        {"-170 degrees with Ctrl snaps to -180", {-1, -0.17632698f, 0}, wxMOD_CONTROL, -90.0},
    };
    for (const RotateCase& c : cases)
    {
        WidgetRotate widget(0.0);
        std::vector<VECTOR3> points{{0, -1, 3}};
        const std::vector<VECTOR3*> list = Pointers(points);
        // The held modifiers must be in place before the drag and last until the end of this pass,
        // so no case sees those of another.
        testsupport::ScopedSeam<InputState, testsupport::HeldInput> held(c.modifiers);
        const double delta = widget.Drag(c.pointer, WidgetRotate::kNameHandle, &list);
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(widget.GetAngle(), c.angle, 1e-3);
        EXPECT_NEAR(delta, c.angle, 1e-3);
        // The point below the centre turns with the handle; z goes to 0.
        const double radians = c.angle * M_PI / 180.0;
        // Turning (0, -1) by a gives (sin a, -cos a); at 90 degrees that is (1, 0).
        ExpectNear(VECTOR3(static_cast<float>(std::sin(radians)), static_cast<float>(-std::cos(radians)), 0),
                   points[0], 1e-4f);
    }
}

TEST(TransformHandleTest, RotateAtTheCentreChangesNothingAndCentreDragsMove)
{
    WidgetRotate widget(45.0);
    std::vector<VECTOR3> points{{1, 1, 0}};
    const std::vector<VECTOR3*> list = Pointers(points);
    // A pointer exactly on the centre gives no direction to turn to, so the drag returns 0 and
    // leaves the angle and the points alone.
    EXPECT_EQ(widget.Drag(VECTOR3(0, 0, 0), WidgetRotate::kNameHandle, &list), 0.0);
    EXPECT_EQ(widget.GetAngle(), 45.0);
    EXPECT_FALSE(std::isnan(widget.GetHandlePoint().x) || std::isnan(widget.GetHandlePoint().y));
    ExpectNear(VECTOR3(1, 1, 0), points[0]);

    // The centre carries the points, but with Ctrl alone only the pivot moves.
    EXPECT_EQ(widget.Drag(VECTOR3(2, 0, 0), WidgetRotate::kNameCentre, &list), 0.0);
    // The centre went from (0, 0) to (2, 0), and the point moved by the same step, from (1, 1) to
    // (3, 1).
    ExpectNear(VECTOR3(3, 1, 0), points[0]);
    {
        // The inner scope lets go of Ctrl again after this one drag.
        testsupport::ScopedSeam<InputState, testsupport::HeldInput> ctrl(wxMOD_CONTROL);
        widget.Drag(VECTOR3(5, 5, 0), WidgetRotate::kNameCentre, &list);
    }
    ExpectNear(VECTOR3(3, 1, 0), points[0]);
    EXPECT_EQ(widget.GetCenter(), VECTOR2(5, 5));
    EXPECT_EQ(widget.GetAngle(), 45.0);
}

// Axis 0 flips the x of the centre and axis 1 its y.
struct MirrorCase
{
    const char* what;
    double angle;
    int axis;
    double mirrored;
};

// Axis 0 takes the angle from 360, so 30 becomes 330. Axis 1 takes it from 180 up to and including
// 180, and from 540 above that, so 200 becomes 340 rather than -20.
TEST(TransformHandleTest, MirrorReflectsTheCentreAndTheAngle)
{
    const MirrorCase cases[] = {
        {"x axis", 30.0, 0, 330.0},
        {"y axis, up to 180", 30.0, 1, 150.0},
        {"y axis, 180 itself", 180.0, 1, 0.0},
        {"y axis, above 180", 200.0, 1, 340.0},
    };
    for (const MirrorCase& c : cases)
    {
        WidgetRotate widget(c.angle);
        widget.SetCenter(VECTOR2(1, 2));
        const VECTOR3 pivot(0, 0, 0);
        widget.Mirror(c.axis, &pivot);
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(widget.GetAngle(), c.mirrored);
        EXPECT_EQ(widget.GetCenter(), c.axis == 0 ? VECTOR2(-1, 2) : VECTOR2(1, -2));
    }
}

TEST(TransformHandleTest, HandleLengthFollowsTheCamera)
{
    // The length depends on whether a scene exists, so whatever earlier tests made has to go
    // first.
    SingletonRegistry::ResetAll();
    WidgetRotate widget(90.0);
    // Without a scene the handle stands 0.75 from the centre.
    EXPECT_NEAR(widget.GetHandlePoint().x, 0.75f, 1e-5f);
    // Reset puts the handle exactly one unit below the centre, not at the 0.75 used above.
    widget.Reset();
    EXPECT_EQ(widget.GetHandlePoint(), VECTOR2(0, -1));
    // GetGui brings the scene into being, and from here the handle's length follows the camera's
    // zoom.
    Camera* camera = GetGui()->GetCamera();
    // At 90 degrees the handle lies along positive x, so the x of its point is its whole length.
    widget.SetAngle(90.0);
    const float top = 0.75f * camera->GetOrthoZoom() * 65.0f;
    EXPECT_NEAR(widget.GetHandlePoint().x, top, 1e-5f);
    EXPECT_EQ(widget.GetAngleText(), "Rotate: 90.00");
    SingletonRegistry::ResetAll();
}
} // namespace

// Without points a rotation turns the widget alone; the box's centre has z 0.
TEST(TransformHandleTest, RotatePointsWithNoneTurnsOnlyTheWidget)
{
    WidgetRotate widget(30.0);
    widget.RotatePoints(60.0, nullptr);
    EXPECT_DOUBLE_EQ(widget.GetAngle(), 90.0);
    std::vector<VECTOR3> points{{1, 0, 2}};
    const std::vector<VECTOR3*> list = Pointers(points);
    // The points turn by the amount passed, not to the widget's angle: 90 degrees take (1, 0) to
    // (0, 1), and the z of 2 becomes 0.
    widget.RotatePoints(90.0, &list);
    ExpectNear(VECTOR3(0, 1, 0), points[0]);

    WidgetExpand box;
    box.SetMax(4.0f, 2.0f);
    box.SetMin(VECTOR2(0.0f, -2.0f));
    EXPECT_EQ(box.GetCenter(), VECTOR3(2, 0, 0));
}
