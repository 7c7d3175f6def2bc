/*
 * Fills a closed outline with rows of dots. The scan turns a copy of the outline back to its
 * unturned frame, walks parallel strips from the starting corner, keeps the points that lie
 * inside, and turns them back onto the field. FindDots wraps that scan, undoing stored flips
 * before it and restoring them after, and makes the dot list match the result. The dot count is
 * therefore an outcome of outline, intervals, alignment and corner, not an input. Code that
 * changes one of these must find the dots again before moving performers, unless it moves the dots
 * itself, as turning and mirroring do.
 */
#include "forms/FormBlock.h"

#include "core/Archives.h"
#include "core/BoundingBox.h"
#include "forms/FormArchive.h"
#include "forms/FormBezier.h"
#include "forms/FormJson.h"
#include "forms/FormServices.h"
#include "forms/BullPen.h"

#include <boost/make_shared.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <rapidjson/document.h>
#include <wx/log.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include "core/SeamSlot.h"

using formspacing::kStepSize;

namespace
{
// Bound on the scan points of one fill, so that a tiny interval on a large
// outline cannot stall the program.
constexpr long long kMaxScanPoints = 4000000;
// A strip's crossing search costs about as much as this many scan points; it
// is counted too, so a tiny step across a thin outline cannot stall either.
constexpr long long kScanPointsPerStrip = 64;

// NaN, infinity, zero, negative and too small values all become the minimum. The scan loops
// advance by these intervals, so a value of zero or less would never bring them to an end.
float BoundedInterval(float value)
{
    return std::isfinite(value) && value > FormBlock::kMinInterval ? value : FormBlock::kMinInterval;
}

// Both the JSON export and the import use these names, so changing one makes corners in existing
// files unreadable.
const char* CornerName(int horizontal, int vertical)
{
    if (horizontal == FormBlock::kLeft && vertical == FormBlock::kBottom)
        return "bottomLeft";
    if (horizontal == FormBlock::kRight && vertical == FormBlock::kBottom)
        return "bottomRight";
    if (horizontal == FormBlock::kLeft && vertical == FormBlock::kTop)
        return "topLeft";
    if (horizontal == FormBlock::kRight && vertical == FormBlock::kTop)
        return "topRight";
    return "";
}

// Turning by the negated angle about the same centre undoes a turn; the scan depends on this.
VECTOR2 Turn(const VECTOR2& p, const VECTOR2& centre, float angle)
{
    return Vector2Rotate(p - centre, angle) + centre;
}
} // namespace

FormBlock::FormBlock(float interval) : Form(kFormBlock), _bezier(new Bezier(false))
{
    _intervals[0] = _intervals[1] = BoundedInterval(interval);
    FindDots();
    SetStartingCorner(kLeft, kBottom);
}

FormBlock::~FormBlock() = default;

const FormLooks& FormBlock::GetLooks() const
{
    static const FormLooks looks(kToolId);
    return looks;
}

void FormBlock::ApplyLook(const FormLook& look)
{
    if (_bezier)
        FormBezier::ApplyLookToPath(*_bezier, look);
}

// Values other than kRight and kTop fall back to left and bottom, so the stored pair names a real
// corner even when it comes from a file. The dots are not found again here.
void FormBlock::SetStartingCorner(int horizontalSide, int verticalSide)
{
    _startingCorner[0] = horizontalSide == kRight ? kRight : kLeft;
    _startingCorner[1] = verticalSide == kTop ? kTop : kBottom;
}

// ---------------------------------------------------------------------------
// Outline

void FormBlock::AddOutlineNode(const VECTOR3& point)
{
    _bezier->AddNode(point, -1);
    UpdateWidgets(true);
}

// The path must be up to date before the fill reads it. Performers are not moved here; InsertGroup
// does so after this call.
void FormBlock::RecalculateOutline()
{
    _bezier->Recalculate();
    FindDots();
    UpdateWidgets(true);
}

