/*
 * Stores a path as one flat list in which nodes and segments alternate: node i is part 2 * i and
 * segment i, which joins nodes i and i + 1, is part 2 * i + 1. Edits change the list and the node
 * count together, then call Recalculate, which places automatic handles, samples the curves,
 * stores their lengths and turns these into each node's fraction of the whole length. Queries take
 * a position as such a fraction from 0 to 1 and read the stored values, so they are right only
 * after a recalculation. JSON import repairs a broken part list, while archive loading rejects one
 * with an exception.
 */
#include "core/Bezier.h"

#include "core/BoundingBox.h"

#include "core/Archives.h"
#include <rapidjson/document.h>
#include <wx/kbdstate.h>
#include <wx/log.h>
#include <wx/mousestate.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

STRIDERA_EXPORT_IMPLEMENT(Bezier)

namespace
{
// The point of a JSON "nodes" element, in field units; (0, 0, 0) when the
// element is not an array.
VECTOR3 ReadJsonPoint(const rapidjson::Value& element)
{
    VECTOR3 point;
    if (element.IsArray())
    {
        point.ImportJsonRapid(element);
        // The inverse of the factor in AppendJsonPoint; change both together or a path is scaled
        // each time it is written and read back.
        point /= kFeetPerUnit;
    }
    return point;
}

void AppendJsonPoint(rapidjson::Value& nodes, const VECTOR3& point,
                     rapidjson::MemoryPoolAllocator<>& allocator)
{
    rapidjson::Value value;
    (point * kFeetPerUnit).EmitJsonRapid(value, allocator, false);
    // PushBack moves the value into the array, so no copy is made. The allocator must be the one
    // of the document that will hold the array.
    nodes.PushBack(value, allocator);
}
} // namespace

// ---------------------------------------------------------------------------
// Construction and replacement

Bezier::Bezier(bool withDefaultNodes)
{
    if (withDefaultNodes)
        InitDefaultNodes();
}

// Takes ownership of the pointers in either branch: SetNodes deletes them after copying, and with
// n at or below zero they are deleted here and the path stays empty.
Bezier::Bezier(int n, std::vector<VECTOR3*> points)
{
    if (n > 0)
        SetNodes(n, std::move(points));
    else
        for (VECTOR3* point : points)
            delete point;
}

Bezier::Bezier(const Bezier& other)
{
    *this = other;
}

Bezier::~Bezier() = default;

// The copy constructor goes through here too, so a new field has to be added to this list or
// copies silently lose it. Selection and the automatic handle setting are copied along with the
// shape.
Bezier& Bezier::operator=(const Bezier& other)
{
    if (this == &other)
        return *this;
    _colour = other._colour;
    _colour2 = other._colour2;
    _lineWidth = other._lineWidth;
    _numNodes = other._numNodes;
    _state = other._state;
    _selectedSegment = other._selectedSegment;
    _autoAdjust = other._autoAdjust;
    prv_CopyPartsFrom(other);
    return *this;
}

void Bezier::prv_CopyPartsFrom(const Bezier& other)
{
    _parts = other._parts;
}

void Bezier::SetNodes(int n, std::vector<VECTOR3*> points)
{
    // The points are ours whatever happens; keep copies and free them.
    std::vector<VECTOR3> copies;
    for (VECTOR3* point : points)
    {
        // Null entries are dropped, so later points move up and the usable count can be smaller
        // than the vector.
        if (point)
            copies.push_back(*point);
        delete point;
    }
    // A caller may ask for more nodes than there are points: n = 5 with three valid points gives
    // three nodes. A negative n gives none.
    const int count = std::clamp(n, 0, static_cast<int>(copies.size()));

    _parts.clear();
    // Three nodes need two segments between them, so five parts. The test for zero matters because
    // -1 converted to an unsigned size would be a huge reservation.
    _parts.reserve(count > 0 ? 2 * count - 1 : 0);
    _numNodes = count;
    for (int i = 0; i < count; ++i)
    {
        // A segment goes before each node but the first, which yields node, line, node and so on
        // with a node at both ends.
        if (i > 0)
            _parts.emplace_back(BEZIER_PART_LINE);
        _parts.emplace_back(copies[i]);
    }
    Recalculate();
}

// Replaces the parts without recalculating, so the caller must do that before asking for lengths
// or positions. The list has to alternate and end with a node: five parts count as three nodes.
void Bezier::SetParts(PartList parts)
{
    _parts = std::move(parts);
    // Fewer than three parts hold no segment: such a list counts no nodes.
    _numNodes = _parts.size() > 2 ? static_cast<int>(_parts.size() + 1) / 2 : 0;
}

void Bezier::InitDefaultNodes()
{
    // Works on an empty list only; a caller that wants to reset a path must call Clear first, as
    // MoveNode does.
    if (!_parts.empty())
        return;
    // Every new move starts with this path: its parts are made directly.
    _parts.reserve(3);
    // Both nodes start on the same point, so the path has length zero until one is moved.
    _parts.emplace_back(VECTOR3());
    _parts.emplace_back(BEZIER_PART_LINE);
    _parts.emplace_back(VECTOR3());
    _numNodes = 2;
    Recalculate();
}

// Empties the shape only. Colours, line width, selection and the automatic handle setting stay as
// they were.
void Bezier::Clear()
{
    _parts.clear();
    _numNodes = 0;
}

void Bezier::ClearSegmentPoints()
{
    for (int i = 0; i + 1 < _numNodes; ++i)
        if (BezierSegment* segment = GetSegment(i))
            segment->ClearPoints();
}

// ---------------------------------------------------------------------------
// Queries

bool Bezier::IsNodeIndex(int i) const
{
    return i >= 0 && i < _numNodes;
}

bool Bezier::IsSegmentIndex(int i) const
{
    // There is one segment fewer than nodes: three nodes allow segments 0 and 1. With one node or
    // none no index passes.
    return i >= 0 && i < _numNodes - 1;
}

BezierNode* Bezier::GetNode(int i)
{
    // The const overload does the lookup. Casting const away is legal because this overload runs
    // on a path that is not const itself.
    return const_cast<BezierNode*>(static_cast<const Bezier&>(*this).GetNode(i));
}

const BezierNode* Bezier::GetNode(int i) const
{
    // The index test comes first so that a negative i is refused before it is converted to an
    // unsigned size. The size test covers a count that does not match the list.
    if (!IsNodeIndex(i) || static_cast<std::size_t>(2 * i) >= _parts.size())
        return nullptr;
    const BezierPart* part = _parts[2 * i].get();
    return part->IsNode() ? static_cast<const BezierNode*>(part) : nullptr;
}

// The pointer leads into the part list, so use it before the next insertion or removal, which may
// move the nodes.
VECTOR3* Bezier::GetNodePoint(int i)
{
    BezierNode* node = GetNode(i);
    return node ? &node->GetPoint() : nullptr;
}

