/*
 * Gives a motion its shape through one curve held by shared pointer, which answers for points,
 * angles, length, splitting and handle edits. The query methods use the pointer without testing
 * it, so the constructors that take a curve or nothing, and each way of reading, leave a curve in
 * place. A motion built as Unread has none until something is read or assigned into it. Reading
 * swaps a curve of fewer than two nodes for a straight line, and that check runs last because it
 * needs the finished curve.
 */
#include "motion/MOBezier.h"

#include "core/BezierSegment.h"
#include "forms/BullPen.h"
#include "core/LineBatch.h"

#include "core/Archives.h"
#include <boost/make_shared.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <rapidjson/document.h>
#include <wx/log.h>

#include <GL/gl.h>

#include <cstring>
#include <typeinfo>

STRIDERA_EXPORT_IMPLEMENT(MOBezier)

namespace
{
// The move's own curve, from its "path" member (may be null), when it has one.
const rapidjson::Value* CurveOf(const rapidjson::Value* path)
{
    // FindMember may only be called on an object, so the kind is tested before the lookup.
    if (!path || !path->IsObject())
        return nullptr;
    const auto type = path->FindMember("type");
    // GetString needs a string value, hence the order of these tests. A path of another type, such
    // as "rotate", gives null, and the caller then works from the ends alone.
    if (type == path->MemberEnd() || !type->value.IsString() || std::strcmp(type->value.GetString(), "bezier") != 0)
        return nullptr;
    return path;
}

// A node moved to a point lies on the field.
VECTOR3 OnField(const VECTOR3& point)
{
    return VECTOR3(point.x, point.y, 0.0f);
}

boost::shared_ptr<Bezier> StraightPath(const VECTOR3& first, const VECTOR3& last)
{
    // Parts alternate node, segment kind, node, so three entries make two nodes with one line
    // between them.
    Bezier::PartList parts;
    parts.reserve(3);
    parts.emplace_back(first);
    parts.emplace_back(BEZIER_PART_LINE);
    parts.emplace_back(last);
    auto path = boost::make_shared<Bezier>(false);
    path->SetParts(std::move(parts));
    path->Recalculate();
    return path;
}
} // namespace

MOBezier::MOBezier() : MotionObject(kTypeBezier), _path(boost::make_shared<Bezier>(true)) {}

MOBezier::MOBezier(boost::shared_ptr<Bezier> path)
    : MotionObject(kTypeBezier), _path(path ? path : boost::make_shared<Bezier>(true))
{
}

// Leaves _path null. Until a load, an import, SetBezier or an assignment fills it, a call such as
// GetLength would dereference null.
MOBezier::MOBezier(Unread) : MotionObject(kTypeBezier) {}

MOBezier::~MOBezier() = default;

void MOBezier::SetBezier(boost::shared_ptr<Bezier> path)
{
    if (!path)
    {
        wxLogError("MOBezier::SetBezier New path is NULL");
        return;
    }
    _path = path;
}

void MOBezier::Calculate()
{
    _path->Recalculate();
}

float MOBezier::GetAngleAt(float fraction) const
{
    return _path->GetAngleAt(fraction);
}

VECTOR3 MOBezier::GetPointAt(float fraction) const
{
    return _path->GetPointAt(fraction);
}

float MOBezier::GetLength() const
{
    return _path->GetLength();
}

boost::shared_ptr<MotionObject> MOBezier::SplitAt(float fraction)
{
    // Only the curve goes into the new motion; the base fields stay as constructed. That is why
    // MOMulti::SplitAt sets the subset and percentage on the piece it keeps.
    return boost::shared_ptr<MotionObject>(new MOBezier(_path->SplitAt(fraction)));
}

void MOBezier::MoveHandle(int nameCount, std::vector<int>& names, const VECTOR3& point, bool recalculate)
{
    _path->MoveHandle(nameCount, names, point, recalculate);
}

void MOBezier::ClickHandle(int nameCount, unsigned int names[], const VECTOR3& point)
{
    std::vector<int> pick;
    for (int i = 0; i < nameCount && names; ++i)
        pick.push_back(static_cast<int>(names[i]));
    _path->ClickHandle(nameCount, pick, point);
}

