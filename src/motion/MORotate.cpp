#include "motion/MORotate.h"

#include "core/Archives.h"
#include "core/LineBatch.h"
#include <boost/serialization/base_object.hpp>
#include <rapidjson/document.h>
#include <wx/log.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

STRIDERA_EXPORT_IMPLEMENT(MORotate)

namespace
{
constexpr float kDegToRad = 0.01745329251f;

// Each element a non-integer number, else an integer, else 0.
bool ReadPoint2(const rapidjson::Value& object, const char* key, VECTOR2& point)
{
    auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsArray() || it->value.Size() < 2)
        return false;
    auto component = [](const rapidjson::Value& v) -> float {
        if (v.IsDouble())
            return static_cast<float>(v.GetDouble());
        if (v.IsInt())
            return static_cast<float>(v.GetInt());
        return 0.0f;
    };
    point.x = component(it->value[0]) / kFeetPerUnit;
    point.y = component(it->value[1]) / kFeetPerUnit;
    return true;
}

void AddPoint2(rapidjson::Value& object, const char* key, const VECTOR2& point,
               rapidjson::MemoryPoolAllocator<>& allocator)
{
    rapidjson::Value array;
    (point * kFeetPerUnit).EmitJsonRapid(array, allocator);
    object.AddMember(rapidjson::StringRef(key), array, allocator);
}
} // namespace

MORotate::MORotate() : MotionObject(kTypeRotate) {}

MORotate::~MORotate() = default;

void MORotate::Calculate()
{
    _vertexList.clear();
    _vertexList.reserve(kIntervals + 1);
    const VECTOR2 travel = _center2 - _center1;

    if (_center1 == _start)
    {
        // The performer stands on the centre: it only travels with it.
        for (int i = 0; i <= kIntervals; ++i)
            _vertexList.push_back(_center1 + travel * (static_cast<float>(i) / kIntervals));
        _end = _center2;
    }
    else
    {
        const float radius = Vector2Length(_start - _center1);
        const float startAngle = Vector2Angle(_start - _center1) * kDegToRad;
        const float step = _angle * kDegToRad / kIntervals;
        for (int i = 0; i <= kIntervals; ++i)
        {
            const VECTOR2 centre = _center1 + travel * (static_cast<float>(i) / kIntervals);
            const float angle = step * static_cast<float>(i) + startAngle;
            _vertexList.push_back(centre + VECTOR2(std::cos(angle) * radius, std::sin(angle) * radius));
        }
        _end = _vertexList.back();
    }

    _length = 0.0f;
    for (std::size_t i = 1; i < _vertexList.size(); ++i)
        _length += Vector2Length(_vertexList[i] - _vertexList[i - 1]);
}

VECTOR3 MORotate::GetPointAt(float fraction) const
{
    const int n = static_cast<int>(_vertexList.size());
    if (n == 0)
    {
        wxLogError("MORotate::GetPointAt: Called with empty _vertexList - returning zero vector. "
                   "This indicates a MORotate was stored in a pathList without Calculate() being "
                   "called. Please report the UI actions that led here.");
        return VECTOR3();
    }
    // Vertex c stands at the fraction c / n, so the wheel reaches its end at
    // (n - 1) / n and stands there for the rest of the motion. A fraction at
    // or below 0, or not a number, gives the start: it would otherwise be
    // extrapolated behind the start, or converted without a defined result.
    if (!(fraction > 0.0f))
        return VECTOR3(_vertexList.front());
    const float count = static_cast<float>(n);
    const float scaled = fraction * count;
    if (!(scaled < count - 1.0f))
        return VECTOR3(_vertexList.back());
    const int c = static_cast<int>(scaled);
    const float low = static_cast<float>(c) / count;
    const float span = static_cast<float>(c + 1) / count - low;
    const float t = span > 0.0f ? (fraction - low) / span : 0.0f;
    return VECTOR3(_vertexList[c] + (_vertexList[c + 1] - _vertexList[c]) * t);
}

