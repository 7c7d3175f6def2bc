/*
 * Copies and archives path segments and answers position queries from their cached samples. Only
 * the type and the control points are archived, so a loaded segment has no samples and zero length
 * until the path computes them again. The position queries walk the samples and never evaluate the
 * curve itself, so their results are only as fresh as that cache.
 */
#include "core/BezierSegment.h"

#include "core/Archives.h"
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/library_version_type.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace
{
// The control points in the archive library's form of a vector of VECTOR3
// pointers (count, item version, then each pointer), written by hand so that
// the count read from a file is bounded before anything is allocated.
struct ControlPointList
{
    std::vector<VECTOR3>* points = nullptr;

    template <class Archive>
    void save(Archive& ar, const unsigned int) const
    {
        const boost::serialization::collection_size_type count(points->size());
        const boost::serialization::item_version_type itemVersion(
            boost::serialization::version<VECTOR3*>::value);
        ar << count << itemVersion;
        for (const VECTOR3& point : *points)
        {
            // Pointers to the elements are written, not the values, to keep the pointer form of
            // the list although the points are held by value.
            const VECTOR3* item = &point;
            ar << item;
        }
    }

    template <class Archive>
    void load(Archive& ar, const unsigned int)
    {
        boost::serialization::collection_size_type count;
        boost::serialization::item_version_type itemVersion(0);
        ar >> count;
        // Archives of library version 3 or older hold no item version here; reading one would
        // swallow the start of the first pointer.
        if (boost::serialization::library_version_type(3) < ar.get_library_version())
            ar >> itemVersion;
        // A curve has two control points; a few more are read and refused later.
        const std::size_t n = srd::archive::CheckCount(static_cast<long long>(std::size_t(count)),
                                                      "BezierSegment control points", 16);
        points->clear();
        for (std::size_t i = 0; i < n; ++i)
        {
            VECTOR3* raw = nullptr;
            ar >> raw;
            // The archive allocates the point behind each pointer. Taking ownership at once frees
            // it after its value is copied, or if adding it to the list throws.
            std::unique_ptr<VECTOR3> item(raw);
            if (!item)
                throw srd::archive::Error("BezierSegment::load: null control point");
            points->push_back(*item);
        }
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

template <class T>
T* ClampedElement(std::vector<T>& list, int i)
{
    if (list.empty())
        return nullptr;
    // The cut to 16 bits comes before the clamp, so 65537 becomes 1 and 40000 becomes -25536,
    // which gives the first element instead of the last.
    const int index = static_cast<std::int16_t>(i);
    const int last = static_cast<int>(list.size()) - 1;
    return &list[std::clamp(index, 0, last)];
}
} // namespace

STRIDERA_ARCHIVE_CLASS(ControlPointList, 0)

STRIDERA_EXPORT_IMPLEMENT(BezierSegment)

BezierSegment& BezierSegment::operator=(const BezierPart& other)
{
    // The cast result is a BezierSegment, so the copy overload below does the work.
    if (const auto* segment = dynamic_cast<const BezierSegment*>(&other))
        *this = *segment;
    return *this;
}

BezierSegment& BezierSegment::operator=(const BezierSegment& other)
{
    if (this != &other)
    {
        BezierPart::operator=(other);
        _controlPoints = other._controlPoints;
        _points = other._points;
        _length = other._length;
    }
    return *this;
}

BezierSegment& BezierSegment::operator=(BezierSegment&& other) noexcept
{
    if (this != &other)
    {
        // The base has no move of its own, so the type is copied; only the two lists change hands.
        BezierPart::operator=(other);
        _controlPoints = std::move(other._controlPoints);
        _points = std::move(other._points);
        _length = other._length;
    }
    return *this;
}

VECTOR3* BezierSegment::GetControlPoint(int i)
{
    return ClampedElement(_controlPoints, i);
}

const VECTOR3* BezierSegment::GetControlPoint(int i) const
{
    // The cast lets both forms share one helper, which does not write to the list; the result is
    // const again.
    return ClampedElement(const_cast<std::vector<VECTOR3>&>(_controlPoints), i);
}

VECTOR3* BezierSegment::GetPoint(int i)
{
    return ClampedElement(_points, i);
}

const VECTOR3* BezierSegment::GetPoint(int i) const
{
    return ClampedElement(const_cast<std::vector<VECTOR3>&>(_points), i);
}

VECTOR3 BezierSegment::GetPointAt(float f, float* parameter) const
{
    if (parameter)
        *parameter = f;
    // Leaving early on zero length also keeps the division in the loop defined. A segment without
    // samples gives a default point whatever its length.
    if (_length == 0.0f || _points.empty())
        return _points.empty() ? VECTOR3() : _points.front();

    const float target = _length * f;
    float before = 0.0f; // cumulative length up to sample j - 1
    for (std::size_t j = 1; j < _points.size(); ++j)
    {
        const VECTOR3 chord = _points[j] - _points[j - 1];
        const float after = before + Vector3Length(chord);
        // The first chord whose end reaches fraction f holds the point. With chords 2, 3 and 5,
        // length 10 and f = 0.4, the first ends at 0.2 and the second at 0.5, so k = (4 - 2) / 3,
        // about 0.67 along the second.
        if (after / _length >= f)
        {
            // The point moves along the chord in proportion to the length
            // walked on it, so it never leaves the chord and never runs back.
            const float span = after - before;
            // Two equal samples give a span of 0; k = 0 then avoids dividing by it. The clamp
            // holds a negative f at the first sample.
            const float k = span > 0.0f ? std::clamp((target - before) / span, 0.0f, 1.0f) : 0.0f;
            // Sample j - 1 is taken to lie at parameter (j - 1) / 150, with k adding a part of one
            // step.
            if (parameter)
                *parameter = static_cast<float>(j - 1) / kSamples + k / kSamples;
            return _points[j - 1] + chord * k;
        }
        before = after;
    }
    // Reached when f lies beyond the summed chords, through rounding or a value above 1; the
    // parameter then stays f.
    return _points.back();
}

VECTOR3 BezierSegment::GetClosestPoint(const VECTOR3& p, int& sampleIndex) const
{
    sampleIndex = 0;
    if (IsLine() || _points.empty())
        return VECTOR3();
    float best = 0.0f;
    for (std::size_t j = 0; j < _points.size(); ++j)
    {
        // Squared distances order the samples as true distances would, without a square root. On a
        // tie the earlier sample stays.
        const float dx = _points[j].x - p.x;
        const float dy = _points[j].y - p.y;
        const float distance = dx * dx + dy * dy;
        if (j == 0 || distance < best)
        {
            best = distance;
            sampleIndex = static_cast<int>(j);
        }
    }
    return _points[sampleIndex];
}

void BezierSegment::MirrorControlPoints(int axis, const VECTOR3& centre)
{
    if (axis < 0 || axis > 2)
        return;
    // With the centre at 5, a coordinate of 2 becomes 8. The samples are not mirrored, so they
    // need recomputing afterwards.
    for (VECTOR3& point : _controlPoints)
        point[axis] = 2.0f * centre[axis] - point[axis];
}

template <class Archive>
void BezierSegment::save(Archive& ar, const unsigned int) const
{
    ar & boost::serialization::base_object<BezierPart>(*this);
    // The list type holds a non-const pointer because loading fills it; saving only reads through
    // it.
    const ControlPointList list{const_cast<std::vector<VECTOR3>*>(&_controlPoints)};
    ar << list;
}

template <class Archive>
void BezierSegment::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<BezierSegment>(version, "BezierSegment");
    ar & boost::serialization::base_object<BezierPart>(*this);
    if (_type != BEZIER_PART_LINE && _type != BEZIER_PART_CURVE)
        throw srd::archive::Error("BezierSegment::load: stored part is not a segment");
    ControlPointList list{&_controlPoints};
    ar >> list;
    // Samples and length left from earlier contents would not match the control points just read.
    _points.clear();
    _length = 0.0f;
}

template void BezierSegment::save(srd::archive::OutputArchive&, const unsigned int) const;
template void BezierSegment::load(srd::archive::InputArchive&, const unsigned int);
