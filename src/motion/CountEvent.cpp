/*
 * Ties event type codes to JSON keys and classes, and holds the fields and JSON helpers that the
 * event classes share. ImportJsonRapid finds the event's own object under its key and hands it to
 * the virtual ImportOwnJsonRapid; the static readers then fill a field only when the member's kind
 * and range fit, so a bad member leaves the old value. One table serves lookups in both
 * directions, code to key and name to code, while CreateCountEvent has its own switch, so a new
 * type needs an entry in both.
 */
#include "motion/CountEvent.h"

#include "core/JsonString.h"

#include "motion/CEAngleLowerBody.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/CEAnimation.h"
#include "motion/CEEquipmentChange.h"
#include "motion/CEEquipmentTexture.h"
#include "motion/CEInstrumentPose.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CEUniformChange.h"

#include <wx/debug.h>
#include <wx/log.h>

#include <cmath>
#include <limits>

namespace
{
struct TypeEntry
{
    const char* name;
    int code;
};

// In code order: the first matching name wins.
const TypeEntry kTypes[] = {
    {"angleUpperBody", CountEventType::angleUpperBody},
    {"angleLowerBody", CountEventType::angleLowerBody},
    {"equipmentChange", CountEventType::equipmentChange},
    {"animationEvent", CountEventType::animationEvent},
    {"equipmentPose", CountEventType::equipmentPose},
    {"marchingTechnique", CountEventType::marchingTechnique},
    {"uniformChange", CountEventType::uniformChange},
    {"equipmentTexture", CountEventType::equipmentTexture},
};

// The key of the event's own object; the names never change, so the key
// needs no copy.
const char* JsonKeyOf(int type)
{
    for (const TypeEntry& entry : kTypes)
        if (entry.code == type)
            return entry.name;
    return "";
}
} // namespace

CountEvent::CountEvent(int type, float delay, bool propagate)
    : _type(type), _delay(delay), _propagate(propagate)
{
}

// The type code stays because it belongs to the object's class. On a mismatch the assertion
// handler is called first, and if it returns, delay and propagate are copied all the same.
CountEvent& CountEvent::operator=(const CountEvent& rhs)
{
    if (_type != rhs._type)
        wxOnAssert(__FILE__, __LINE__, "operator =", "_type == rhs._type", static_cast<const char*>(nullptr));
    if (this != &rhs)
    {
        _delay = rhs._delay;
        _propagate = rhs._propagate;
    }
    return *this;
}

bool CountEvent::operator==(const CountEvent& rhs) const
{
    return _type == rhs._type && _delay == rhs._delay && _propagate == rhs._propagate;
}

void CountEvent::ImportJsonRapid(const rapidjson::Value& value)
{
    if (const rapidjson::Value* own = prv_FindOwnObject(value))
        ImportOwnJsonRapid(*own);
}

// The base has no members of its own to read here; a subclass overrides this and passes its found
// members to ImportBaseJson.
void CountEvent::ImportOwnJsonRapid(const rapidjson::Value&)
{
}

const char* CountEvent::GetJsonKey() const
{
    return JsonKeyOf(_type);
}

void CountEvent::EmitJsonRapid(rapidjson::Value&, JsonAllocator&) const
{
}

void CountEvent::prv_ImportBaseJson(const rapidjson::Value* propagate, const rapidjson::Value* delay)
{
    // Takes a JSON true or false and nothing else: a stored 1 leaves the flag as it was.
    if (propagate && propagate->IsBool())
        _propagate = propagate->GetBool();
    ReadFloat(delay, _delay);
}

void CountEvent::EmitBaseJson(rapidjson::Value& own, JsonAllocator& allocator, bool writePropagate) const
{
    if (writePropagate)
        own.AddMember("propagate", _propagate, allocator);
    // A zero delay is left out. Reading keeps the present delay when the member is absent, so a
    // round trip relies on a target whose delay starts at 0.
    if (_delay != 0)
        own.AddMember("delay", static_cast<double>(_delay), allocator);
}

