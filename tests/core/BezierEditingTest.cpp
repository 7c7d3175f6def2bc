// Editing a curve path: adding, splitting, removing and moving nodes, handle
// drags and clicks, segment types, mirroring, nearest points and crossings.
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include "core/Bezier.h"
#include "core/BezierTestSupport.h"
#include "support/LogCapture.h"

#include <wx/kbdstate.h>
#include <wx/log.h>

#include <cmath>

namespace
{
using testsupport::ExpectNear;

using beziertest::Polyline;

// Distance from p to the nearest sample of any segment of the path.
float DistanceToPath(const Bezier& path, const VECTOR3& p)
{
    // A path with fewer than two nodes has no segment, so this start value comes back unchanged
    // and fails any upper bound a test puts on it.
    float best = 1e30f;
    // A path has one segment fewer than it has nodes. The distance is taken to samples, not to the
    // chords between them, so a point lying exactly on the path can still measure up to half a
    // sample gap.
    for (int s = 0; s + 1 < path.GetNumNodes(); ++s)
        for (const VECTOR3& sample : path.GetSegment(s)->GetPoints())
            best = std::min(best, Vector3Length(sample - p));
    return best;
}

using ErrorCount = testsupport::LogCapture;
} // namespace

TEST(BezierEditing, AddNodeBuildsAPathFromNothing)
{
    Bezier path(false);
    // Index -1 appends at the end.
    path.AddNode({1, 1, 0}, -1);
    EXPECT_EQ(1, path.GetNumNodes());
    // A lone node has no segment yet, and asking for one gives null.
    EXPECT_EQ(nullptr, path.GetSegment(0));
    path.AddNode({4, 5, 0}, -1);
    ASSERT_EQ(2, path.GetNumNodes());
    EXPECT_EQ(BEZIER_PART_LINE, path.GetSegmentType(0));
    // From (1,1) to (4,5) is 3 across and 4 down, so the line is 5 long.
    EXPECT_FLOAT_EQ(5.0f, path.GetLength());

    // After node 0: the old segment now leaves the new node.
    path.SetSegmentTypeAfter(BEZIER_PART_CURVE, 0);
    // The index names the node to insert after, so the new node becomes node 1. The segment
    // leading to it is a fresh line, and the curve shifts from index 0 to 1.
    path.AddNode({1, 5, 0}, 0);
    ASSERT_EQ(3, path.GetNumNodes());
    EXPECT_EQ(VECTOR3(1, 5, 0), *path.GetNodePoint(1));
    EXPECT_EQ(BEZIER_PART_LINE, path.GetSegmentType(0));
    EXPECT_EQ(BEZIER_PART_CURVE, path.GetSegmentType(1));
}

TEST(BezierEditing, AddNodeTakesAPointOfThePathItself)
{
    // A lasso closes by adding its own first node again, as the path grows.
    Bezier path(false);
    path.AddNode({1, 2, 0}, -1);
    path.AddNode({4, 6, 0}, -1);
    for (int n = 3; n <= 12; ++n)
    {
        // The argument is read from the path that is about to grow. Its value must survive any
        // move of the stored nodes, and the repeated passes give the storage several chances to
        // move.
        path.AddNode(*path.GetNodePoint(0), -1);
        ASSERT_EQ(n, path.GetNumNodes());
        EXPECT_EQ(VECTOR3(1, 2, 0), *path.GetNodePoint(n - 1)) << n;
        // This does the same for an insertion in the middle: a copy of node n - 2 goes in at index
        // n - 1, and the removal takes that copy out again. Each pass therefore ends with n nodes,
        // and the next append makes n + 1.
        path.AddNode(*path.GetNodePoint(n - 2), n - 2);
        path.RemoveNode(n - 1);
    }
}

