/*
 * Holds the copying, comparison and JSON form of an event that carries an animation name and a
 * fade-in time. Each operation handles these two fields here and leaves the rest to CountEvent.
 */
#include "motion/CEAnimation.h"

#include "core/Archives.h"

#include <typeinfo>

STRIDERA_EXPORT_IMPLEMENT(CEAnimation)

CEAnimation::CEAnimation() : CountEvent(CountEventType::animationEvent, 0.0f, true), fadeInTime(0.5f) {}

// The parameters hide the members of the same name, so in the initialiser list the outer name is
// the member and the inner one the argument.
CEAnimation::CEAnimation(float delay, const wxString& animationName, float fadeInTime, bool propagate)
    : CountEvent(CountEventType::animationEvent, delay, propagate), animationName(animationName), fadeInTime(fadeInTime)
{
}

CEAnimation& CEAnimation::operator=(const CEAnimation& rhs)
{
    animationName = rhs.animationName;
    fadeInTime = rhs.fadeInTime;
    CountEvent::operator=(rhs);
    return *this;
}

CountEvent& CEAnimation::operator=(const CountEvent& rhs)
{
    if (typeid(rhs) == typeid(CEAnimation))
        *this = static_cast<const CEAnimation&>(rhs);
    return *this;
}

bool CEAnimation::operator==(const CEAnimation& rhs) const
{
    // The fade-in times are compared exactly, without tolerance, so a NaN makes an event unequal
    // even to itself.
    return animationName == rhs.animationName && fadeInTime == rhs.fadeInTime && CountEvent::operator==(rhs);
}

void CEAnimation::ImportOwnJsonRapid(const rapidjson::Value& own)
{
    enum Key { kAnimationName = kOwnKeys, kFadeInTime };
    const auto members = FindOwnMembers(own, {"animationName", "fadeInTime"});
    ReadString(members[kAnimationName], animationName);
    ReadFloat(members[kFadeInTime], fadeInTime);
    ImportBaseJson(members);
}

void CEAnimation::EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const
{
    rapidjson::Value own(rapidjson::kObjectType);
    EmitBaseJson(own, allocator, true);
    AddString(own, "animationName", animationName, allocator);
    own.AddMember("fadeInTime", static_cast<double>(fadeInTime), allocator);
    prv_AddOwnObject(object, own, allocator);
}

CountEvent* CEAnimation::Clone() const
{
    // The new object is owned by the caller, who receives it as a bare pointer.
    auto* copy = new CEAnimation();
    *copy = *this;
    return copy;
}