const VECTOR3* Bezier::GetNodePoint(int i) const
{
    const BezierNode* node = GetNode(i);
    return node ? &node->GetPoint() : nullptr;
}

BezierSegment* Bezier::GetSegment(int i)
{
    return const_cast<BezierSegment*>(static_cast<const Bezier&>(*this).GetSegment(i));
}

const BezierSegment* Bezier::GetSegment(int i) const
{
    if (!IsSegmentIndex(i) || static_cast<std::size_t>(2 * i + 1) >= _parts.size())
        return nullptr;
    const BezierPart* part = _parts[2 * i + 1].get();
    // The kind is checked before the cast, so a list that does not alternate gives null here
    // instead of a node treated as a segment.
    return part->IsNode() ? nullptr : static_cast<const BezierSegment*>(part);
}

int Bezier::GetSegmentType(int i) const
{
    const BezierSegment* segment = GetSegment(i);
    return segment ? segment->GetType() : 0;
}

// Returns -1 for a missing segment, so callers that add lengths up must filter it out, as
// UpdateNodePercents does.
float Bezier::GetSegmentLength(int i) const
{
    const BezierSegment* segment = GetSegment(i);
    return segment ? segment->GetLength() : -1.0f;
}

float Bezier::GetLength() const
{
    float total = 0.0f;
    for (int i = 0; i + 1 < _numNodes; ++i)
        if (const BezierSegment* segment = GetSegment(i))
            total += segment->GetLength();
    return total;
}

// The two end nodes are answered without reading their stored value, so 0 and 1 hold even before a
// recalculation. A single node counts as the start. A bad index gives -1.
float Bezier::GetNodePercent(int i) const
{
    if (!IsNodeIndex(i))
        return -1.0f;
    if (i == 0)
        return 0.0f;
    if (i == _numNodes - 1)
        return 1.0f;
    const BezierNode* node = GetNode(i);
    return node ? node->GetPercent() : -1.0f;
}

// Finds the end node of the segment that contains x, which is why the start is reported as 1 and
// not 0. With nodes at 0, 0.4 and 1, x = 0.4 gives 1 and x = 0.5 gives 2, so the segment is the
// result minus one. Past the end the node count is returned.
int Bezier::GetNodeIndexAt(float x) const
{
    for (int i = 0; i < _numNodes; ++i)
        if (x <= GetNodePercent(i))
            return i == 0 ? 1 : i;
    return _numNodes;
}

// Translates a fraction of the path into a segment index and a position within that segment. With
// nodes at 0, 0.4 and 1, x = 0.7 lies in segment 1 at (0.7 - 0.4) / 0.6 = 0.5. Values outside 0 to
// 1 give the start of segment 0.
float Bezier::GetSegmentPercent(float x, int& segment) const
{
    if (x > 1.0f || x < 0.0f)
    {
        segment = 0;
        return 0.0f;
    }
    for (int i = 1; i < _numNodes; ++i)
    {
        const float end = GetNodePercent(i);
        // A node exactly at x stops the search, so x belongs to the segment ending there and not
        // to the one that begins.
        if (end < x)
            continue;
        const float start = GetNodePercent(i - 1);
        float local = end == start ? 0.0f : (x - start) / (end - start);
        // Coordinates near the float range overflow the lengths (inf - inf):
        // such a path is evaluated at its segment's start.
        if (!std::isfinite(local))
            local = 0.0f;
        segment = i - 1;
        const BezierSegment* part = GetSegment(segment);
        // The curve receives the length fraction and can overwrite it through the second argument.
        // AddNodeAt uses the outcome as the curve parameter t.
        if (part && part->IsCurve())
            part->GetPointAt(local, &local);
        return local;
    }
    // Only paths of fewer than two nodes get here, since the last node's fraction is 1. The index
    // becomes 0 for one node and -1 for none, and GetSegment answers null for both.
    segment = GetNodeIndexAt(1.0f) - 1;
    return 1.0f;
}

VECTOR3 Bezier::GetPointAt(float x) const
{
    // Any x outside 0 to 1, above 1 included, gives the first node and not the nearest end. An
    // empty path gives a default point.
    if (x > 1.0f || x < 0.0f || x == 0.0f)
        return _numNodes > 0 && GetNodePoint(0) ? *GetNodePoint(0) : VECTOR3();
    if (_parts.empty())
        return VECTOR3();
    // The exact end is read from the last node, so no rounding from interpolation can shift it.
    if (x == 1.0f)
    {
        const VECTOR3* last = GetNodePoint(_numNodes - 1);
        return last ? *last : VECTOR3();
    }
    for (int i = 1; i < _numNodes; ++i)
    {
        const float end = GetNodePercent(i);
        if (end < x)
            continue;
        const float start = GetNodePercent(i - 1);
        const float local = end == start ? 0.0f : (x - start) / (end - start);
        const BezierSegment* segment = GetSegment(i - 1);
        const VECTOR3* p0 = GetNodePoint(i - 1);
        const VECTOR3* p1 = GetNodePoint(i);
        if (!segment || !p0 || !p1)
            return VECTOR3();
        // A curve works out its own point from the fraction; a line is interpolated between its
        // nodes, so 0.5 between (0, 0) and (10, 0) gives (5, 0).
        if (segment->IsCurve())
            return segment->GetPointAt(local);
        return *p0 + (*p1 - *p0) * local;
    }
    return VECTOR3();
}

// Turns a direction into degrees, starting at negative y and growing towards positive x: (1, 0)
// gives 90, (0, 1) gives 180 and (-1, 0) gives 270. Straight along negative y comes out as 360,
// because x is not above zero there. The length must belong to the direction; zero gives 0.
float Bezier::prv_Heading(const VECTOR3& direction, float length)
{
    if (length == 0.0f)
        return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos would return NaN, hence the
    // clamp.
    const double c = std::clamp(-static_cast<double>(direction.y) / length, -1.0, 1.0);
    const double alpha = std::acos(c) * 57.2957795131;
    return static_cast<float>(direction.x > 0.0f ? alpha : 360.0 - alpha);
}

// A line has one heading throughout. On a curve the heading comes from the chord between the
// samples before and after the position, an approximation of the tangent.
float Bezier::GetAngleAt(float x) const
{
    int index = 0;
    const float local = GetSegmentPercent(x, index);
    const BezierSegment* segment = GetSegment(index);
    if (!segment)
        return 0.0f;
    if (!segment->IsCurve())
        return GetLineSegmentAngle(index);

    const int samples = segment->GetNumPoints();
    // A direction needs two samples, so a curve that has not been sampled yet reports 0.
    if (samples < 2)
        return 0.0f;
    const int last = samples - 1;
    // Converting NaN or infinity to int is undefined, so such a position falls back to the first
    // sample. At a position of 1 the product is kSamples, one past the last index, which the
    // branch for a >= last catches.
    const float sample = std::isfinite(local) ? std::clamp(local, 0.0f, 1.0f) * BezierSegment::kSamples : 0.0f;
    const int a = static_cast<int>(sample);
    int from = a - 1;
    int to = a + 1;
    // At either end one of the two neighbours is missing, so the first or the last pair of samples
    // is used.
    if (a <= 0)
    {
        from = 0;
        to = 1;
    }
    else if (a >= last)
    {
        from = last - 1;
        to = last;
    }
    const VECTOR3 d = segment->GetPoints()[to] - segment->GetPoints()[from];
    return prv_Heading(d, Vector3Length(d));
}