TEST(BezierEditing, AddNodeAtKeepsTheShape)
{
    Bezier path = Polyline({{0, 0, 0}, {4, 0, 0}, {8, 4, 0}, {8, 8, 0}});
    path.SetAllSegmentTypes(BEZIER_PART_CURVE); // with automatic handles
    ASSERT_TRUE(path.GetAutoAdjust());
    // The copy keeps the old curve as the reference, since AddNodeAt changes the path in place.
    const Bezier before = path;

    path.AddNodeAt(0.2f);
    ASSERT_EQ(5, path.GetNumNodes());
    EXPECT_TRUE(path.GetNode(1)->IsSmooth());
    // Old samples needn't coincide with new ones after the split, so the tolerance must cover the
    // gap between neighbouring samples as well as any change of shape.
    for (int s = 0; s < 3; ++s)
        for (const VECTOR3& sample : before.GetSegment(s)->GetPoints())
            ASSERT_LT(DistanceToPath(path, sample), 0.02f);
    // Handles of the other segments stay where they were.
    for (int j = 0; j < 2; ++j)
    {
        // The new node lies in segment 0, so old segments 1 and 2 are now 2 and 3. Comparison is
        // exact: the handles must not be recomputed from the new neighbours.
        EXPECT_EQ(*before.GetSegment(1)->GetControlPoint(j), *path.GetSegment(2)->GetControlPoint(j));
        EXPECT_EQ(*before.GetSegment(2)->GetControlPoint(j), *path.GetSegment(3)->GetControlPoint(j));
    }
    // Automatic handles stay switched on, even though this insertion left the existing ones alone.
    EXPECT_TRUE(path.GetAutoAdjust());

    Bezier line = Polyline({{0, 0, 0}, {4, 0, 0}});
    // A quarter of length 4 is x = 1. Splitting a line leaves a line on the far side too.
    line.AddNodeAt(0.25f);
    EXPECT_EQ(VECTOR3(1, 0, 0), *line.GetNodePoint(1));
    EXPECT_EQ(BEZIER_PART_LINE, line.GetSegmentType(1));
}

TEST(BezierEditing, SplitSegmentHalvesBySegmentLength)
{
    Bezier path = Polyline({{0, 0, 0}, {2, 0, 0}, {2, 6, 0}});
    // Segment 1 runs from (2,0) to (2,6), so its middle is (2,3). Measured on the whole path of
    // length 8, that is fraction (2 + 3) / 8 = 0.625, not 0.5.
    EXPECT_TRUE(path.SplitSegment(1));
    EXPECT_EQ(1, path.GetSelectedSegment());
    ExpectNear({2, 3, 0}, *path.GetNodePoint(2));

    ErrorCount log;
    // The split left four nodes and so segments 0 to 2, which makes 3 the first index out of
    // range. Each refused call logs one error and adds no node.
    EXPECT_FALSE(path.SplitSegment(3));
    EXPECT_FALSE(path.SplitSegment(-1));
    EXPECT_EQ(2, log.Count(wxLOG_Error));
    EXPECT_EQ(4, path.GetNumNodes());
}