float MORotate::GetAngleAt(float fraction) const
{
    const int n = static_cast<int>(_vertexList.size());
    if (n < 2)
        return 0.0f;
    // The chord that GetPointAt walks at that fraction.
    const float scaled = fraction * static_cast<float>(n);
    int k = scaled > 0.0f ? static_cast<int>(std::min(scaled, static_cast<float>(n))) : 0;
    k = std::min(k, n - 2);
    const VECTOR2 chord = _vertexList[k + 1] - _vertexList[k];
    if (_vertexList[k + 1] == _vertexList[k])
        return 0.0f;
    return Vector2Angle(chord) + 90.0f;
}

float MORotate::prv_PathFractionAt(float fraction) const
{
    const int n = static_cast<int>(_vertexList.size());
    if (n < 2 || !(fraction > 0.0f))
        return 0.0f;
    return std::min(fraction * static_cast<float>(n) / static_cast<float>(n - 1), 1.0f);
}

void MORotate::SetCenters(const VECTOR2& center1, const VECTOR2& center2)
{
    _center1 = center1;
    _center2 = center2;
    Calculate();
}

void MORotate::SetFirstPoint(const VECTOR3& point)
{
    const VECTOR2 p(point);
    if (_movesWithStart)
    {
        if (p == _start)
            return;
        if (p == _end)
        {
            _end = p;
            _start = p;
            _center1 = p;
            Calculate();
            return;
        }
        _center1 += p - _start;
        _start = p;
    }
    else
    {
        _start = p;
        // The end centre collapses onto the start centre; it is done before the
        // calculation so the path shown is the path that is saved and reloaded.
        _center2 = _center1;
    }
    Calculate();
}

void MORotate::SetLastPoint(const VECTOR3& point)
{
    const VECTOR2 p(point);
    if (p == _end)
        return;
    _center2 += p - _end;
    Calculate();
}

boost::shared_ptr<MotionObject> MORotate::SplitAt(float fraction)
{
    // The wheel is cut where the performer stands at that fraction: the
    // part of the turn and of the centre's travel done by then goes to the
    // part before, so both parts meet there and the rest still ends on
    // this wheel's end.
    const float done = prv_PathFractionAt(fraction);
    const VECTOR2 centreAtSplit = _center1 + (_center2 - _center1) * done;
    const VECTOR3 splitPoint = GetPointAt(fraction);
    const VECTOR3 end(_end);

    // The part before: from this start, about the centre travelling to the
    // centre at the split, ending exactly on the split point.
    boost::shared_ptr<MORotate> before(new MORotate());
    before->_angle = _angle * done;
    before->_start = _start;
    before->_colour = _colour;
    before->SetCenters(_center1, centreAtSplit);
    before->_movesWithStart = true;
    before->SetLastPoint(splitPoint);

    // This part keeps the rest: from the split point, about the centre
    // travelling from the split on to the end centre. A split point between
    // two vertices lies on their chord, a little inside the circle; the end
    // centre takes up that difference, so the rest ends exactly where the
    // whole wheel ended.
    _angle = _angle * (1.0f - done);
    _center1 = centreAtSplit;
    _start = VECTOR2(splitPoint);
    Calculate();
    SetLastPoint(end);
    return before;
}

boost::shared_ptr<MotionObject> MORotate::Clone() const
{
    boost::shared_ptr<MORotate> copy(new MORotate());
    *copy = *this;
    return copy;
}

MotionObject& MORotate::operator=(const MotionObject& other)
{
    const MORotate* source = dynamic_cast<const MORotate*>(&other);
    if (source)
        *this = *source;
    return *this;
}

MORotate& MORotate::operator=(const MORotate& other)
{
    if (this == &other)
        return *this;
    _center1 = other._center1;
    _start = other._start;
    _end = other._end;
    _center2 = other._center2;
    _movesWithStart = other._movesWithStart;
    _length = other._length;
    _angle = other._angle;
    _colour = other._colour;
    MotionObject::operator=(other);
    Calculate();
    return *this;
}

