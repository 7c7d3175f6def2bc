/*
 * Keeps the fields that the kinds of motion have in common and carries them to and from JSON and
 * the binary drill archive. A stored kind number decides which class is built, and the object then
 * reads itself. JSON import runs in two steps, first the plain fields and then the end points,
 * which are set through the object's own point methods. Archive reading takes the kind ahead of
 * the object, checks it against the one stored inside and ends by repairing numbers that are out
 * of range.
 */
#include "motion/MotionObject.h"

#include "motion/MOBezier.h"
#include "motion/MOMulti.h"
#include "motion/MORotate.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSetListSingleton.h"

#include "core/Archives.h"
#include "core/ImportNotes.h"
#include "core/JsonMembers.h"
#include "core/JsonNumber.h"
#include <boost/make_shared.hpp>
#include <boost/serialization/base_object.hpp>
#include <rapidjson/document.h>
#include <wx/log.h>

#include <climits>

namespace
{
// JSON holds positions in feet and memory holds them in units; AddPosition does the reverse when
// writing.
VECTOR3 ReadPosition(const rapidjson::Value& value)
{
    VECTOR3 point;
    point.ImportJsonRapid(value);
    return point / kFeetPerUnit;
}

void AddPosition(rapidjson::Value& object, const char* key, const VECTOR3& point,
                 rapidjson::MemoryPoolAllocator<>& allocator)
{
    rapidjson::Value array;
    (point * kFeetPerUnit).EmitJsonRapid(array, allocator, false);
    // StringRef keeps a pointer to the key without copying it, so the key must live as long as the
    // document. The callers pass string literals.
    object.AddMember(rapidjson::StringRef(key), array, allocator);
}

bool IsIntegerNumber(const rapidjson::Value& value)
{
    long long whole = 0;
    // Unsigned values too large for long long count as integers too. A subset of 2^63 therefore
    // reaches the range check and is reported, rather than being skipped as if it were no integer.
    return value.IsUint64() || srd::json::WholeNumber(value, whole);
}

const rapidjson::Value* AsArray(const rapidjson::Value* value)
{
    // A missing member and one of the wrong type both give null, so the caller can go on to the
    // next key.
    return value && value->IsArray() ? value : nullptr;
}
} // namespace

MotionObject::MotionObject(int type) : _type(type) {}

MotionObject::~MotionObject() = default;

void MotionObject::MoveHandle(int, std::vector<int>&, const VECTOR3&, bool) {}

void MotionObject::ClickHandle(int, unsigned int[], const VECTOR3&) {}

// Copies the shared fields, including the kind, so both sides should be of the same class. Points
// are not handled here.
MotionObject& MotionObject::operator=(const MotionObject& other)
{
    if (this == &other)
        return *this;
    _subset = other._subset;
    _counts = other._counts;
    _percentOfSet = other._percentOfSet;
    _stepMultiplier = other._stepMultiplier;
    _type = other._type;
    _isSubhold = other._isSubhold;
    return *this;
}

boost::shared_ptr<MotionObject> MotionObject::Create(int type)
{
    switch (type)
    {
    // The object and its count in one allocation: a drill holds a move or
    // more for every set of every performer.
    case kTypeBezier:
        return boost::make_shared<MOBezier>();
    case kTypeRotate:
        return boost::make_shared<MORotate>();
    // Any other kind gives null, kTypeMulti included, so callers have to check the result.
    default:
        return boost::shared_ptr<MotionObject>();
    }
}

// Builds an object that is about to be filled from a file; a curve gets the Unread constructor for
// this. Other kinds go through Create, so an unknown one gives null here too.
boost::shared_ptr<MotionObject> MotionObject::CreateToRead(int type)
{
    if (type == kTypeBezier)
        return boost::make_shared<MOBezier>(MOBezier::Unread());
    return Create(type);
}

void MotionObject::ImportJsonRapid(const rapidjson::Value& value)
{
    prv_PlaceEnds(prv_ImportFields(value));
}