void FormBlock::FinishOutline()
{
    UpdateWidgets(true);
    MarkSelected();
    // Set after MarkSelected, so that these values stand whatever look that call applies.
    _bezier->SetStateEditing();
    _bezier->SetColour2(VECTOR4(0, 0, 0, 1));
    _bezier->SetLineWidth(1.0f);
}

void FormBlock::SetIntervals(float x, float y)
{
    _intervals[0] = BoundedInterval(x);
    _intervals[1] = BoundedInterval(y);
    FindDots();
}

void FormBlock::SetLock(int id, bool value)
{
    _locks.Set(id, value, false);
}

bool FormBlock::SplitOutlineSegment(int i)
{
    if (!_bezier->SplitSegment(i))
        return false;
    FindDots();
    MoveAllPerformers();
    return true;
}

void FormBlock::SetOutlineNodes(int n, std::vector<VECTOR3*> points)
{
    _bezier->SetNodes(n, std::move(points));
    FindDots();
}

void FormBlock::MoveOutlineBy(const VECTOR3& v)
{
    for (int i = 0; i < _bezier->GetNumNodes(); ++i)
    {
        VECTOR3* p = _bezier->GetNodePoint(i);
        p->x += v.x;
        p->y += v.y;
    }
    _bezier->Recalculate();
    MoveAllPerformers();
}

void FormBlock::SetOutlineColour(const VECTOR4& colour)
{
    _bezier->SetColour2(colour);
}

void FormBlock::RotateOutlineNodes(double angle)
{
    const VECTOR2 centre = GetRotateWidget().GetCenter();
    for (int i = 0; i < _bezier->GetNumNodes(); ++i)
    {
        VECTOR3* p = _bezier->GetNodePoint(i);
        *p = VECTOR3(Turn(VECTOR2(*p), centre, static_cast<float>(angle)));
    }
}

// The default mirror centre, and the one FindDots uses to undo flips.
VECTOR3 FormBlock::prv_OutlineCentre() const
{
    BoundingBox box(false);
    _bezier->CollectNodePoints(box);
    return box.GetCentre();
}

// Mirrors outline, rotate widget and dots together. The dots are reflected where they are instead
// of being filled again, so their order is kept. The starting corner changes sides too, because
// the corner where the fill began now lies on the other side. An axis other than 1 counts as 0.
// The flip flags are left alone; FlipOnAxis keeps them.
void FormBlock::MirrorOnAxis(int axis, const VECTOR3* centre)
{
    const int a = axis == 1 ? 1 : 0;
    // Fixed once, before anything moves, so that outline, widget and dots share one mirror line.
    const VECTOR3 c = centre ? *centre : prv_OutlineCentre();
    if (a == 0)
        _startingCorner[0] = _startingCorner[0] == kLeft ? kRight : kLeft;
    else
        _startingCorner[1] = _startingCorner[1] == kTop ? kBottom : kTop;
    _bezier->MirrorNodes(a, &c);
    RotateWidget().Mirror(a, &c);
    for (auto& dot : GetDotList())
    {
        VECTOR3& p = dot->GetFieldPosition().GetPosition();
        // With the centre at 10, a dot at 13 goes to 7.
        p[a] = c[a] - (p[a] - c[a]);
    }
}

// ---------------------------------------------------------------------------
// Fill

std::vector<VECTOR3> FormBlock::FillOutline(float x, float y) const
{
    // Uses the stored outline, widget and corner as they stand, without undoing flips, and leaves
    // the dots alone.
    return prv_Fill(*_bezier, static_cast<float>(GetRotateWidget().GetAngle()), GetRotateWidget().GetCenter(),
                    _startingCorner, x, y);
}