void MORotate::ImportJsonRapid(const rapidjson::Value& value)
{
    MotionObject::ImportJsonRapid(value);
    // Members are looked up only on an object: a value of another kind has
    // no member list to end.
    const rapidjson::Value* geometry = nullptr;
    if (value.IsObject())
    {
        auto path = value.FindMember("path");
        if (path != value.MemberEnd() && path->value.IsObject())
            geometry = &path->value;
    }
    if (!geometry)
    {
        wxLogWarning("MORotate::ImportJsonRapid: Missing or invalid 'path' member - using default geometry");
    }
    else
    {
        const rapidjson::Value& object = *geometry;
        ReadPoint2(object, "start", _start);
        ReadPoint2(object, "end", _end);
        ReadPoint2(object, "center1", _center1);
        ReadPoint2(object, "center2", _center2);
        auto angle = object.FindMember("angle");
        if (angle != object.MemberEnd() && angle->value.IsNumber())
            _angle = static_cast<float>(angle->value.GetDouble());
    }
    Calculate();
}

void MORotate::EmitJsonRapid(rapidjson::Value& object,
                             rapidjson::MemoryPoolAllocator<>& allocator) const
{
    MotionObject::EmitJsonRapid(object, allocator);
    rapidjson::Value path(rapidjson::kObjectType);
    path.AddMember("type", "rotate", allocator);
    AddPoint2(path, "start", _start, allocator);
    AddPoint2(path, "end", _end, allocator);
    AddPoint2(path, "center1", _center1, allocator);
    AddPoint2(path, "center2", _center2, allocator);
    path.AddMember("angle", static_cast<double>(_angle), allocator);
    object.AddMember("path", path, allocator);
}

void MORotate::Draw(unsigned int, bool)
{
    glPushName(527);
    glColor4f(_colour.r, _colour.g, _colour.b, _colour.a);
    glLineWidth(1.0f);
    glBegin(GL_LINE_STRIP);
    for (const VECTOR2& vertex : _vertexList)
        glVertex3f(vertex.x, vertex.y, 0.0f);
    glEnd();
    glPopName();
}

void MORotate::AddLines(LineBatch& lines) const
{
    lines.AddStrip(_vertexList, _colour, 1.0f);
}

void MORotate::SaveWithType(srd::archive::OutputArchive& ar) const
{
    const int type = GetType();
    ar << type;
    Save(ar);
}

void MORotate::Save(srd::archive::OutputArchive& ar) const
{
    ar << *this;
}

void MORotate::Load(srd::archive::InputArchive& ar)
{
    if (prv_ReadsLegacyLayout())
        prv_LoadLegacy(ar);
    else
        ar >> *this;
}

void MORotate::prv_LoadLegacy(srd::archive::InputArchive& ar)
{
    float unused = 0.0f;
    int subset = 0;
    int counts = 0;
    float percent = 0.0f;
    ar >> _center1 >> _start >> _end >> _center2;
    ar >> unused >> unused >> unused;
    ar >> _movesWithStart >> _length >> _angle;
    ar >> subset >> counts >> percent;
    prv_SetLegacyFields(subset, counts, percent);
    Calculate();
}

template <class Archive>
void MORotate::save(Archive& ar, const unsigned int) const
{
    const float length = srd::archive::Finite(_length, "MORotate::length");
    const float angle = srd::archive::Finite(_angle, "MORotate::angle");
    // The end, start and first centre are written twice; readers skip the copies.
    ar & _center1 & _start & _end & _center2;
    ar & _end & _start & _center1;
    ar & _movesWithStart & length & angle;
    ar & boost::serialization::base_object<MotionObject>(*this);
}

template <class Archive>
void MORotate::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<MORotate>(version, "MORotate");
    VECTOR2 discarded;
    ar & _center1 & _start & _end & _center2;
    ar & discarded & discarded & discarded;
    ar & _movesWithStart & _length & _angle;
    ar & boost::serialization::base_object<MotionObject>(*this);
    Calculate();
}

template void MORotate::save(srd::archive::OutputArchive&, const unsigned int) const;
template void MORotate::load(srd::archive::InputArchive&, const unsigned int);