float Bezier::GetLineSegmentAngle(int i) const
{
    const BezierSegment* segment = GetSegment(i);
    if (!segment)
        return 0.0f;
    const VECTOR3 d = *GetNodePoint(i + 1) - *GetNodePoint(i);
    // Divides by the stored length, so nodes moved without a recalculation give a wrong heading
    // here.
    return prv_Heading(d, segment->GetLength());
}

// ---------------------------------------------------------------------------
// Recomputation

void Bezier::Recalculate()
{
    // Without a segment there is nothing to derive.
    if (_numNodes < 2)
        return;
    // The order matters: handles must be in place before the curves are sampled from them, and all
    // lengths must be known before they become fractions.
    if (_autoAdjust)
        AutoAdjust();
    for (int i = 0; i + 1 < _numNodes; ++i)
        BezierMathForSegmentAfterNode(i);
    UpdateNodePercents();
}

void Bezier::BezierMathForSegmentAfterNode(int i)
{
    BezierSegment* segment = GetSegment(i);
    const VECTOR3* start = GetNodePoint(i);
    const VECTOR3* end = GetNodePoint(i + 1);
    if (!segment || !start || !end)
    {
        wxLogDebug("Bezier::BezierMathForSegmentAfterNode() SEGMENT NULL");
        return;
    }
    std::vector<VECTOR3>& samples = segment->GetPoints();
    // Cleared ahead of every later return, so samples of a former shape cannot outlive a change to
    // a line.
    samples.clear();
    const VECTOR3 p0 = *start;
    const VECTOR3 p3 = *end;

    // Coinciding ends count as zero length, wherever the handles are. A curve still gets its full
    // number of samples, all at the same point, so code that indexes them keeps working.
    if (p0 == p3)
    {
        if (segment->IsCurve())
            samples.assign(BezierSegment::kSamples, p0);
        segment->SetLength(0.0f);
        return;
    }
    // The number of control points, not the type, decides that this is a straight line. Its length
    // is the chord and it needs no samples.
    if (segment->GetNumControlPoints() == 0)
    {
        segment->SetLength(Vector3Length(p3 - p0));
        return;
    }
    if (segment->GetNumControlPoints() != 2)
        return;

    const VECTOR3 c0 = segment->GetControlPoints()[0];
    const VECTOR3 c1 = segment->GetControlPoints()[1];
    // Dividing by the last index makes t run from exactly 0 to exactly 1, so the first and last
    // samples fall on the nodes.
    const int last = BezierSegment::kSamples - 1;
    samples.reserve(BezierSegment::kSamples);
    float length = 0.0f;
    for (int j = 0; j <= last; ++j)
    {
        const float t = static_cast<float>(j) / last;
        const float d = 1.0f - t;
        // Cubic Bernstein weights, which add up to 1. At t = 0.5 they are 0.125, 0.375, 0.375 and
        // 0.125.
        const float b0 = d * d * d;
        const float b1 = 3.0f * t * d * d;
        const float b2 = 3.0f * t * t * d;
        const float b3 = t * t * t;
        samples.push_back(p0 * b0 + c0 * b1 + c1 * b2 + p3 * b3);
        // The length is that of the chain of chords between samples, so it comes out slightly
        // short of the true curve.
        if (j > 0)
            length += Vector3Length(samples[j] - samples[j - 1]);
    }
    segment->SetLength(length);
}

// Gives every node its share of the total length walked so far. Segments of length 2, 3 and 5 put
// the four nodes at 0, 0.2, 0.5 and 1. The ends are set outright so that rounding cannot move
// them, and in a path of zero length the inner nodes get 1 to avoid dividing by zero.
void Bezier::UpdateNodePercents()
{
    const float total = GetLength();
    float walked = 0.0f;
    for (int k = 0; k < _numNodes; ++k)
    {
        BezierNode* node = GetNode(k);
        if (!node)
            continue;
        if (k == 0)
            node->SetPercent(0.0f);
        else if (k == _numNodes - 1)
            node->SetPercent(1.0f);
        else
            node->SetPercent(total == 0.0f ? 1.0f : walked / total);
        // A missing segment reports -1; counting it as zero matches GetLength, which skips it.
        if (k + 1 < _numNodes)
            walked += std::max(GetSegmentLength(k), 0.0f);
    }
}

// Handle 0 of segment i belongs to node i and handle 1 to node i + 1. Only x and y change, and
// nothing is resampled, so the caller has to recalculate.
void Bezier::MoveControlPoint(float x, float y, int i, int j)
{
    BezierSegment* segment = GetSegment(i);
    if (!segment || j < 0 || j > 1 || j >= segment->GetNumControlPoints())
        return;
    VECTOR3& moved = *segment->GetControlPoint(j);
    moved.x = x;
    moved.y = y;

    // Keep the handles in line through a smooth node.
    const int neighbourIndex = j == 0 ? i - 1 : i + 1;
    const int nodeIndex = j == 0 ? i : i + 1;
    // At a smooth node between two curves the opposite handle is reflected through the node, which
    // also makes both handles equally long: node (5, 5) with a handle at (6, 7) puts the other at
    // (4, 3). Next to a line, at a corner or at a path end it is left alone.
    BezierSegment* neighbour = GetSegment(neighbourIndex);
    const BezierNode* node = GetNode(nodeIndex);
    if (!neighbour || !neighbour->IsCurve() || neighbour->GetNumControlPoints() != 2 || !node ||
        !node->IsSmooth())
        return;
    *neighbour->GetControlPoint(j == 0 ? 1 : 0) = node->GetPoint() * 2.0f - moved;
}