// Returns field positions in fill order, strip after strip. Outline, angle, centre and corner are
// passed in so that FindDots can hand over unmirrored copies. For an unturned square from 0 to 40
// with both steps 10 units, vertical strips from the bottom left lie at x = 0, 10, 20, 30 and 40,
// and each is scanned at y = 0, 10, 20, 30 and 40.
std::vector<VECTOR3> FormBlock::prv_Fill(const Bezier& outline, float angle, const VECTOR2& centre,
                                         const int corner[2], float x, float y) const
{
    // The scan runs in the block's own, unturned frame, on a copy.
    Bezier frame(outline);
    // Turned back by the angle, the strips run parallel to the axes, and a crossing search along
    // one axis is enough.
    for (int i = 0; i < frame.GetNumNodes(); ++i)
    {
        VECTOR3* p = frame.GetNodePoint(i);
        *p = VECTOR3(Turn(VECTOR2(*p), centre, -angle));
    }
    // The nodes were moved directly, so the copy must be recalculated before its crossings are
    // searched.
    frame.Recalculate();
    BoundingBox box(false);
    frame.CollectNodePoints(box);

    // Bounded here as well, because FillOutline passes on its caller's values.
    const float sx = static_cast<float>(static_cast<double>(BoundedInterval(x)) * kStepSize);
    const float sy = static_cast<float>(static_cast<double>(BoundedInterval(y)) * kStepSize);
    // A thirty-second of a step absorbs rounding at the edges. With a step of 10 it is 0.3125, so
    // an extent of 39.9 still gets its strip at 40.
    const float tol[2] = {sx / 32.0f, sy / 32.0f};
    const float left = box.GetLeftmost().x, right = box.GetRightmost().x;
    const float bottom = box.GetBottommost().y, top = box.GetTopmost().y;

    // The outer axis leads from strip to strip, the inner axis along one strip.
    const bool vertical = _alignment != kHorizontal;
    const int outerAxis = vertical ? 0 : 1;
    const int innerAxis = vertical ? 1 : 0;
    float outerStart, outerDir, outerExtent, innerStart, innerDir, innerExtent;
    if (vertical)
    {
        // The loop offsets run upward from 0; start edge and direction map them onto the block.
        // From a right corner at x = 40 with a step of 10, offsets 0, 10 and 20 give 40, 30 and
        // 20.
        outerDir = corner[0] == kRight ? -1.0f : 1.0f;
        outerStart = corner[0] == kRight ? right : left;
        outerExtent = right - left;
        innerDir = corner[1] == kTop ? -1.0f : 1.0f;
        innerStart = corner[1] == kTop ? top : bottom;
        innerExtent = top - bottom;
    }
    else
    {
        outerDir = corner[1] == kBottom ? 1.0f : -1.0f;
        outerStart = corner[1] == kBottom ? bottom : top;
        outerExtent = top - bottom;
        innerDir = corner[0] == kRight ? -1.0f : 1.0f;
        innerStart = corner[0] == kRight ? right : left;
        innerExtent = right - left;
    }
    // The first interval spaces the strips and the second the points within a strip, whichever way
    // the strips run.
    const float outerStep = sx;
    const float innerStep = sy;

    std::vector<VECTOR3> result;
    bool reverse = false;
    bool full = false;
    long long scanned = 0;
    int strip = 1;
    // Strips are counted from 1, so the first one is not shifted by the window setting.
    for (float o = 0.0f; !full && o <= outerExtent + tol[outerAxis]; o += outerStep, ++strip)
    {
        // Charged before the crossing search, so strips that hold no points use up the budget too.
        scanned += kScanPointsPerStrip;
        if (scanned > kMaxScanPoints)
        {
            wxLogWarning("FormBlock::FillOutline: the block holds more dots than a form may; filling stopped");
            break;
        }
        const float c = outerStart + o * outerDir;
        // The places along the strip where it meets the outline. The pair test below needs them in
        // ascending order.
        const std::vector<float> crossings = frame.FindAxisCrossings(outerAxis, c, tol[outerAxis]);
        std::vector<VECTOR3> points;
        // Every second strip starts half a step in: with a step of 10, strips 2 and 4 start at 5.
        const float offset = _window && strip % 2 == 0 ? innerStep / 2.0f : 0.0f;
        for (float i = offset; i <= innerExtent + tol[innerAxis]; i += innerStep)
        {
            // Either limit ends the whole fill, not just this strip. Points already found in the
            // strip are still added below.
            if (++scanned > kMaxScanPoints || result.size() + points.size() >= formspacing::kMaxCount)
            {
                wxLogWarning("FormBlock::FillOutline: the block holds more dots than a form may; filling stopped");
                full = true;
                break;
            }
            const float p = innerStart + i * innerDir;
            for (std::size_t k = 0; k + 1 < crossings.size(); ++k)
            {
                // Crossings at 0, 10, 20 and 30 make three pairs: 5 falls in pair k = 0 and is
                // kept, 15 in k = 1, a gap, and is dropped, 25 in k = 2 and is kept. The first
                // pair that matches decides, so a point on a shared crossing is not added twice.
                if (crossings[k] - tol[innerAxis] <= p && p <= crossings[k + 1] + tol[innerAxis])
                {
                    // Pairs counted from 1: an odd pair lies inside.
                    if (k % 2 == 0)
                        points.push_back(vertical ? VECTOR3(c, p, 0.0f) : VECTOR3(p, c, 0.0f));
                    break;
                }
            }
        }
        // Reversing alternate strips makes the fill order run up one strip and down the next
        // instead of jumping back.
        if (reverse)
            std::reverse(points.begin(), points.end());
        result.insert(result.end(), points.begin(), points.end());
        // The direction starts to switch only once a dot has been found, so empty strips at the
        // start do not change the direction of the first filled one.
        if (_alternate && !result.empty())
            reverse = !reverse;
    }
    // Back from the unturned frame to the field, about the same centre.
    for (VECTOR3& p : result)
        p = VECTOR3(Turn(VECTOR2(p), centre, angle));
    return result;
}