MotionObject::JsonEnds MotionObject::prv_ImportFields(const rapidjson::Value& value)
{
    JsonEnds ends;
    // A value that is no object leaves the fields untouched and reports no ends.
    if (!value.IsObject())
        return ends;

    // Each enumerator is the position of its name in the list given to members, so the two must be
    // kept in the same order.
    enum Key
    {
        kSubset,
        kCounts,
        kStepMultiplier,
        kIsSubhold,
        kPosition,
        kPositionBegin,
        kPositionEnd,
        kPath,
        kPositionStart
    };
    const JsonMembers<9> members(value, {"subset", "counts", "stepMultiplier", "isSubhold", "position",
                                         "positionBegin", "positionEnd", "path", "positionStart"});
    ends.path = members[kPath];

    const rapidjson::Value* subset = members[kSubset];
    if (subset && IsIntegerNumber(*subset))
    {
        // A subset number outside int range or below 0 cannot name a subset.
        if (!srd::json::WholeNumberIn(*subset, 0, INT_MAX, _subset))
            ImportNotes::Add(wxString::Format(_("a move's subset %s is out of range; it keeps subset %d"),
                                              srd::json::Written(*subset), _subset));
    }

    const rapidjson::Value* counts = members[kCounts];
    if (counts && IsIntegerNumber(*counts))
    {
        srd::json::WholeNumberIn(*counts, -1, kMaxCounts, _counts);
        // Out of range: the motion control gives the move its counts and
        // tells the user.
    }

    const rapidjson::Value* multiplier = members[kStepMultiplier];
    if (multiplier && multiplier->IsNumber())
        _stepMultiplier = static_cast<float>(multiplier->GetDouble());
    else
        _stepMultiplier = 1.0f;

    const rapidjson::Value* subhold = members[kIsSubhold];
    _isSubhold = subhold && subhold->IsBool() && subhold->GetBool();

    // The start is looked for under positionStart, then positionBegin, then position. Only when it
    // comes from position is it also used for the end, so a move with nothing but a position
    // stands still.
    const rapidjson::Value* first = AsArray(members[kPositionStart]);
    if (!first)
        first = AsArray(members[kPositionBegin]);
    if (!first)
    {
        first = AsArray(members[kPosition]);
        ends.firstIsLast = first != nullptr;
    }
    if (first)
    {
        ends.hasFirst = true;
        ends.first = ReadPosition(*first);
    }
    if (const rapidjson::Value* last = AsArray(members[kPositionEnd]))
    {
        ends.hasLast = true;
        ends.last = ReadPosition(*last);
    }
    return ends;
}

void MotionObject::prv_PlaceEnds(const JsonEnds& ends)
{
    if (ends.hasFirst)
    {
        SetFirstPoint(ends.first);
        if (ends.firstIsLast)
            SetLastPoint(ends.first);
    }
    // Placed last so that an explicit end overrides the one copied from the start.
    if (ends.hasLast)
        SetLastPoint(ends.last);
}

void MotionObject::EmitJsonRapid(rapidjson::Value& object,
                                 rapidjson::MemoryPoolAllocator<>& allocator) const
{
    if (!object.IsObject())
        object.SetObject();
    object.AddMember("subset", _subset, allocator);
    object.AddMember("counts", _counts, allocator);
    object.AddMember("stepMultiplier", static_cast<double>(_stepMultiplier), allocator);
    // Left out when false, which the import takes as the default.
    if (_isSubhold)
        object.AddMember("isSubhold", true, allocator);
    const VECTOR3 start = GetPointAt(0.0f);
    AddPosition(object, "position", start, allocator);
    // The import finds this key before position, so a written move comes back with its two ends
    // apart.
    AddPosition(object, "positionBegin", start, allocator);
    AddPosition(object, "positionEnd", GetPointAt(1.0f), allocator);
}

// The order of the fields here is the order in which load takes them at version 4, so a new field
// needs a higher version and a matching step there.
template <class Archive>
void MotionObject::save(Archive& ar, const unsigned int) const
{
    const float percent = srd::archive::Finite(_percentOfSet, "MotionObject::percentOfSet");
    const float multiplier = srd::archive::Finite(_stepMultiplier, "MotionObject::stepMultiplier");
    ar & _type & _subset & _counts & percent & multiplier & _isSubhold;
}