// Runs over each inner node and lays its handles parallel to the line between its two neighbours.
// The handle length is a quarter of the mean distance to them. For (0, 0), (4, 3) and (8, 0) both
// distances are 5 and the span is 8, so k = 5 / 32 and the handles lie at (2.75, 3) and (5.25, 3).
void Bezier::AutoAdjust()
{
    if (_numNodes < 3)
        return;
    const int lastInner = _numNodes - 3;
    for (int i = 0; i <= lastInner; ++i)
    {
        BezierNode* middle = GetNode(i + 1);
        const BezierSegment* before = GetSegment(i);
        const BezierSegment* after = GetSegment(i + 1);
        if (!middle || !before || !after)
            return;
        // Must come before the handles are moved: MoveControlPoint reflects onto the next curve
        // only at a smooth node, and the branch for a curve before the node relies on that for the
        // other side.
        middle->SetSmooth(true);
        const VECTOR3 p0 = *GetNodePoint(i);
        const VECTOR3 p1 = middle->GetPoint();
        const VECTOR3 p2 = *GetNodePoint(i + 2);

        // When both neighbours coincide there is no direction to follow; k = 0 then puts the
        // handle on the node itself.
        const float span = Vector3Length(p2 - p0);
        const float k = span == 0.0f
                            ? 0.0f
                            : ((Vector3Length(p1 - p0) + Vector3Length(p1 - p2)) / 2.0f) / (4.0f * span);
        if (before->IsLine())
        {
            // Between two lines there is no handle to place, so only the smooth mark is set.
            if (!after->IsCurve())
                continue;
            const VECTOR3 handle = p1 + (p2 - p0) * k;
            MoveControlPoint(handle.x, handle.y, i + 1, 0);
        }
        else
        {
            const VECTOR3 handle = p1 + (p0 - p2) * k;
            MoveControlPoint(handle.x, handle.y, i, 1);
        }

        // The free handles at the two ends point at their neighbours.
        if (i == 0 && before->IsCurve() && before->GetNumControlPoints() == 2)
        {
            // Halfway between the end node and the curve's other handle, so that handle has to be
            // placed first, which the code above has just done.
            const VECTOR3 mid = (p0 + before->GetControlPoints()[1]) * 0.5f;
            MoveControlPoint(mid.x, mid.y, i, 0);
        }
        if (i == lastInner && after->IsCurve() && after->GetNumControlPoints() == 2)
        {
            const VECTOR3 mid = (p2 + after->GetControlPoints()[0]) * 0.5f;
            MoveControlPoint(mid.x, mid.y, i + 1, 1);
        }
    }
}

// ---------------------------------------------------------------------------
// Editing

void Bezier::AddNode(const VECTOR3& at, int after)
{
    // The point may be one of this path's own nodes, which move as parts
    // are inserted.
    const VECTOR3 point = at;
    // -1 asks for the end of the path. On an empty path the result is still -1, which leads to the
    // branch below that stores a lone node without a segment.
    if (after == -1)
        after = _numNodes - 1;
    if (after != -1 && !IsNodeIndex(after))
    {
        wxLogDebug("Bezier::AddNode: no node %i to add after", after);
        return;
    }
    const int position = 2 * after;
    ++_numNodes;
    if (position < 0)
    {
        _parts.emplace_back(point);
        return;
    }
    // Inserting after node 1, at part 2, puts a line at 3 and the new node at 4. The old segment
    // moves to 5 and now leads from the new node to the former next one, keeping its type and
    // handles.
    _parts.emplace(_parts.begin() + position + 1, BEZIER_PART_LINE);
    _parts.emplace(_parts.begin() + position + 2, point);
    Recalculate();
}

// Adds a node on the path without changing its shape. A fraction outside 0 to 1 resolves to the
// start of segment 0, so the new node then falls on the first one.
void Bezier::AddNodeAt(float x)
{
    int s = 0;
    const float t = GetSegmentPercent(x, s);
    BezierSegment* segment = GetSegment(s);
    if (!segment)
        return;

    BezierNode node;
    // Provisional only: the recalculation at the end replaces it with the measured fraction.
    node.SetPercent(x);
    node.SetSmooth(true);
    BezierSegment added(BEZIER_PART_LINE);

    if (segment->IsLine())
        node.SetPoint(GetPointAt(x));
    else if (segment->IsCurve() && segment->GetNumControlPoints() == 2)
    {
        // Subdivide the curve at t; the two halves trace the same curve.
        const VECTOR3 p0 = *GetNodePoint(s);
        const VECTOR3 c0 = segment->GetControlPoints()[0];
        const VECTOR3 c1 = segment->GetControlPoints()[1];
        const VECTOR3 p3 = *GetNodePoint(s + 1);
        // Repeated interpolation at t (de Casteljau). With (0, 0), (0, 4), (4, 4), (4, 0) and t =
        // 0.5 the first round gives (0, 2), (2, 4), (4, 2), the second (1, 3), (3, 3), and the new
        // node is (2, 3).
        const VECTOR3 q0 = p0 + (c0 - p0) * t;
        const VECTOR3 q1 = c0 + (c1 - c0) * t;
        const VECTOR3 q2 = c1 + (p3 - c1) * t;
        const VECTOR3 r0 = q0 + (q1 - q0) * t;
        const VECTOR3 r1 = q1 + (q2 - q1) * t;
        node.SetPoint(r0 + (r1 - r0) * t);
        // The existing segment becomes the first half. Its old handles were copied above, since
        // they are gone from here on.
        segment->ClearControlPoints();
        segment->AddControlPoint(q0);
        segment->AddControlPoint(r0);
        added.SetType(BEZIER_PART_CURVE);
        added.AddControlPoint(r1);
        added.AddControlPoint(q2);
    }
    else
    {
        wxLogError("Bezier::AddNodeAt: Bezier segment detected with wrong type=%i",
                   static_cast<int>(segment->GetType()));
        wxFAIL_MSG("Bezier::AddNodeAt: segment of a wrong type");
        return;
    }

    // The new node follows the existing segment and the second half follows the node, so the old
    // end node moves up by two parts. The segment pointer must not be used after this insertion.
    _parts.emplace(_parts.begin() + 2 * s + 2, node);
    _parts.emplace(_parts.begin() + 2 * s + 3, std::move(added));
    ++_numNodes;

    // Inserting a node never moves the control points already there.
    const bool autoAdjust = _autoAdjust;
    _autoAdjust = false;
    Recalculate();
    _autoAdjust = autoAdjust;
}

// Splits halfway by length: a segment from 0.2 to 0.5 is cut at 0.35. The first half keeps index i
// and becomes the selected one.
bool Bezier::SplitSegment(int i)
{
    if (i < 0 || !IsNodeIndex(i + 1))
    {
        wxLogError("Bezier::SplitSegment(%i) segment + 1 does not exist.  requested segment cannot be split", i);
        return false;
    }
    AddNodeAt((GetNodePercent(i) + GetNodePercent(i + 1)) / 2.0f);
    _selectedSegment = i;
    return true;
}