// With fewer than two nodes nothing is filled and the dots stay as they are.
void FormBlock::FindDots()
{
    if (!_bezier || _bezier->GetNumNodes() < 2)
        return;
    // The stored block may be mirrored: fill its unmirrored frame, then
    // mirror the positions back, without touching the stored outline.
    Bezier outline(*_bezier);
    // A copy, since the mirroring below must not alter the form's own widget.
    WidgetRotate widget = GetRotateWidget();
    int corner[2] = {_startingCorner[0], _startingCorner[1]};
    // Taken from the stored outline before any mirroring, because the positions must be reflected
    // back about the same point.
    const VECTOR3 centre = prv_OutlineCentre();
    for (int axis = 0; axis < 2; ++axis)
    {
        if (!_flipped[axis])
            continue;
        // Undoes the corner swap made when the block was flipped, so the scan starts from the
        // corner it had before.
        if (axis == 0)
            corner[0] = corner[0] == kLeft ? kRight : kLeft;
        else
            corner[1] = corner[1] == kTop ? kBottom : kTop;
        outline.MirrorNodes(axis, &centre);
        widget.Mirror(axis, &centre);
    }
    std::vector<VECTOR3> positions = prv_Fill(outline, static_cast<float>(widget.GetAngle()), widget.GetCenter(),
                                              corner, _intervals[0], _intervals[1]);
    // Reflecting the positions gives a flipped block the mirror image of its unflipped fill, dot
    // for dot and in the same order.
    for (int axis = 0; axis < 2; ++axis)
        if (_flipped[axis])
            for (VECTOR3& p : positions)
                p[axis] = centre[axis] - (p[axis] - centre[axis]);
    // Positions go to dots by index, and dots beyond the last position are trimmed afterwards. A
    // changed fill can therefore give a performer's dot a new place.
    for (std::size_t k = 0; k < positions.size(); ++k)
        PlaceDot(static_cast<int>(k), positions[k]);
    TrimDots(static_cast<int>(positions.size()));
    // The count follows the dots the fill produced.
    _numDots = GetDotCount();
    CreateFirstDot(VECTOR3());
}

// The position argument is ignored. A block left without dots gets one at the outline's first
// node.
void FormBlock::CreateFirstDot(const VECTOR3&)
{
    if (GetDotCount() == 0 && _bezier && _bezier->GetNumNodes() > 0)
        Form::CreateFirstDot(*_bezier->GetNodePoint(0));
}

