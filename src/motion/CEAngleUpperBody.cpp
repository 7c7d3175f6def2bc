/*
 * Handles a count event made of a facing type and an angle, with one table translating facing
 * types between the integers held in memory and the names used in JSON. Export looks the table up
 * by value and import by name, so a new facing type needs a row there to survive a round trip.
 */
#include "motion/CEAngleUpperBody.h"

#include "core/Archives.h"

#include <typeinfo>

STRIDERA_EXPORT_IMPLEMENT(CEAngleUpperBody)

namespace
{
struct FacingName
{
    const char* name;
    int value;
};

// In the order in which the reader compares them.
const FacingName kFacingNames[] = {
    {"none", FacingType::none},
    {"faceDot", FacingType::faceDot},
    {"faceDotReverse", FacingType::faceDotReverse},
    {"side1", FacingType::side1},
    {"side2", FacingType::side2},
};
} // namespace

CEAngleUpperBody::CEAngleUpperBody(float angle, int facingType, float delay)
    : CountEvent(CountEventType::angleUpperBody, delay, true), _facingType(facingType), _angle(angle)
{
}

CEAngleUpperBody& CEAngleUpperBody::operator=(const CEAngleUpperBody& rhs)
{
    _facingType = rhs._facingType;
    _angle = rhs._angle;
    // The qualified call runs the base version directly; a virtual call would come back to this
    // class's override and recurse.
    CountEvent::operator=(rhs);
    return *this;
}

CountEvent& CEAngleUpperBody::operator=(const CountEvent& rhs)
{
    if (typeid(rhs) == typeid(CEAngleUpperBody))
        *this = static_cast<const CEAngleUpperBody&>(rhs);
    return *this;
}

wxString CEAngleUpperBody::GetFacingTypeName() const
{
    for (const FacingName& entry : kFacingNames)
        if (entry.value == _facingType)
            return wxString::FromAscii(entry.name);
    return wxString();
}

void CEAngleUpperBody::ImportOwnJsonRapid(const rapidjson::Value& own)
{
    // The enumerators follow the base keys and must keep the order of the names in the list below,
    // since they index the result.
    enum Key { kFacingType = kOwnKeys, kAngle };
    const auto members = FindOwnMembers(own, {"facingType", "angle"});
    std::string facing;
    if (ReadUtf8(members[kFacingType], facing))
    {
        // A name not in the table leaves the facing type as it was; "side2" sets it to 21.
        for (const FacingName& entry : kFacingNames)
            if (facing == entry.name)
            {
                _facingType = entry.value;
                break;
            }
    }
    ReadFloat(members[kAngle], _angle);
    ImportBaseJson(members);
}

void CEAngleUpperBody::EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const
{
    rapidjson::Value own(rapidjson::kObjectType);
    EmitBaseJson(own, allocator, false);
    AddString(own, "facingType", GetFacingTypeName(), allocator);
    own.AddMember("angle", static_cast<double>(_angle), allocator);
    prv_AddOwnObject(object, own, allocator);
}

CountEvent* CEAngleUpperBody::Clone() const
{
    auto* copy = new CEAngleUpperBody();
    *copy = *this;
    return copy;
}