// Returns the stretch before x and keeps the rest in this path. At 1 or above everything is handed
// over and this path is left empty.
boost::shared_ptr<Bezier> Bezier::SplitAt(float x)
{
    boost::shared_ptr<Bezier> result(new Bezier(true));
    if (x >= 1.0f)
    {
        *result = *this;
        Clear();
        return result;
    }

    PartList before;
    const int a = GetNodeIndexAt(x);
    if (GetSegment(a - 1))
    {
        AddNodeAt(x); // the split node is now node a
        // Takes nodes and segments 0 to a - 1. Splitting segment 1 of a three-node path gives a =
        // 2 and seven parts: four move out and three remain, which is two nodes.
        std::move(_parts.begin(), _parts.begin() + 2 * a, std::back_inserter(before));
        _parts.erase(_parts.begin(), _parts.begin() + 2 * a);
        // Both paths need the split node as an end, so it is copied to the first and stays as the
        // start of the second.
        before.push_back(_parts.front());
        _numNodes -= a;
    }
    // Set before the recalculation so that the handles produced by the subdivision are kept in the
    // returned path.
    result->SetAutoAdjust(false);
    // Replaces the default nodes made above. When there was no segment to split the list is empty,
    // and so is the returned path.
    result->SetParts(std::move(before));
    result->Recalculate();
    Recalculate();
    return result;
}

void Bezier::RemoveNode(int i)
{
    // At least two nodes must remain, so a path of two is left unchanged.
    if (!IsNodeIndex(i) || _numNodes < 3)
        return;
    // The last node goes with the segment before it, any other with the one after.
    const int first = i == _numNodes - 1 ? 2 * i - 1 : 2 * i;
    // A node and one segment go together, which keeps the list alternating. In a path of three
    // nodes, node 1 takes parts 2 and 3 with it, and node 2 takes parts 3 and 4.
    _parts.erase(_parts.begin() + first, _parts.begin() + first + 2);
    --_numNodes;
    // Lowered whichever node went, so a selection of the last segment is still in range in the
    // shorter path.
    if (_selectedSegment > 0)
        --_selectedSegment;
    Recalculate();
}

void Bezier::MoveNode(float x, float y, int i, bool recalculate)
{
    if (!GetNode(i))
    {
        // A reset path has just the nodes 0 and 1, so for any higher index creating it would not
        // help.
        if (i != 0 && i != 1)
        {
            wxLogError("Bezier::MoveNode node at position %i can't be found, leaving.", i);
            return;
        }
        wxLogError("Bezier::MoveNode node at position %i can't be found, creating.", i);
        // Has to come first, because InitDefaultNodes leaves a list that has parts alone.
        Clear();
        InitDefaultNodes();
    }
    VECTOR3& point = GetNode(i)->GetPoint();
    // Taken before the point is overwritten. The move puts the node at z = 0, and the delta
    // carries that change in z over to its handles.
    const VECTOR3 delta = VECTOR3(x, y, 0.0f) - point;
    point = VECTOR3(x, y, 0.0f);

    // The handles on either side travel with the node.
    BezierSegment* after = GetSegment(i);
    if (after && after->IsCurve() && after->GetNumControlPoints() == 2)
        *after->GetControlPoint(0) += delta;
    BezierSegment* before = GetSegment(i - 1);
    if (before && before->IsCurve() && before->GetNumControlPoints() == 2)
        *before->GetControlPoint(1) += delta;
    // A caller that moves several nodes can pass false and recalculate once at the end; until then
    // lengths and fractions are out of date.
    if (recalculate)
        Recalculate();
}

void Bezier::MoveNodeTo(const VECTOR3& p, int i, bool recalculate)
{
    MoveNode(p.x, p.y, i, recalculate);
}

// A pick holds a kind, an index and, for control points, the handle number 0 or 1. Picks that are
// too short or of another kind are ignored, and the first argument is not used.
void Bezier::MoveHandle(int, const std::vector<int>& pick, const VECTOR3& p, bool recalculate)
{
    if (pick.size() < 2)
        return;
    if (pick[0] == kPickNode)
        MoveNode(p.x, p.y, pick[1], recalculate);
    else if (pick[0] == kPickControlPoint && pick.size() >= 3)
    {
        // A dragged handle is the user's: automatic handles stay off from now on.
        _autoAdjust = false;
        MoveControlPoint(p.x, p.y, pick[1], pick[2]);
        if (recalculate)
            Recalculate();
    }
}

void Bezier::ClickHandle(int, const std::vector<int>& pick, const VECTOR3& p, const wxKeyboardState* keys)
{
    if (pick.size() < 2)
        return;
    if (pick[0] == kPickSegment)
    {
        // Without a key state from the caller the keyboard is asked directly. With Alt held, the
        // click also adds a node at the nearest place on the path.
        const bool altDown = keys ? keys->AltDown() : wxGetKeyState(WXK_ALT);
        if (altDown)
            AddNodeAt(GetPercentOfClosestPoint(p));
        _selectedSegment = pick[1];
    }
    else if (pick[0] == kPickControlPoint && pick.size() >= 3)
    {
        const int modifiers = keys ? keys->GetModifiers() : wxGetMouseState().GetModifiers();
        // Handle 0 belongs to the node before the segment, handle 1 to the one after. Exactly Ctrl
        // makes that node a corner; no modifier, or Ctrl combined with another, makes it smooth.
        if (BezierNode* node = GetNode(pick[2] == 0 ? pick[1] : pick[1] + 1))
            node->SetSmooth(modifiers != wxMOD_CONTROL);
    }
}

// Changes one segment, with -1 standing for the selected one. A missing segment or a type other
// than line or curve changes nothing and returns false. A curve that already has two handles keeps
// them.
bool Bezier::SetSegmentTypeAfter(int type, int i)
{
    if (i == -1)
        i = _selectedSegment;
    BezierSegment* segment = GetSegment(i);
    if (!segment || (type != BEZIER_PART_LINE && type != BEZIER_PART_CURVE))
        return false;

    if (type == BEZIER_PART_LINE)
        segment->ClearControlPoints();
    else if (!segment->IsCurve() || segment->GetNumControlPoints() != 2)
    {
        // An S-shaped curve: handles a third of the chord long, turned 45
        // degrees, on opposite sides of the chord.
        const VECTOR3 p0 = *GetNodePoint(i);
        const VECTOR3 p1 = *GetNodePoint(i + 1);
        // For a chord from (0, 0) to (10, 0) the offset is 3.3 long, so the handles lie about 2.33
        // and 7.67 along the chord, each 2.33 to its own side.
        const VECTOR3 r(Vector2Rotate(VECTOR2((p1 - p0) * 0.33f), 45.0f));
        segment->ClearControlPoints();
        segment->AddControlPoint(p0 + r);
        segment->AddControlPoint(p1 - r);
        // Moving the handle to where it already is looks idle, but the call also lines up the
        // previous curve's handle when the node between them is smooth.
        const VECTOR3 first = segment->GetControlPoints()[0];
        if (i > 0 && GetSegmentType(i - 1) == BEZIER_PART_CURVE)
            MoveControlPoint(first.x, first.y, i, 0);
    }
    segment->SetType(static_cast<BezierPartType>(type));
    BezierMathForSegmentAfterNode(i);
    // One changed length shifts the share of every inner node, so all fractions are renewed
    // although just this segment was measured.
    UpdateNodePercents();
    return true;
}