// Version 0 holds kind, subset, counts and percent. Version 1 adds the label placement, version 2
// drops it again, version 3 adds the step multiplier and version 4 the subhold flag.
template <class Archive>
void MotionObject::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<MotionObject>(version, "MotionObject");
    // The class was chosen by the kind stored before the object; a stored
    // kind of its own that disagrees would be written back and read as the
    // other class next time.
    const int kind = _type;
    ar & _type & _subset & _counts & _percentOfSet;
    if (_type != kind)
        throw srd::archive::Error("MotionObject: stored kind disagrees with its class");

    if (version <= 1)
    {
        // Older drill files kept the subset's label placement here; it now
        // belongs to the performer's subset data being read.
        PerformerSubsetData* subsetData = nullptr;
        if (PerformerSetData::s_loading)
            subsetData = PerformerSetData::s_loading->InsertSubset(_subset);
        if (version == 1)
        {
            VECTOR2 labelDirection;
            float labelLength = 0.0f;
            // Read even when there is no subset data to receive it, because skipping it would
            // shift all that follows in the archive.
            ar & labelDirection & labelLength;
            if (subsetData)
            {
                subsetData->SetLabelDirection(labelDirection);
                subsetData->SetLabelLength(labelLength);
            }
        }
    }

    _stepMultiplier = 1.0f;
    if (version >= 3)
        ar & _stepMultiplier;
    _isSubhold = false;
    if (version >= 4)
        ar & _isSubhold;

    prv_RepairLoadedRange(_subset, _counts, "MotionObject::load");
}

// The template bodies are in this source file, so other files can link to them only for the two
// archive types named here.
template void MotionObject::save(srd::archive::OutputArchive&, const unsigned int) const;
template void MotionObject::load(srd::archive::InputArchive&, const unsigned int);

// Reads the kind written ahead of the object, builds the matching class and lets it load the rest.
// Unlike Create it knows kTypeMulti, and an unknown kind gives a curve instead of null.
boost::shared_ptr<MotionObject> LoadThisMO(srd::archive::InputArchive& ar, unsigned int)
{
    int type = MotionObject::kTypeBezier;
    ar >> type;

    // Each object is built with its owner's count in one allocation: a drill
    // holds one motion object or more for every set of every performer.
    boost::shared_ptr<MotionObject> motion;
    switch (type)
    {
    case MotionObject::kTypeBezier:
        motion = boost::make_shared<MOBezier>(MOBezier::Unread());
        break;
    case MotionObject::kTypeRotate:
        motion = boost::make_shared<MORotate>();
        break;
    case MotionObject::kTypeMulti:
        // Written by MOMulti::SaveWithType; reading it as a curve would
        // misread the rest of the archive.
        motion = boost::make_shared<MOMulti>();
        break;
    default:
        wxLogError("MotionObject::Load Defaulted! type=%d", type);
        motion = boost::make_shared<MOBezier>(MOBezier::Unread());
        break;
    }
    motion->Load(ar);
    return motion;
}

// A damaged file can hold any numbers; out-of-range ones are set to 0 so the
// fraction model stays sound.
void MotionObject::prv_RepairLoadedRange(int& subset, int& counts, const char* where)
{
    // A count of -1 is accepted as it stands, the same lower limit the JSON import uses; -2
    // becomes 0.
    if (counts < -1 || counts > kMaxCounts)
    {
        wxLogError("%s: counts=%d out of range, set to 0", where, counts);
        counts = 0;
    }
    if (subset < 0)
    {
        wxLogError("%s: subset=%d out of range, set to 0", where, subset);
        subset = 0;
    }
}

bool MotionObject::prv_ReadsLegacyLayout()
{
    // The answer depends on the shared drill list, so its version has to be set before the motion
    // objects are read.
    return GetDrillSetList().drillVersion < 0.9f;
}

void MotionObject::prv_SetLegacyFields(int subset, int counts, float percentOfSet)
{
    // Repairs the local copies before they are stored, so no out-of-range number reaches the
    // fields.
    prv_RepairLoadedRange(subset, counts, "MotionObject: legacy");
    _subset = subset;
    _counts = counts;
    _percentOfSet = percentOfSet;
}
