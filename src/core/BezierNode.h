#pragma once
// A node of a curve path: a point on the field, with the fraction of the
// path's length at which it lies.

#include "core/BezierPart.h"
#include "core/Vector.h"

class BezierNode : public BezierPart
{
public:
    BezierNode() : BezierPart(BEZIER_PART_NODE) {}
    explicit BezierNode(const VECTOR3& point) : BezierPart(BEZIER_PART_NODE), _point(point) {}
    BezierNode(const BezierNode& other) = default;

    // Copies only from another node; any other part leaves this one unchanged.
    BezierNode& operator=(const BezierPart& other) override;
    BezierNode& operator=(const BezierNode& other);

    VECTOR3& GetPoint() { return _point; }
    const VECTOR3& GetPoint() const { return _point; }
    void SetPoint(const VECTOR3& point) { _point = point; }
    // Cached by Bezier::UpdateNodePercents.
    float GetPercent() const { return _percent; }
    void SetPercent(float percent) { _percent = percent; }
    bool IsSmooth() const { return _smooth; }
    void SetSmooth(bool smooth) { _smooth = smooth; }

private:
    VECTOR3 _point;
    float _percent = 0.0f;
    // Dragging a control point next to a smooth node mirrors the one across it.
    bool _smooth = true;

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(BezierNode, 0)
STRIDERA_EXPORT_KEY(BezierNode)