void Bezier::SetAllSegmentTypes(int type)
{
    for (int i = 0; i + 1 < _numNodes; ++i)
        SetSegmentTypeAfter(type, i);
    // Also resamples curves whose second handle was moved when the segment after them was
    // converted.
    Recalculate();
}

// Reflects nodes and handles across a plane through the centre: with centre 5, a coordinate of 2
// becomes 8. Without a given centre the middle of the box around the nodes is used. An axis
// outside 0 to 2 is ignored.
void Bezier::MirrorNodes(int axis, const VECTOR3* centre)
{
    if (axis < 0 || axis > 2)
        return;
    VECTOR3 c;
    if (centre)
        c = *centre;
    else
    {
        BoundingBox box(false);
        CollectNodePoints(box);
        c = box.GetCentre();
    }
    for (int i = 0; i < _numNodes; ++i)
    {
        if (VECTOR3* point = GetNodePoint(i))
            (*point)[axis] = 2.0f * c[axis] - (*point)[axis];
        if (BezierSegment* segment = GetSegment(i))
            segment->MirrorControlPoints(axis, c);
    }
    Recalculate();
}

// Adds to whatever the box holds already. Handles and samples are left out, so a curve may bulge
// beyond the result.
void Bezier::CollectNodePoints(BoundingBox& box) const
{
    for (int i = 0; i < _numNodes; ++i)
        if (const VECTOR3* point = GetNodePoint(i))
            box.AddPoint(*point);
}

float Bezier::GetPercentOfClosestPoint(const VECTOR3& p) const
{
    const VECTOR3* first = GetNodePoint(0);
    if (!first)
        return 0.0f;
    // The search starts from the first node, and a segment has to be strictly nearer to replace
    // it. Ties therefore go to the earlier place, and a point nearest to the start yields 0.
    float best = Vector3Length(p - *first);
    int bestSegment = -1;
    float bestLocal = 0.0f;

    for (int s = 0; s + 1 < _numNodes; ++s)
    {
        const BezierSegment* segment = GetSegment(s);
        if (!segment)
            continue;
        const VECTOR3 a = *GetNodePoint(s);
        const VECTOR3 b = *GetNodePoint(s + 1);
        VECTOR3 candidate;
        float local = 0.0f;
        if (segment->IsCurve())
        {
            // On a curve just the stored samples are compared, so the precision is that of the
            // sampling.
            int sample = 0;
            candidate = segment->GetClosestPoint(p, sample);
            local = static_cast<float>(sample) / BezierSegment::kSamples;
        }
        else
        {
            const VECTOR2 ab(b - a);
            const float squared = ab.x * ab.x + ab.y * ab.y;
            // Projects the point onto the line in x and y. For (0, 0) to (10, 0) and the point (3,
            // 4), t is 0.3 and the candidate (3, 0), at distance 4. The clamp keeps the candidate
            // between the nodes, and coinciding nodes use t = 0.
            float t = squared == 0.0f ? 0.0f : ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / squared;
            t = std::clamp(t, 0.0f, 1.0f);
            candidate = a + (b - a) * t;
            const float chord = Vector3Length(b - a);
            // A zero-length segment sits at a single fraction.
            local = chord == 0.0f ? 0.0f : Vector3Length(p - a) / chord;
        }
        const float distance = Vector3Length(p - candidate);
        if (distance < best)
        {
            best = distance;
            bestSegment = s;
            bestLocal = local;
        }
    }
    if (bestSegment < 0)
        return 0.0f;
    const float start = GetNodePercent(bestSegment);
    // Scales the position within the segment to the whole path: 0.5 in a segment from 0.2 to 0.5
    // gives 0.35.
    return start + bestLocal * (GetNodePercent(bestSegment + 1) - start);
}

// True at a peak or valley along the axis, where both neighbours lie on the same side by more than
// e: 2, 5, 3 turns at 5, while 2, 5, 7 does not.
bool Bezier::prv_IsTurningNode(int node, int axis, float e) const
{
    // The node before node 0 is the one before the last: a closed outline
    // ends where it starts.
    const int previous = node == 0 ? _numNodes - 2 : node - 1;
    const VECTOR3* q = GetNodePoint(previous);
    const VECTOR3* p0 = GetNodePoint(node);
    const VECTOR3* p1 = GetNodePoint(node + 1);
    if (!q || !p0 || !p1)
        return false;
    const float v = (*p0)[axis];
    return (v < (*q)[axis] - e && v < (*p1)[axis] - e) || (v > (*q)[axis] + e && v > (*p1)[axis] + e);
}

// Finds the height h at which the vertical line x = v meets segment a. The segment is treated as
// the straight chord between its nodes, even if it is a curve. kind becomes 1 when the hit is the
// start node and stays 0 otherwise.
bool Bezier::IsXOnSegment(int a, float v, float& h, float e, int& kind) const
{
    kind = 0;
    if (_numNodes < 2)
    {
        wxLogError("%s loc %i is greater than the number of nodesin this Bezier: %i.", "Bezier::IsXOnSegment:", a,
                   _numNodes);
        return false;
    }
    if (!IsSegmentIndex(a))
        return false;
    const VECTOR3 p0 = *GetNodePoint(a);
    const VECTOR3 p1 = *GetNodePoint(a + 1);
    if (v < std::min(p0.x, p1.x) - e || v > std::max(p0.x, p1.x) + e)
        return false;
    if (std::fabs(p0.x - v) <= e)
    {
        // At a turning node the line touches the path without passing to the other side, so it
        // does not count as a crossing.
        if (prv_IsTurningNode(a, 0, e))
            return false;
        h = p0.y;
        kind = 1;
        return true;
    }
    // The next segment reports its start node.
    if (std::fabs(p1.x - v) <= e)
        return false;
    const VECTOR3 d = p1 - p0;
    if (d.x == 0.0f)
        return false;
    const float s = d.y / d.x;
    // For an almost level segment the start height is returned directly, since rounding could push
    // the computed one out of the narrow range tested below.
    if (-e < s && s < e)
    {
        h = p0.y;
        return true;
    }
    // From (0, 0) to (10, 5) the slope is 0.5, so v = 4 gives h = 2.
    h = s * v + (p0.y - s * p0.x);
    return std::min(p0.y, p1.y) <= h && h <= std::max(p0.y, p1.y);
}