// ---------------------------------------------------------------------------
// Performers

VECTOR3 FormBlock::GetNearestDotPosition(const VECTOR3& point, int count)
{
    return FindDropSpan(point, count);
}

// The group is placed on its span before the outline is recalculated, so the fill works on the new
// shape, and the performers move last, onto the dots it found.
void FormBlock::InsertGroup(const PerformerGroup* group)
{
    Form::InsertGroup(group);
    SetLock(kLockNumDots, true);
    SetLock(kLockInterval, false);
    PlaceGroupOnSpan(group, false);
    Unhighlight();
    RecalculateOutline();
    MoveAllPerformers();
}

void FormBlock::SetPerformerLabels(bool all)
{
    // The label angle is the same for every dot, since a filled block has no path direction to
    // follow.
    LabelPerformers(all, 25.0f, [](int) { return 35.0f; });
}

// ---------------------------------------------------------------------------
// Shape

void FormBlock::DragHandle(double x, double y, int nameCount, const unsigned int* names)
{
    HandleDrag drag;
    if (!ReadHandleDrag(x, y, nameCount, names, drag))
        return;
    const std::vector<int> pick(names + 2, names + nameCount);
    switch (drag.handle)
    {
    // A turn carries the dots along with the outline, so this case returns before the fill below.
    case WidgetRotate::kNameWidget:
        RotateByHandle(drag.RotateTarget(), drag.sub);
        MoveAllPerformers();
        Form::RotateByHandle(drag.pointer, drag.sub);
        MoveAllPerformers();
        UpdateWidgets(false);
        return;
    case WidgetExpand::kNameWidget:
        Expand(drag.snapped, drag.sub);
        break;
    case Bezier::kPickNode:
    {
        _bezier->MoveHandle(nameCount - 2, pick, drag.snapped, true);
        // The outline is closed: its first and last nodes move together.
        const int last = _bezier->GetNumNodes() - 1;
        // With five nodes, dragging node 4 also takes node 0 to the same snapped point, and
        // dragging node 0 takes node 4. An outline of one node has no partner to move.
        if (last > 0 && (drag.sub == 0 || drag.sub == last))
            _bezier->MoveHandle(nameCount - 2, {Bezier::kPickNode, drag.sub == 0 ? last : 0}, drag.snapped, true);
        UpdateWidgets(true);
        break;
    }
    case Bezier::kPickControlPoint:
        _bezier->MoveHandle(nameCount - 2, pick, drag.pointer, true);
        UpdateWidgets(true);
        break;
    default:
        return;
    }
    // The other drags reshape the outline or its intervals, so the number of dots may change. The
    // performers move only after the new fill.
    FindDots();
    MoveAllPerformers();
    SeamSlot<FormServices>::Get().UpdateToolDisplay(kToolId);
}

void FormBlock::HandleToolAction(int nameCount, const unsigned int* names)
{
    FormBezier::ClickPathHandle(*_bezier, nameCount, names);
}

