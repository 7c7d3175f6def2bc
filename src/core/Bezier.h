#pragma once
// An open path on the field: nodes joined by straight or cubic Bezier
// segments. Positions along it are fractions (0..1) of its length, found
// through cached node fractions and, within a curve, through cached samples;
// the caches are rebuilt by Recalculate and by every editing operation.

#include "core/ArchiveSupport.h"
#include "core/BezierNode.h"
#include "core/BezierPartSlot.h"
#include "core/BezierSegment.h"
#include "core/SharedCountRoom.h"
#include "core/Vector.h"

#include <boost/container/small_vector.hpp>
#include <boost/shared_ptr.hpp>
#include <rapidjson/fwd.h>

#include <memory>
#include <vector>

class BoundingBox;
class wxKeyboardState;

// Read from a file through a shared pointer, its count shares its block.
class Bezier final : public srd::SharedCountRoom
{
public:
    // The parts in path order, held in place: node 0, segment 0, node 1,
    // ..., last node. Most paths are one straight move (node, line, node):
    // their parts need no block of their own. A pointer to a part lasts
    // until a part is added or removed.
    using PartList = boost::container::small_vector<BezierPartSlot, 3>;

    // Interaction states, the same numbers as the forms' states.
    static constexpr int kStateHighlighted = 530;
    static constexpr int kStateEditing = 531;
    static constexpr int kStateNormal = 532;

    // Handle kinds in a pick: node, control point, segment.
    static constexpr int kPickNode = 0;
    static constexpr int kPickControlPoint = 1;
    static constexpr int kPickSegment = 3;

    // With default nodes: two nodes at the origin joined by a line.
    explicit Bezier(bool withDefaultNodes = true);
    // A polygon through the points; takes ownership of them.
    Bezier(int n, std::vector<VECTOR3*> points);
    Bezier(const Bezier& other);
    virtual ~Bezier();
    Bezier& operator=(const Bezier& other);

    // Construction and replacement.
    void SetNodes(int n, std::vector<VECTOR3*> points);
    void SetParts(PartList parts);
    void InitDefaultNodes();
    void Clear();
    void ClearSegmentPoints();

    // Queries on the cached geometry.
    int GetNumNodes() const { return _numNodes; }
    bool IsNodeIndex(int i) const;
    bool IsSegmentIndex(int i) const;
    BezierNode* GetNode(int i);
    const BezierNode* GetNode(int i) const;
    VECTOR3* GetNodePoint(int i);
    const VECTOR3* GetNodePoint(int i) const;
    BezierSegment* GetSegment(int i);
    const BezierSegment* GetSegment(int i) const;
    int GetSegmentType(int i) const;
    float GetSegmentLength(int i) const;
    float GetLength() const;
    float GetNodePercent(int i) const;
    int GetNodeIndexAt(float x) const;
    float GetSegmentPercent(float x, int& segment) const;
    VECTOR3 GetPointAt(float x) const;
    float GetAngleAt(float x) const;
    float GetLineSegmentAngle(int i) const;

    // Settings read by the field view; none of them recomputes anything.
    bool GetAutoAdjust() const { return _autoAdjust; }
    void SetAutoAdjust(bool autoAdjust) { _autoAdjust = autoAdjust; }
    int GetSelectedSegment() const { return _selectedSegment; }
    void SetSelectedSegment(int segment) { _selectedSegment = segment; }
    const VECTOR4& GetColour() const { return _colour; }
    void SetColour(const VECTOR4& colour) { _colour = colour; }
    const VECTOR4& GetColour2() const { return _colour2; }
    void SetColour2(const VECTOR4& colour) { _colour2 = colour; }
    float GetLineWidth() const { return _lineWidth; }
    void SetLineWidth(float width) { _lineWidth = width; }
    int GetState() const { return _state; }
    bool IsEditing() const { return _state == kStateEditing; }
    void SetStateHighlighted() { _state = kStateHighlighted; }
    void SetStateEditing() { _state = kStateEditing; }
    void SetStateNormal() { _state = kStateNormal; }

    // Recomputation of the caches.
    void Recalculate();
    void BezierMathForSegmentAfterNode(int segment);
    void UpdateNodePercents();
    void AutoAdjust();
    void MoveControlPoint(float x, float y, int segment, int controlPoint);

    // Editing.
    void AddNode(const VECTOR3& point, int after);
    void AddNodeAt(float x);
    bool SplitSegment(int segment);
    boost::shared_ptr<Bezier> SplitAt(float x);
    void RemoveNode(int i);
    void MoveNode(float x, float y, int i, bool recalculate);
    void MoveNodeTo(const VECTOR3& p, int i, bool recalculate);
    // pick: kind, index, control point index; the name count is not used.
    // `keys` gives the modifier keys of the mouse event; without it the
    // toolkit's current key state is read.
    void MoveHandle(int nameCount, const std::vector<int>& pick, const VECTOR3& p, bool recalculate);
    void ClickHandle(int nameCount, const std::vector<int>& pick, const VECTOR3& p,
                     const wxKeyboardState* keys = nullptr);
    bool SetSegmentTypeAfter(int type, int segment);
    void SetAllSegmentTypes(int type);
    void MirrorNodes(int axis, const VECTOR3* centre = nullptr);
    void CollectNodePoints(BoundingBox& box) const;
    float GetPercentOfClosestPoint(const VECTOR3& p) const;
    bool IsXOnSegment(int segment, float v, float& hit, float tolerance, int& kind) const;
    bool IsYOnSegment(int segment, float v, float& hit, float tolerance, int& kind) const;
    bool IsOnSegment(int segment, int axis, float v, float& hit, float tolerance, int& kind) const;
    // Where the line (x = v for axis 0, y = v for axis 1) crosses the chords
    // of the path, ascending along the other axis.
    std::vector<float> FindAxisCrossings(int axis, float v, float tolerance) const;

    // JSON form, in feet.
    virtual void ImportJsonRapid(const rapidjson::Value& value);
    virtual void EmitJsonRapid(rapidjson::Value& value, rapidjson::MemoryPoolAllocator<>& allocator,
                               bool compact) const;

private:
    VECTOR4 _colour{1.0f, 1.0f, 1.0f, 1.0f};
    VECTOR4 _colour2{0.5f, 0.5f, 0.8f, 1.0f};
    float _lineWidth = 1.0f;
    int _numNodes = 0;
    PartList _parts;
    int _state = kStateNormal;
    int _selectedSegment = 0;
    bool _autoAdjust = true;

    void prv_CopyPartsFrom(const Bezier& other);
    static float prv_Heading(const VECTOR3& direction, float length);
    bool prv_IsTurningNode(int node, int axis, float tolerance) const;
    void prv_ImportJsonSegment(const rapidjson::Value& element, bool last);
    void prv_RepairImportedParts();
    void prv_CheckLoadedParts() const;

    friend class boost::serialization::access;
    // Defined for the text archives in Bezier.cpp.
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

// Curve motions and forms archive their path through a shared pointer, which
// the archive library allows only for a class that can be tracked.
STRIDERA_ARCHIVE_SHARED_CLASS(Bezier, 0)
STRIDERA_EXPORT_KEY(Bezier)

namespace boost::serialization
{
// A curve read through a pointer starts without the default nodes its load
// would drop at once.
template <class Archive>
void load_construct_data(Archive&, Bezier* path, const unsigned int)
{
    ::new (path) Bezier(false);
}
} // namespace boost::serialization