// The counterpart for a horizontal line y = v, with h as the x position. Start nodes, end nodes
// and turning nodes follow the same rules as in IsXOnSegment.
bool Bezier::IsYOnSegment(int a, float v, float& h, float e, int& kind) const
{
    kind = 0;
    if (_numNodes < 2)
    {
        wxLogError("Bezier::IsYOnSegment - loc %i is greater than the number of nodesin this Bezier: %i.", a,
                   _numNodes);
        return false;
    }
    if (!IsSegmentIndex(a))
        return false;
    const VECTOR3 p0 = *GetNodePoint(a);
    const VECTOR3 p1 = *GetNodePoint(a + 1);
    if (v < std::min(p0.y, p1.y) - e || v > std::max(p0.y, p1.y) + e)
        return false;
    if (std::fabs(p0.y - v) <= e)
    {
        if (prv_IsTurningNode(a, 1, e))
            return false;
        h = p0.x;
        kind = 1;
        return true;
    }
    if (std::fabs(p1.y - v) <= e)
        return false;
    const VECTOR3 d = p1 - p0;
    if (d.y == 0.0f)
        return false;
    // An upright segment has no finite slope, but its x is the same everywhere.
    if (d.x == 0.0f)
    {
        h = p0.x;
        return std::min(p0.y, p1.y) - e <= v && v <= std::max(p0.y, p1.y) + e;
    }
    const float s = d.y / d.x;
    // The line equation solved for x: from (0, 0) to (10, 5), v = 2 gives 2 / 0.5 = 4.
    h = (v - (p0.y - s * p0.x)) / s;
    return std::min(p0.x, p1.x) <= h && h <= std::max(p0.x, p1.x);
}

bool Bezier::IsOnSegment(int segment, int axis, float v, float& hit, float tolerance, int& kind) const
{
    if (axis == 0)
        return IsXOnSegment(segment, v, hit, tolerance, kind);
    if (axis == 1)
        return IsYOnSegment(segment, v, hit, tolerance, kind);
    kind = 0;
    return false;
}

std::vector<float> Bezier::FindAxisCrossings(int axis, float v, float tolerance) const
{
    // The map sorts the positions and merges equal ones, the later segment's kind winning. NaN is
    // kept out because it cannot be ordered as a key.
    std::map<float, int> hits; // position -> kind (1: through a node)
    for (int s = 0; s + 1 < _numNodes; ++s)
    {
        float h = 0.0f;
        int kind = 0;
        if (IsOnSegment(s, axis, v, h, tolerance, kind) && !std::isnan(h))
            hits[h] = kind;
    }

    // Of two neighbouring crossings through nodes only the first counts;
    // the last pair is left as it is.
    if (hits.size() > 2)
    {
        auto first = hits.begin();
        auto second = std::next(first);
        while (second != hits.end() && std::next(second) != hits.end())
        {
            // After an erase, first stays put and is compared with the next hit, so a whole run
            // shrinks to its first member. Crossings at 1, 2, 3 and 6, the first three through
            // nodes, leave 1 and 6; with only 1, 2 and 3 the result is 1 and 3.
            if (first->second == 1 && second->second == 1)
                second = hits.erase(second);
            else
                first = second++;
        }
    }

    std::vector<float> crossings;
    crossings.reserve(hits.size());
    for (const auto& hit : hits)
        crossings.push_back(hit.first);
    return crossings;
}

// ---------------------------------------------------------------------------
// JSON

void Bezier::EmitJsonRapid(rapidjson::Value& value, rapidjson::MemoryPoolAllocator<>& allocator,
                           bool compact) const
{
    if (!value.IsObject())
        value.SetObject();
    // The short form holds no coordinates, so whoever reads it must know the ends from elsewhere;
    // ImportJsonRapid turns such an object into an empty path.
    if (compact && _numNodes == 2 && GetSegmentType(0) == BEZIER_PART_LINE)
    {
        value.AddMember("type", "line", allocator);
        return;
    }
    value.AddMember("type", "bezier", allocator);

    rapidjson::Value segments(rapidjson::kArrayType);
    const VECTOR3* start = nullptr;
    const BezierSegment* current = nullptr;
    const char* typeText = "";
    for (const auto& part : _parts)
    {
        if (part->IsNode())
        {
            const VECTOR3& point = static_cast<const BezierNode&>(*part).GetPoint();
            // Each node after the first closes an element made of the previous node, the handles
            // of a curve and itself. Inner nodes are thus written twice, as the end of one element
            // and the start of the next.
            if (start)
            {
                rapidjson::Value element(rapidjson::kObjectType);
                // StringRef stores the pointer without copying the text, which works because
                // typeText points to string literals.
                element.AddMember("type", rapidjson::StringRef(typeText), allocator);
                rapidjson::Value nodes(rapidjson::kArrayType);
                AppendJsonPoint(nodes, *start, allocator);
                if (current && current->IsCurve())
                    for (const VECTOR3& control : current->GetControlPoints())
                        AppendJsonPoint(nodes, control, allocator);
                AppendJsonPoint(nodes, point, allocator);
                element.AddMember("nodes", nodes, allocator);
                segments.PushBack(element, allocator);
                current = nullptr;
            }
            start = &point;
        }
        else if (part->IsLine())
        {
            typeText = "line";
            current = static_cast<const BezierSegment*>(part.get());
        }
        else if (part->IsCurve())
        {
            typeText = "bezier";
            current = static_cast<const BezierSegment*>(part.get());
        }
        else
            wxLogStatus("Bezier::EmitJsonRapid type: defaulted");
    }
    value.AddMember("segments", segments, allocator);

    rapidjson::Value own(rapidjson::kObjectType);
    own.AddMember("autoAdjust", _autoAdjust, allocator);
    value.AddMember("stridera", own, allocator);
}

void Bezier::ImportJsonRapid(const rapidjson::Value& value)
{
    Clear();
    // Off unless the JSON turns it on, so handles of paths without this setting stay where they
    // were written.
    _autoAdjust = false;
    if (!value.IsObject())
    {
        wxLogError("Bezier::ImportJsonRapid: a path must be a JSON object");
        return;
    }

    const auto segments = value.FindMember("segments");
    // A missing list is accepted without a message and gives an empty path; one of the wrong type
    // is reported and gives the same.
    if (segments != value.MemberEnd() && !segments->value.IsArray())
        wxLogError("Bezier::ImportJsonRapid: \"segments\" is not a list");
    if (segments != value.MemberEnd() && segments->value.IsArray())
    {
        const auto& list = segments->value.GetArray();
        // Each element gives a node and a segment, the last one its end
        // node too.
        _parts.reserve(2 * static_cast<std::size_t>(list.Size()) + 1);
        for (rapidjson::SizeType i = 0; i < list.Size(); ++i)
            prv_ImportJsonSegment(list[i], i + 1 == list.Size());
    }

    const auto own = value.FindMember("stridera");
    if (own != value.MemberEnd() && own->value.IsObject())
    {
        const auto autoAdjust = own->value.FindMember("autoAdjust");
        if (autoAdjust != own->value.MemberEnd() && autoAdjust->value.IsBool())
            _autoAdjust = autoAdjust->value.GetBool();
    }
    // Needed before Recalculate in every case: Clear set the node count to zero, reading the
    // segments does not touch it, and this call works it out.
    prv_RepairImportedParts();
    Recalculate();
}