// Scales copies of the node points together with one extra point that carries the intervals, then
// writes the results back. The dots are not found here; DragHandle does that next.
void FormBlock::Expand(const VECTOR3& handlePosition, int handle)
{
    const float angle = static_cast<float>(GetRotateWidget().GetAngle());
    const int nodes = _bezier->GetNumNodes();
    std::vector<VECTOR3> points;
    // The nodes keep their old positions until the loop below has worked out how far each one
    // moved.
    for (int i = 0; i < nodes; ++i)
        points.push_back(*_bezier->GetNodePoint(i));
    // The interval vector from the smaller corner scales with the box.
    points.push_back(ExpandWidget().GetMin() + VECTOR3(Vector2Rotate(VECTOR2(_intervals[0], _intervals[1]), angle)));
    // Pointers are taken only after the last push_back, because a growing vector may move its
    // elements.
    std::vector<VECTOR3*> list;
    for (VECTOR3& p : points)
        list.push_back(&p);
    ExpandWidget().Drag(handlePosition, handle, &list);
    for (int j = 0; j < nodes; ++j)
    {
        VECTOR3* node = _bezier->GetNodePoint(j);
        // Must be taken before the node is overwritten. Control points are not scaled but shifted
        // by their node's movement, so they keep their offset from it.
        const VECTOR3 delta = points[j] - *node;
        // Segment j leaves node j and segment j - 1 arrives there, so up to two control points
        // belong to a node. Node 0 has no segment before it.
        for (BezierSegment* segment : {_bezier->GetSegment(j), j > 0 ? _bezier->GetSegment(j - 1) : nullptr})
        {
            if (!segment || !segment->IsCurve())
                continue;
            // The leaving segment's first control point goes with this node, the arriving
            // segment's second one.
            VECTOR3* control = segment->GetControlPoint(segment == _bezier->GetSegment(j) ? 0 : 1);
            control->x += delta.x;
            control->y += delta.y;
        }
        *node = points[j];
    }
    // The smaller corner is read again because the drag may have moved it, and the turn is taken
    // out. In an unturned block, intervals of 4 and 2 become 8 and 2 when the width doubles.
    const VECTOR2 v = Vector2Rotate(VECTOR2(points.back() - ExpandWidget().GetMin()), -angle);
    // Dragging a handle past the opposite side can make a component negative; only its size
    // counts.
    _intervals[0] = BoundedInterval(std::fabs(v.x));
    _intervals[1] = BoundedInterval(std::fabs(v.y));
    _bezier->Recalculate();
}

// The dots are included so that they turn with the outline and need no new fill. The pointers hold
// only while nodes and dots are neither added nor removed.
std::vector<VECTOR3*> FormBlock::prv_TurningPoints()
{
    std::vector<VECTOR3*> points = FormBezier::ShapePoints(*_bezier);
    for (auto& dot : GetDotList())
        points.push_back(&dot->GetFieldPosition().GetPosition());
    return points;
}

void FormBlock::RotateByAngle(double degrees)
{
    const std::vector<VECTOR3*> points = prv_TurningPoints();
    RotateWidget().RotatePoints(degrees, &points);
}

// The performers stay where they are; DragHandle moves them after this call.
void FormBlock::RotateByHandle(const VECTOR3& handlePosition, int handle)
{
    const std::vector<VECTOR3*> points = prv_TurningPoints();
    RotateWidget().Drag(handlePosition, handle, &points);
    _bezier->Recalculate();
}

void FormBlock::FlipOnAxis(int axis, const VECTOR3* centre)
{
    const int a = axis == 1 ? 1 : 0;
    // Flag and geometry must change together: FindDots undoes exactly the flips recorded here. A
    // second flip on the same axis clears the flag.
    _flipped[a] = !_flipped[a];
    MirrorOnAxis(a, centre);
    MoveAllPerformers();
    UpdateLabelsIfFollowing();
    UpdateWidgets(true);
}

void FormBlock::AddToBoundingBox(BoundingBox& box) const
{
    _bezier->CollectNodePoints(box);
}

// Unlike the curve form, the rotate widget's angle is not set to 0 here: the fill needs it to find
// the block's unturned frame.
void FormBlock::UpdateWidgets(bool recentreRotate)
{
    BoundingBox box(false);
    _bezier->CollectNodePoints(box);
    PlaceWidgetsOnBox(box, recentreRotate);
}

// ---------------------------------------------------------------------------
// Drawing

void FormBlock::Draw(unsigned int renderMode, bool showHandles)
{
    const Form::DotList& dots = GetDotList();
    if (IsRenderMode(renderMode) && dots.size() > 1)
    {
        // The fill order.
        glColor3f(1.0f, 0.0f, 1.0f);
        glBegin(GL_LINES);
        // GL_LINES joins separate pairs of vertices, so an inner dot is sent twice, as the end of
        // one line and the start of the next.
        for (std::size_t i = 0; i + 1 < dots.size(); ++i)
        {
            glVertex2f(dots[i]->GetPosition().x, dots[i]->GetPosition().y);
            glVertex2f(dots[i + 1]->GetPosition().x, dots[i + 1]->GetPosition().y);
        }
        glEnd();
    }
    DrawOnPath(*_bezier, *_bezier, renderMode, showHandles);
}