TEST(BezierEditing, SplitAtCutsThePathInTwo)
{
    // Inside a segment: both halves share the split point.
    Bezier path = Polyline({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    // The returned path holds the part before the cut, and the object itself keeps the rest. With
    // length 4 + 4 = 8, fraction 0.25 falls 2 along the first line.
    auto first = path.SplitAt(0.25f);
    ASSERT_EQ(2, first->GetNumNodes());
    EXPECT_EQ(VECTOR3(0, 0, 0), *first->GetNodePoint(0));
    ExpectNear({2, 0, 0}, *first->GetNodePoint(1));
    // The returned part has automatic handles off, although the source path never switched them
    // off.
    EXPECT_FALSE(first->GetAutoAdjust());
    ASSERT_EQ(3, path.GetNumNodes());
    ExpectNear({2, 0, 0}, *path.GetNodePoint(0));
    // What remains is 2 of the first line plus the whole second one, 4.
    EXPECT_FLOAT_EQ(6.0f, path.GetLength());

    // At a node: a zero-length segment follows the split node.
    Bezier atNode = Polyline({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    first = atNode.SplitAt(0.5f);
    EXPECT_EQ(2, first->GetNumNodes());
    // Fraction 0.5 is length 4, exactly node 1. The remainder holds the split point, then the old
    // node at the same place, then (4,4), hence three nodes and an empty first segment.
    ASSERT_EQ(3, atNode.GetNumNodes());
    EXPECT_EQ(0.0f, atNode.GetSegmentLength(0));

    // At or past the end: everything moves to the result.
    Bezier whole = Polyline({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    first = whole.SplitAt(1.0f);
    EXPECT_EQ(3, first->GetNumNodes());
    EXPECT_EQ(0, whole.GetNumNodes());
}

TEST(BezierEditing, RemoveNodeTakesOneAdjoiningSegment)
{
    const struct
    {
        int node;
        std::vector<float> xs; // node x after removal
        std::vector<int> types;
    } cases[] = {
        {3, {0, 1, 2}, {BEZIER_PART_LINE, BEZIER_PART_CURVE}},
        {0, {1, 2, 3}, {BEZIER_PART_CURVE, BEZIER_PART_LINE}},
        {1, {0, 2, 3}, {BEZIER_PART_LINE, BEZIER_PART_LINE}},
    };
    for (const auto& c : cases)
    {
        Bezier path = Polyline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
        // The types are now line, curve, line. The curve in the middle shows which segment a
        // removal took.
        path.SetSegmentTypeAfter(BEZIER_PART_CURVE, 1);
        path.SetSelectedSegment(2);
        // Removing node 1 drops the segment that leaves it, the curve, and the lines on both sides
        // remain. The last node has no leaving segment, so the one before it goes instead.
        path.RemoveNode(c.node);
        ASSERT_EQ(3, path.GetNumNodes()) << c.node;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(c.xs[i], path.GetNodePoint(i)->x) << c.node;
        for (int s = 0; s < 2; ++s)
            EXPECT_EQ(c.types[s], path.GetSegmentType(s)) << c.node;
        // Selection started at 2, which no longer exists with three nodes; it must end on a
        // segment that does.
        EXPECT_EQ(1, path.GetSelectedSegment());
    }

    Bezier two = Polyline({{0, 0, 0}, {1, 0, 0}});
    // Two nodes are the minimum here: the call leaves the path as it was.
    two.RemoveNode(0);
    EXPECT_EQ(2, two.GetNumNodes());
    Bezier three = Polyline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    three.RemoveNode(1);
    EXPECT_EQ(0, three.GetSelectedSegment());
}

TEST(BezierEditing, MoveNodeFlattensItAndCarriesItsHandles)
{
    Bezier path = Polyline({{0, 0, 0}, {2, 0, 1}, {4, 0, 0}});
    // With automatic handles on, the control points could be recomputed after the move, which
    // would hide whether they were carried along.
    path.SetAutoAdjust(false);
    path.SetAllSegmentTypes(BEZIER_PART_CURVE);
    // Copied by value, because the returned pointers lead to the points that the move changes.
    const VECTOR3 before = *path.GetSegment(0)->GetControlPoint(1);
    const VECTOR3 after = *path.GetSegment(1)->GetControlPoint(0);
    path.MoveNode(3, 2, 1, true);
    EXPECT_EQ(VECTOR3(3, 2, 0), *path.GetNodePoint(1));
    // Node 1 goes from (2,0,1) to (3,2,0). The z part counts too: flattening the node lowers both
    // its handles by 1.
    const VECTOR3 delta(1, 2, -1);
    EXPECT_EQ(before + delta, *path.GetSegment(0)->GetControlPoint(1));
    EXPECT_EQ(after + delta, *path.GetSegment(1)->GetControlPoint(0));

    ErrorCount log;
    // There is no node 7, so nothing moves and no node is added.
    path.MoveNodeTo({9, 9, 9}, 7, true);
    EXPECT_EQ(3, path.GetNumNodes());
    Bezier empty(false);
    // On an empty path the move builds two nodes, so that index 1 exists and can take the
    // position.
    empty.MoveNode(5, 6, 1, true);
    ASSERT_EQ(2, empty.GetNumNodes());
    EXPECT_EQ(VECTOR3(5, 6, 0), *empty.GetNodePoint(1));
    EXPECT_EQ(2, log.Count(wxLOG_Error));
}

TEST(BezierEditing, HandleDragsAndClicks)
{
    Bezier path = Polyline({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}});
    path.SetAllSegmentTypes(BEZIER_PART_CURVE);

    // Dragging a control point turns automatic handles off for good.
    path.MoveHandle(3, {Bezier::kPickControlPoint, 0, 1}, {3, 2, 0}, true);
    EXPECT_FALSE(path.GetAutoAdjust());
    EXPECT_EQ(VECTOR3(3, 2, 0), *path.GetSegment(0)->GetControlPoint(1));
    // Node 1 at (4,0) is smooth, so the opposite handle is the mirror image: 2 * 4 - 3 = 5 and 0 -
    // 2 = -2.
    EXPECT_EQ(VECTOR3(5, -2, 0), *path.GetSegment(1)->GetControlPoint(0));
    path.MoveHandle(2, {Bezier::kPickNode, 2}, {8, 1, 0}, true);
    EXPECT_EQ(VECTOR3(8, 1, 0), *path.GetNodePoint(2));

    // Ctrl alone makes a corner; any other combination a smooth node.
    const struct
    {
        bool ctrl, shift;
        bool smooth;
    } clicks[] = {{true, false, false}, {true, true, true}, {false, false, true}};
    for (const auto& c : clicks)
    {
        wxKeyboardState keys(c.ctrl, c.shift, false, false);
        // Control point 1 of segment 0 belongs to node 1, the end of that segment, so that node
        // changes. The clicks build on each other: the second has to turn the corner from the
        // first back into a smooth node.
        path.ClickHandle(3, {Bezier::kPickControlPoint, 0, 1}, {}, &keys);
        EXPECT_EQ(c.smooth, path.GetNode(1)->IsSmooth());
    }

    // A segment click selects it; with Alt it first adds a node there.
    wxKeyboardState none;
    path.ClickHandle(2, {Bezier::kPickSegment, 1}, {6, 0, 0}, &none);
    EXPECT_EQ(3, path.GetNumNodes());
    EXPECT_EQ(1, path.GetSelectedSegment());
    // The arguments are control, shift, alt and meta, in that order.
    wxKeyboardState alt(false, false, true, false);
    path.ClickHandle(2, {Bezier::kPickSegment, 0}, {2, 0, 0}, &alt);
    EXPECT_EQ(4, path.GetNumNodes());
    // After the insertion the selection is the first half of the clicked segment, which keeps
    // index 0.
    EXPECT_EQ(0, path.GetSelectedSegment());
}

TEST(BezierEditing, SegmentTypes)
{
    Bezier path = Polyline({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}});
    path.SetAutoAdjust(false);
    EXPECT_TRUE(path.SetSegmentTypeAfter(BEZIER_PART_CURVE, 0));
    // An S: a third of the chord, turned 45 degrees, on either side.
    const float r = 0.99f * std::sqrt(0.5f);
    // The chord is 3, so the handle is 0.99 long and r is about 0.7. The handles land near (0.7,
    // 0.7) and (2.3, -0.7).
    ExpectNear({r, r, 0}, *path.GetSegment(0)->GetControlPoint(0));
    ExpectNear({3 - r, -r, 0}, *path.GetSegment(0)->GetControlPoint(1));
    EXPECT_EQ(150, path.GetSegment(0)->GetNumPoints());

    // The next curve mirrors the previous handle across a smooth node.
    path.SetSelectedSegment(1);
    // Index -1 stands for the selected segment, set to 1 just above.
    EXPECT_TRUE(path.SetSegmentTypeAfter(BEZIER_PART_CURVE, -1));
    // Mirroring (3 - r, -r) across node 1 at (3,0) gives (3 + r, r). The earlier handle itself
    // must stay put.
    ExpectNear({3 + r, r, 0}, *path.GetSegment(1)->GetControlPoint(0));
    ExpectNear({3 - r, -r, 0}, *path.GetSegment(0)->GetControlPoint(1));

    EXPECT_TRUE(path.SetSegmentTypeAfter(BEZIER_PART_LINE, 0));
    // Going back to a line discards the control points, and the length is again that of the
    // straight chord.
    EXPECT_EQ(0, path.GetSegment(0)->GetNumControlPoints());
    EXPECT_FLOAT_EQ(3.0f, path.GetSegmentLength(0));
    // Three nodes give segments 0 and 1 only, and a node is not a valid type for a segment.
    EXPECT_FALSE(path.SetSegmentTypeAfter(BEZIER_PART_CURVE, 2));
    EXPECT_FALSE(path.SetSegmentTypeAfter(BEZIER_PART_NODE, 0));
}

TEST(BezierEditing, MirrorNodesReflectsNodesAndHandles)
{
    Bezier path = Polyline({{0, 0, 0}, {4, 2, 0}});
    path.SetAutoAdjust(false);
    path.SetAllSegmentTypes(BEZIER_PART_CURVE);
    const VECTOR3 handle = *path.GetSegment(0)->GetControlPoint(0);

    path.MirrorNodes(0); // about the centre of the nodes, x = 2
    // Reflection is twice the centre minus the coordinate: 2 * 2 - 0 = 4. Axis 0 changes x and
    // leaves y alone.
    EXPECT_EQ(VECTOR3(4, 0, 0), *path.GetNodePoint(0));
    EXPECT_EQ(VECTOR3(0, 2, 0), *path.GetNodePoint(1));
    ExpectNear({4 - handle.x, handle.y, 0}, *path.GetSegment(0)->GetControlPoint(0));

    const VECTOR3 centre(0, 5, 0);
    path.MirrorNodes(1, &centre);
    // With axis 1 only the centre's y counts: 2 * 5 - 0 = 10 and 2 * 5 - 2 = 8. Its x of 0 has no
    // effect.
    EXPECT_EQ(VECTOR3(4, 10, 0), *path.GetNodePoint(0));
    EXPECT_EQ(VECTOR3(0, 8, 0), *path.GetNodePoint(1));
}

TEST(BezierEditing, PercentOfClosestPoint)
{
    const Bezier path = Polyline({{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    // The lengths are 4, 0 and 4, so x = 1 on the first line is 1/8. The point (4,2) lies at (4 +
    // 2) / 8 = 0.75.
    EXPECT_FLOAT_EQ(0.125f, path.GetPercentOfClosestPoint({1, 0, 0}));
    EXPECT_FLOAT_EQ(0.75f, path.GetPercentOfClosestPoint({4, 2, 0}));
    EXPECT_EQ(0.0f, path.GetPercentOfClosestPoint({-3, 0, 0}));
    // The nearest place is the doubled node at (4,0), where a segment of zero length lies.
    // Dividing by that length would give a value that isn't finite.
    EXPECT_TRUE(std::isfinite(path.GetPercentOfClosestPoint({4.5f, 0, 0})));
}

TEST(BezierEditing, AxisCrossings)
{
    const float e = 0.005f;
    // A closed diamond: a line through a node where the outline passes on
    // crosses once, through a turning node not at all.
    const Bezier diamond = Polyline({{2, 0, 0}, {4, 2, 0}, {2, 4, 0}, {0, 2, 0}, {2, 0, 0}});
    // Two crossings through nodes, then one more: the second is dropped.
    const Bezier nodesFirst = Polyline({{2, 0, 0}, {4, 1, 0}, {2, 2, 0}, {0, 3, 0}, {4, 5, 0}});
    // One crossing, then two through nodes: all three stay.
    const Bezier nodesLast = Polyline({{0, 0, 0}, {4, 2, 0}, {2, 4, 0}, {0, 5, 0}, {2, 6, 0}, {4, 7, 0}});
    const struct
    {
        const Bezier* path;
        int axis;
        float v;
        std::vector<float> expected;
    } cases[] = {
        {&diamond, 0, 2.0f, {0, 4}},  {&diamond, 0, 0.0f, {}},         {&diamond, 0, 4.0f, {}},
        {&diamond, 0, 1.0f, {1, 3}},  {&diamond, 1, 2.0f, {0, 4}},     {&diamond, 2, 2.0f, {}},
        {&nodesFirst, 0, 2.0f, {0, 4}}, {&nodesLast, 0, 2.0f, {1, 4, 6}},
    };
    for (const auto& c : cases)
    {
        // Each result is the other coordinate of a crossing, in ascending order. The diamond meets
        // x = 1 first at y = 3 and then at y = 1, and the list reads 1, 3.
        const std::vector<float> crossings = c.path->FindAxisCrossings(c.axis, c.v, e);
        // The sizes must match before the loop, which indexes the expected list by the number of
        // crossings found.
        ASSERT_EQ(c.expected.size(), crossings.size()) << "axis " << c.axis << " at " << c.v;
        for (std::size_t i = 0; i < crossings.size(); ++i)
            EXPECT_NEAR(c.expected[i], crossings[i], 1e-5f);
    }

    ErrorCount log;
    Bezier single(false);
    single.AddNode({1, 1, 0}, -1);
    float hit = 0;
    int kind = 0;
    // One node makes no segment, so index 0 is already out of range and both calls report an
    // error.
    EXPECT_FALSE(single.IsXOnSegment(0, 1.0f, hit, e, kind));
    EXPECT_FALSE(single.IsYOnSegment(0, 1.0f, hit, e, kind));
    EXPECT_EQ(2, log.Count(wxLOG_Error));
}
