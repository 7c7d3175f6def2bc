/*
 * Copies, clones and converts to and from JSON a count event whose own state is one angle. Clone
 * and the assignment taking a CountEvent both end in the typed assignment, which copies the angle
 * and then the base fields.
 */
#include "motion/CEAngleLowerBody.h"

#include "core/Archives.h"

#include <typeinfo>

STRIDERA_EXPORT_IMPLEMENT(CEAngleLowerBody)

CEAngleLowerBody::CEAngleLowerBody(float angle, float delay)
    : CountEvent(CountEventType::angleLowerBody, delay, true), _angle(angle)
{
}

CEAngleLowerBody& CEAngleLowerBody::operator=(const CEAngleLowerBody& rhs)
{
    _angle = rhs._angle;
    CountEvent::operator=(rhs);
    return *this;
}

CountEvent& CEAngleLowerBody::operator=(const CountEvent& rhs)
{
    // Only an object of exactly this class is copied; with another event type nothing changes,
    // base fields included.
    if (typeid(rhs) == typeid(CEAngleLowerBody))
        *this = static_cast<const CEAngleLowerBody&>(rhs);
    return *this;
}

void CEAngleLowerBody::ImportOwnJsonRapid(const rapidjson::Value& own)
{
    enum Key { kAngle = kOwnKeys };
    const auto members = FindOwnMembers(own, {"angle"});
    ReadFloat(members[kAngle], _angle);
    ImportBaseJson(members);
}

void CEAngleLowerBody::EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const
{
    rapidjson::Value own(rapidjson::kObjectType);
    EmitBaseJson(own, allocator, false);
    own.AddMember("angle", static_cast<double>(_angle), allocator);
    prv_AddOwnObject(object, own, allocator);
}

CountEvent* CEAngleLowerBody::Clone() const
{
    auto* copy = new CEAngleLowerBody();
    *copy = *this;
    return copy;
}