void FormBlock::DrawWidgets(unsigned int renderMode)
{
    DrawExpandWidget(renderMode, IsSelected());
}

// ---------------------------------------------------------------------------
// Copies and files

Form& FormBlock::CopyFrom(const Form& other)
{
    const auto* block = dynamic_cast<const FormBlock*>(&other);
    if (!block || block == this)
        return *this;
    // The outline is copied by value into this block's own path object, so the two blocks do not
    // share one.
    if (!_bezier)
        _bezier.reset(new Bezier(true));
    *_bezier = *block->_bezier;
    _numDots = block->_numDots;
    _intervals[0] = block->_intervals[0];
    _intervals[1] = block->_intervals[1];
    _locks = block->_locks;
    _alternate = block->_alternate;
    _window = block->_window;
    _alignment = block->_alignment;
    _startingCorner[0] = block->_startingCorner[0];
    _startingCorner[1] = block->_startingCorner[1];
    _flipped[0] = block->_flipped[0];
    _flipped[1] = block->_flipped[1];
    Form::CopyFrom(other);
    // Comes last because the fill reads the intervals, alignment, corner and flips copied above.
    // It also sets the dot count anew when the outline can be filled.
    RecalculateOutline();
    return *this;
}

FormPtr FormBlock::Duplicate() const
{
    return DuplicateAs<FormBlock>(3.0f);
}

void FormBlock::EmitJsonRapid(rapidjson::Value& value, JsonAllocator& allocator) const
{
    Form::EmitJsonRapid(value, allocator);
    value.AddMember("type", "block", allocator);
    rapidjson::Value intervals(rapidjson::kArrayType);
    intervals.PushBack(srd::archive::Finite(_intervals[0], "FormBlock::intervals"), allocator);
    intervals.PushBack(srd::archive::Finite(_intervals[1], "FormBlock::intervals"), allocator);
    value.AddMember("intervals", intervals, allocator);
    value.AddMember("numDots", _numDots, allocator);
    value.AddMember("alternate", _alternate, allocator);
    value.AddMember("window", _window, allocator);
    // StringRef keeps the pointer without copying the text, so it may be given only strings that
    // outlive the document. The literals here and in CornerName do.
    value.AddMember("alignment", rapidjson::StringRef(_alignment == kHorizontal ? "horizontal" : "vertical"),
                    allocator);
    value.AddMember("startingCorner", rapidjson::StringRef(CornerName(_startingCorner[0], _startingCorner[1])),
                    allocator);
    value.AddMember("flippedHorizontal", _flipped[0], allocator);
    value.AddMember("flippedVertical", _flipped[1], allocator);
    if (_bezier)
    {
        rapidjson::Value path(rapidjson::kObjectType);
        _bezier->EmitJsonRapid(path, allocator, false);
        value.AddMember("bezier", path, allocator);
    }
    _locks.EmitJson(value, allocator, false);
}