const rapidjson::Value* CountEvent::prv_FindOwnObject(const rapidjson::Value& value) const
{
    // FindMember may be called on an object only, so other kinds are turned away first.
    if (!value.IsObject())
        return nullptr;
    // Every set record holds all eight events: the key is looked up by its
    // UTF-8 bytes, never through the toolkit's string.
    auto member = value.FindMember(JsonKeyOf(_type));
    if (member == value.MemberEnd() || !member->value.IsObject())
        return nullptr;
    // Points into the caller's value, so it is good only while that value lives and is not
    // changed.
    return &member->value;
}

void CountEvent::prv_AddOwnObject(rapidjson::Value& object, rapidjson::Value& own, JsonAllocator& allocator) const
{
    // StringRef stores the pointer without copying, which works because the key is a literal in
    // the static table. AddMember moves the value, leaving own null afterwards.
    object.AddMember(rapidjson::StringRef(JsonKeyOf(_type)), own, allocator);
}

bool CountEvent::ReadFloat(const rapidjson::Value* member, float& out)
{
    if (!member || !member->IsNumber())
        return false;
    double value;
    // Integers are taken only in the signed 32-bit range: 3000000000 is refused, while
    // 3000000000.0 is stored as a double and accepted.
    if (member->IsDouble())
        value = member->GetDouble();
    else if (member->IsInt())
        value = member->GetInt();
    else
        return false;
    // The check comes before the cast because converting a double beyond float's range is
    // undefined. For example 1e39 is refused, as the largest float is about 3.4e38.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return false;
    out = static_cast<float>(value);
    return true;
}

bool CountEvent::ReadString(const rapidjson::Value* member, wxString& out)
{
    if (!AsString(member))
        return false;
    AssignJsonText(out, *member);
    return true;
}

const rapidjson::Value* CountEvent::AsString(const rapidjson::Value* member)
{
    return member && member->IsString() ? member : nullptr;
}

bool CountEvent::ReadUtf8(const rapidjson::Value* member, std::string& out)
{
    if (!AsString(member))
        return false;
    // The explicit length keeps text that contains a null character whole.
    out.assign(member->GetString(), member->GetStringLength());
    return true;
}

// The name is referenced, not copied, so callers must pass a string that outlives the JSON
// document, such as a literal.
void CountEvent::AddString(rapidjson::Value& own, const char* name, const wxString& text, JsonAllocator& allocator)
{
    // Most events name nothing: no conversion for an empty text.
    if (text.empty())
    {
        own.AddMember(rapidjson::StringRef(name), rapidjson::Value(rapidjson::kStringType), allocator);
        return;
    }
    rapidjson::Value value = JsonOfWxString(text, allocator);
    own.AddMember(rapidjson::StringRef(name), value, allocator);
}

// Goes through the virtual Clone, so the copy keeps the event's real class. The caller owns the
// result.
CountEvent* new_clone(const CountEvent& event)
{
    return event.Clone();
}

int GetCountEventType(const wxString& type)
{
    for (const TypeEntry& entry : kTypes)
        if (type == entry.name)
            return entry.code;
    wxLogError("type Defaulted in GetCountEventType(wxString type=%s) ", type);
    // No event has code 0, so passing this result on to CreateCountEvent yields null.
    return 0;
}

// The caller owns the new event. The code picks the class: 1704 gives a CEAnimation, while 1703
// falls to the default branch.
CountEvent* CreateCountEvent(int type)
{
    switch (type)
    {
    case CountEventType::angleUpperBody: return new CEAngleUpperBody();
    case CountEventType::angleLowerBody: return new CEAngleLowerBody();
    case CountEventType::equipmentChange: return new CEEquipmentChange();
    case CountEventType::animationEvent: return new CEAnimation();
    case CountEventType::equipmentPose: return new CEInstrumentPose();
    case CountEventType::marchingTechnique: return new CEMarchingTechnique();
    case CountEventType::uniformChange: return new CEUniformChange();
    case CountEventType::equipmentTexture: return new CEEquipmentTexture();
    default:
        wxLogError("CreateCountEvent: no count event has the type code %d", type);
        return nullptr;
    }
}