void MOBezier::SetColour(const VECTOR4& colour)
{
    _path->SetColour(colour);
}

void MOBezier::SetFirstPoint(const VECTOR3& point)
{
    _path->MoveNodeTo(point, 0, true);
}

void MOBezier::SetLastPoint(const VECTOR3& point)
{
    // Nodes count from 0, so on a curve of two nodes this moves node 1.
    _path->MoveNodeTo(point, _path->GetNumNodes() - 1, true);
}

boost::shared_ptr<MotionObject> MOBezier::Clone() const
{
    // The copy constructor is deleted, so a default motion is made and assigned to. The assignment
    // fills the copy's own curve, which keeps later edits of either motion apart.
    boost::shared_ptr<MOBezier> copy(new MOBezier());
    *copy = *this;
    return copy;
}

MotionObject& MOBezier::operator=(const MotionObject& other)
{
    // The reference cast throws when the other motion is of a different class. The error is logged
    // and this motion keeps its curve and fields.
    try
    {
        *this = dynamic_cast<const MOBezier&>(other);
    }
    catch (const std::bad_cast& error)
    {
        wxLogError("MotionObject::operator= - bad_cast: %s", error.what());
    }
    return *this;
}

MOBezier& MOBezier::operator=(const MOBezier& other)
{
    if (this == &other)
        return *this;
    // Only an Unread motion lacks a curve here. Otherwise the contents are copied into the
    // existing curve instead of replacing the pointer, so anyone else holding that curve sees the
    // new shape too.
    if (!_path)
        _path.reset(new Bezier(true));
    *_path = *other._path;
    MotionObject::operator=(other);
    return *this;
}

void MOBezier::Draw(unsigned int renderMode, bool showHandles)
{
    // In selection mode a hit reports the whole name stack. This level must be popped again, or
    // whatever is drawn later would be reported one name deeper.
    glPushName(0);
    if (showHandles)
        BullPen::DrawBezierNodes(*_path, renderMode, true);
    BullPen::DrawBezierControlPoints(*_path, showHandles, renderMode);
    glPopName();
}

void MOBezier::AddLines(LineBatch& lines) const
{
    const VECTOR4& colour = _path->GetColour();
    // There is one segment fewer than nodes: three nodes visit segments 0 and 1, and a curve of
    // one node or none adds nothing.
    for (int i = 0; i + 1 < _path->GetNumNodes(); ++i)
    {
        const BezierSegment* segment = _path->GetSegment(i);
        if (!segment)
            continue;
        const bool selected = i == _path->GetSelectedSegment() && _path->IsEditing();
        const float width = selected ? 3.0f : _path->GetLineWidth();
        // A segment without control points is straight, so its two end nodes are enough to draw
        // it.
        if (segment->GetNumControlPoints() == 0)
            lines.AddLine(*_path->GetNodePoint(i), *_path->GetNodePoint(i + 1), colour, width);
        else
            lines.AddStrip(segment->GetPoints(), colour, width);
    }
}

void MOBezier::prv_EnsurePathToRead()
{
    // A curve already present is kept and read over; the new one starts without the ready-made
    // straight line.
    if (!_path)
        _path.reset(new Bezier(false));
}

void MOBezier::prv_EnsureUsablePath(const VECTOR3& start, const VECTOR3& end)
{
    if (_path->GetNumNodes() >= 2)
        return;
    // Logged before the reset, while the old node count can still be read.
    wxLogError("MOBezier: path with %d nodes replaced by a straight line", _path->GetNumNodes());
    // The new curve has to come first: it brings the two nodes, 0 and 1, that the setters then
    // move.
    _path.reset(new Bezier(true));
    SetFirstPoint(start);
    SetLastPoint(end);
}