// A member that is missing or of the wrong type leaves the present value in place.
void FormBlock::ImportJsonRapid(const rapidjson::Value& value)
{
    Form::ImportJsonRapid(value);
    if (!value.IsObject())
        return;
    if (const rapidjson::Value* intervals = formjson::FindArray(value, "intervals"))
    {
        // An array with fewer than two elements is ignored as a whole.
        for (rapidjson::SizeType i = 0; i < 2 && i < intervals->Size() && intervals->Size() >= 2; ++i)
        {
            const rapidjson::Value& element = (*intervals)[i];
            // The JSON library does not count a whole number as a double: 2.0 takes this branch, 2
            // the next one.
            if (element.IsDouble())
                _intervals[i] = BoundedInterval(static_cast<float>(element.GetDouble()));
            else if (element.IsInt())
                _intervals[i] = BoundedInterval(static_cast<float>(element.GetInt()));
        }
    }
    int numDots = 0;
    if (formjson::ReadInt(value, "numDots", numDots))
        _numDots = formspacing::ClampCount(numDots, "FormBlock numDots");
    formjson::ReadBool(value, "alternate", _alternate);
    formjson::ReadBool(value, "window", _window);
    formjson::ReadBool(value, "flippedHorizontal", _flipped[0]);
    formjson::ReadBool(value, "flippedVertical", _flipped[1]);
    const auto alignment = value.FindMember("alignment");
    // Any string other than "horizontal" means vertical.
    if (alignment != value.MemberEnd() && alignment->value.IsString())
        _alignment = std::string(alignment->value.GetString()) == "horizontal" ? kHorizontal : kVertical;
    const auto corner = value.FindMember("startingCorner");
    if (corner != value.MemberEnd() && corner->value.IsString())
    {
        const std::string name = corner->value.GetString();
        // A name that matches no corner leaves the starting corner unchanged.
        for (int h : {kLeft, kRight})
            for (int v : {kBottom, kTop})
                if (name == CornerName(h, v))
                    SetStartingCorner(h, v);
    }
    if (const rapidjson::Value* path = formjson::FindObject(value, "bezier"))
    {
        if (!_bezier)
            _bezier.reset(new Bezier(false));
        _bezier->ImportJsonRapid(*path);
    }
    _locks.ImportJson(value, false);
    // The fill depends on outline, intervals, corner and flips, so it waits until all of them have
    // been read.
    CalculateVertices();
    FindDots();
}

void FormBlock::SaveThisForm(srd::archive::OutputArchive& ar) const
{
    const int type = kFormBlock;
    ar << type;
    ar << *this;
}

// Load reads in this same order, so a field added here needs a matching read there, guarded by the
// version.
template <class Archive>
void FormBlock::save(Archive& ar, const unsigned int) const
{
    const float x = srd::archive::Finite(_intervals[0], "FormBlock::intervals");
    const float y = srd::archive::Finite(_intervals[1], "FormBlock::intervals");
    ar << x << y;
    ar << _locks.numDots << _locks.interval << _alternate << _window;
    ar << _alignment << _startingCorner[0] << _startingCorner[1];
    ar << _bezier;
    formarchive::SaveArray(ar, _flipped);
    ar << boost::serialization::base_object<Form>(*this);
}

template <class Archive>
void FormBlock::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<FormBlock>(version, "FormBlock");
    wxLogStatus("FormBlock::load");
    float x = 0.0f;
    float y = 0.0f;
    ar >> x >> y;
    _intervals[0] = BoundedInterval(x);
    _intervals[1] = BoundedInterval(y);
    ar >> _locks.numDots >> _locks.interval >> _alternate >> _window;
    // Read into locals and passed through the setters, so a corner value out of range falls back
    // to a real corner.
    int alignment = 0;
    int horizontal = 0;
    int vertical = 0;
    ar >> alignment >> horizontal >> vertical;
    SetAlignment(alignment);
    SetStartingCorner(horizontal, vertical);
    // From version 2 the outline is stored as a pointer and must be present; version 1 holds it as
    // a plain object. Version 0 reads none and keeps the block's own.
    if (version >= 2)
    {
        boost::shared_ptr<Bezier> path;
        ar >> path;
        if (!path)
            throw srd::archive::Error("FormBlock::load: missing outline");
        _bezier = path;
    }
    else if (version == 1)
    {
        auto path = boost::make_shared<Bezier>(true);
        ar >> *path;
        _bezier = path;
    }
    // Earlier versions hold no flips, and reading them there would take bytes that belong to the
    // base class.
    if (version >= 3)
        formarchive::LoadArray(ar, _flipped, "FormBlock flipped");
    ar >> boost::serialization::base_object<Form>(*this);
    // No fill runs on loading; the count is taken from the dots present once the base class has
    // been read.
    _numDots = GetDotCount();
    UpdateWidgets(true);
}

template void FormBlock::save(srd::archive::OutputArchive&, const unsigned int) const;
template void FormBlock::load(srd::archive::InputArchive&, const unsigned int);
