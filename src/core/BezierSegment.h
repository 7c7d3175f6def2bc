#pragma once
// A segment of a curve path, joining one node to the next: a straight line,
// or a cubic Bezier curve with two control points and 150 cached samples.

#include "core/BezierPart.h"
#include "core/Vector.h"

#include <vector>

class BezierSegment : public BezierPart
{
public:
    // Number of samples of a curve segment.
    static constexpr int kSamples = 150;

    explicit BezierSegment(BezierPartType type = BEZIER_PART_LINE) : BezierPart(type) {}
    BezierSegment(const BezierSegment& other) = default;
    // Moved whole, samples and all, as a path's parts shift.
    BezierSegment(BezierSegment&& other) noexcept = default;

    // Copies only from another segment; any other part leaves this one unchanged.
    BezierSegment& operator=(const BezierPart& other) override;
    BezierSegment& operator=(const BezierSegment& other);
    BezierSegment& operator=(BezierSegment&& other) noexcept;

    void SetType(BezierPartType type) { _type = type; }

    // Element i, with i taken as a 16-bit number and clamped to the list:
    // beyond the end gives the last, negative the first; null for an empty list.
    VECTOR3* GetControlPoint(int i);
    const VECTOR3* GetControlPoint(int i) const;
    VECTOR3* GetPoint(int i);
    const VECTOR3* GetPoint(int i) const;

    int GetNumControlPoints() const { return static_cast<int>(_controlPoints.size()); }
    const std::vector<VECTOR3>& GetControlPoints() const { return _controlPoints; }
    void AddControlPoint(const VECTOR3& point) { _controlPoints.push_back(point); }
    void ClearControlPoints() { _controlPoints.clear(); }

    // The cached samples (none for a line) and length, set by Bezier.
    int GetNumPoints() const { return static_cast<int>(_points.size()); }
    const std::vector<VECTOR3>& GetPoints() const { return _points; }
    std::vector<VECTOR3>& GetPoints() { return _points; }
    void ClearPoints() { _points.clear(); }
    float GetLength() const { return _length; }
    void SetLength(float length) { _length = length; }

    // The point at fraction f of this curve segment's length, interpolated
    // between the samples; `parameter` receives the estimated curve parameter.
    VECTOR3 GetPointAt(float f, float* parameter = nullptr) const;
    // The sample nearest to p in x and y (the origin and index 0 for a line).
    VECTOR3 GetClosestPoint(const VECTOR3& p, int& sampleIndex) const;
    // Reflects the control points across the plane through centre
    // perpendicular to the axis (0 x, 1 y, 2 z).
    void MirrorControlPoints(int axis, const VECTOR3& centre);

private:
    std::vector<VECTOR3> _controlPoints;
    std::vector<VECTOR3> _points;
    float _length = 0.0f;

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(BezierSegment, 0)
STRIDERA_EXPORT_KEY(BezierSegment)