// One element of "segments": its start node and the segment, and for the
// last element also the end node. Elements without a list of nodes add nothing.
void Bezier::prv_ImportJsonSegment(const rapidjson::Value& element, bool last)
{
    if (!element.IsObject() || !element.HasMember("nodes") || !element["nodes"].IsArray())
    {
        wxLogError("Bezier::ImportJsonRapid: a segment without a list of nodes is skipped");
        return;
    }
    const auto type = element.FindMember("type");
    // Anything but the text "line", a missing type included, is read as a curve.
    const bool isLine = type != element.MemberEnd() && type->value.IsString() &&
                        std::string(type->value.GetString()) == "line";
    const auto& points = element["nodes"].GetArray();
    const rapidjson::SizeType count = points.Size();

    // Just the start point is taken from an element, since its end is expected to be the start of
    // the next one. With an empty list a default point stands in.
    _parts.emplace_back(count > 0 ? ReadJsonPoint(points[0]) : VECTOR3());
    BezierSegment segment(isLine ? BEZIER_PART_LINE : BEZIER_PART_CURVE);
    if (!isLine)
    {
        if (count > 1 && points[1].IsArray())
            segment.AddControlPoint(ReadJsonPoint(points[1]));
        if (count > 2 && points[2].IsArray())
            segment.AddControlPoint(ReadJsonPoint(points[2]));
    }
    _parts.push_back(std::move(segment));
    if (last && count > 0)
        _parts.emplace_back(ReadJsonPoint(points[count - 1]));
}

// A path read from outside must hold together: it ends with a node, and
// every curve has its two control points. A curve of fewer is read as a
// line: kept, it would be written with the end node among its points and
// read back as another curve, so the path would change on its way through
// a package.
void Bezier::prv_RepairImportedParts()
{
    // Happens when the last element was skipped or had no points, since the end node comes from
    // there.
    if (!_parts.empty() && !_parts.back()->IsNode())
    {
        wxLogError("Bezier::ImportJsonRapid: the path ends without an end node; its last segment is dropped");
        _parts.pop_back();
    }
    // Odd positions hold segments because the import adds nodes and segments in pairs; the cast
    // below depends on that.
    for (std::size_t k = 1; k < _parts.size(); k += 2)
    {
        auto* segment = static_cast<BezierSegment*>(_parts[k].get());
        if (segment->IsCurve() && segment->GetNumControlPoints() != 2)
        {
            wxLogError("Bezier::ImportJsonRapid: curve segment %i has %i control points; read as a line",
                       static_cast<int>(k / 2), segment->GetNumControlPoints());
            segment->ClearControlPoints();
            segment->SetType(BEZIER_PART_LINE);
        }
    }
    _numNodes = static_cast<int>(_parts.size() + 1) / 2;
}

// ---------------------------------------------------------------------------
// Archive

template <class Archive>
void Bezier::save(Archive& ar, const unsigned int) const
{
    // Setting, part count, then a type and the part itself for each: load reads in this order, so
    // a change here needs the same change there.
    ar << _autoAdjust;
    const int count = static_cast<int>(_parts.size());
    ar << count;
    for (const auto& part : _parts)
    {
        const int type = part->GetType();
        ar << type;
        if (part->IsNode())
            ar << static_cast<const BezierNode&>(*part);
        else if (part->IsLine() || part->IsCurve())
            ar << static_cast<const BezierSegment&>(*part);
        else
            wxLogStatus("Bezier::save type: defaulted");
    }
}

// Replaces the path with the archived one. If reading or checking a part fails, the path is
// emptied and the exception passed on, so no half-read path remains.
template <class Archive>
void Bezier::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<Bezier>(version, "Bezier");
    Clear();
    ar >> _autoAdjust;
    int count = 0;
    ar >> count;
    const std::size_t n = srd::archive::CheckCount(count, "Bezier parts");
    // Room for a usual path at once; a damaged count is not trusted that far.
    _parts.reserve(std::min<std::size_t>(n, 256));
    try
    {
        for (std::size_t k = 0; k < n; ++k)
        {
            int type = 0;
            ar >> type;
            // Each part is read where it stays.
            if (type == BEZIER_PART_NODE)
            {
                _parts.emplace_back(VECTOR3());
                ar >> static_cast<BezierNode&>(*_parts.back());
            }
            else if (type == BEZIER_PART_LINE || type == BEZIER_PART_CURVE)
            {
                // Curves start as lines here too. Nothing in this function sets the type
                // afterwards, so the segment's own archived data has to.
                _parts.emplace_back(BEZIER_PART_LINE);
                ar >> static_cast<BezierSegment&>(*_parts.back());
            }
            else
            {
                // Nothing was written after an unknown type, so what follows
                // cannot be trusted to line up with the parts.
                wxLogWarning("Bezier::load type: defaulted");
                throw srd::archive::Error("Bezier::load: unknown part type " + std::to_string(type));
            }
        }
        _numNodes = static_cast<int>(_parts.size() + 1) / 2;
        // Comes before Recalculate, which relies on alternating parts and on curves with two
        // control points.
        prv_CheckLoadedParts();
    }
    catch (...)
    {
        Clear();
        throw;
    }
    Recalculate();
}

// Parts must alternate node, segment, ..., node, and every segment must
// carry the control points of its type.
void Bezier::prv_CheckLoadedParts() const
{
    for (std::size_t k = 0; k < _parts.size(); ++k)
    {
        const BezierPart& part = *_parts[k];
        // Even positions must hold nodes and odd ones segments. The cast further down is valid
        // because nodes have been passed over by then.
        if (part.IsNode() != (k % 2 == 0))
            throw srd::archive::Error("Bezier::load: nodes and segments do not alternate");
        if (part.IsNode())
            continue;
        const int controlPoints = static_cast<const BezierSegment&>(part).GetNumControlPoints();
        if (controlPoints != (part.IsCurve() ? 2 : 0))
            throw srd::archive::Error("Bezier::load: segment with " + std::to_string(controlPoints) +
                                      " control points");
    }
    // An empty list is accepted; otherwise an even number of parts means the end node is missing.
    if (!_parts.empty() && !_parts.back()->IsNode())
        throw srd::archive::Error("Bezier::load: the path ends with a segment");
}

// The template bodies exist in this source file alone, so these two lines create the versions
// other files link to. A further archive type needs its own line.
template void Bezier::save(srd::archive::OutputArchive&, const unsigned int) const;
template void Bezier::load(srd::archive::InputArchive&, const unsigned int);