void MOBezier::ImportJsonRapid(const rapidjson::Value& value)
{
    const JsonEnds ends = prv_ImportFields(value);
    const rapidjson::Value* curve = CurveOf(ends.path);
    if (curve)
    {
        // A curve of its own is the path as it stands: no straight path is
        // made and moved to the ends first (one per move of every set).
        auto read = boost::make_shared<Bezier>(false);
        read->ImportJsonRapid(*curve);
        if (read->GetNumNodes() >= 2)
        {
            // The curve was read aside, so _path changes only once the result is known to have two
            // nodes.
            _path = read;
            return;
        }
        // Too short to walk: the line between the ends given replaces it.
        prv_PlaceEndsOnPath(ends);
        // Both ends are taken while _path is still the placed path. The short curve is then put in
        // its place so that prv_EnsureUsablePath finds too few nodes, logs their number and builds
        // the line from these two points.
        const VECTOR3 start = GetPointAt(0.0f);
        const VECTOR3 end = GetPointAt(1.0f);
        _path = read;
        prv_EnsureUsablePath(start, end);
        return;
    }
    prv_PlaceEndsOnPath(ends);
}

void MOBezier::prv_PlaceEndsOnPath(const JsonEnds& ends)
{
    if (_path)
    {
        prv_PlaceEnds(ends);
        return;
    }
    // What placing the ends on a new move's straight path gives, made at
    // once: most moves are straight.
    const VECTOR3 first = ends.hasFirst ? ends.first : VECTOR3();
    // A last point of its own wins. Failing that, firstIsLast makes the performer stand: a first
    // point of (4, 2) gives a line from (4, 2) to (4, 2). With neither, the end is a default
    // VECTOR3.
    const VECTOR3 last = ends.hasLast ? ends.last : ends.firstIsLast ? ends.first : VECTOR3();
    _path = StraightPath(OnField(first), OnField(last));
}

void MOBezier::EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    MotionObject::EmitJsonRapid(object, allocator);
    rapidjson::Value path(rapidjson::kObjectType);
    _path->EmitJsonRapid(path, allocator, true);
    // AddMember moves the value out of path, so the curve must be written into it beforehand.
    object.AddMember("path", path, allocator);
}

void MOBezier::SaveWithType(srd::archive::OutputArchive& ar) const
{
    // Load does not read this number back; a reader has to take it off the archive before calling
    // Load.
    const int type = GetType();
    ar << type;
    Save(ar);
}

void MOBezier::Save(srd::archive::OutputArchive& ar) const
{
    ar << *this;
}

void MOBezier::Load(srd::archive::InputArchive& ar)
{
    if (prv_ReadsLegacyLayout())
        prv_LoadLegacy(ar);
    else
        ar >> *this;
}

void MOBezier::prv_LoadLegacy(srd::archive::InputArchive& ar)
{
    // This layout holds the curve in place, followed by three loose base fields. The reads must
    // keep that order, and no base object follows.
    int subset = 0;
    int counts = 0;
    float percent = 0.0f;
    prv_EnsurePathToRead();
    ar >> *_path;
    ar >> subset >> counts >> percent;
    prv_SetLegacyFields(subset, counts, percent);
    prv_EnsureUsablePath(VECTOR3(), VECTOR3());
}

template <class Archive>
void MOBezier::save(Archive& ar, const unsigned int) const
{
    // load reads the curve pointer first and the base second, so this order is part of the format.
    ar & _path;
    ar & boost::serialization::base_object<MotionObject>(*this);
}

template <class Archive>
void MOBezier::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<MOBezier>(version, "MOBezier");
    if (version >= 1)
    {
        // Read into a local first, so a missing path throws while the motion still has the curve
        // it had before.
        boost::shared_ptr<Bezier> path;
        ar & path;
        if (!path)
            throw srd::archive::Error("MOBezier::load: missing path");
        _path = path;
    }
    else
    {
        // Version 0 stored the curve itself instead of a pointer, so there must be an object to
        // read into.
        prv_EnsurePathToRead();
        ar & *_path;
    }
    ar & boost::serialization::base_object<MotionObject>(*this);
    // The archive gives no separate ends, so a curve that is too short becomes a line with both
    // ends at the default point.
    prv_EnsureUsablePath(VECTOR3(), VECTOR3());
}

// The template bodies are visible only in this source file, so both archive types are instantiated
// here for other sources to link against.
template void MOBezier::save(srd::archive::OutputArchive&, const unsigned int) const;
template void MOBezier::load(srd::archive::InputArchive&, const unsigned int);
