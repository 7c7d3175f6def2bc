/*
 * Keeps a pose code and an animation name on top of the base count event, and copies, compares and
 * converts them to and from JSON. JSON holds the pose as text, so import and export go through the
 * two name functions, while the archive code in the header stores the number itself. Clone builds
 * a default event and relies on the typed assignment to fill in the own fields and the base part.
 */
#include "motion/CEInstrumentPose.h"

#include "core/Archives.h"

#include <typeinfo>

STRIDERA_EXPORT_IMPLEMENT(CEInstrumentPose)

CEInstrumentPose::CEInstrumentPose()
    : CountEvent(CountEventType::equipmentPose, 0.0f, true), poseType(PoseType::attention)
{
}

CEInstrumentPose::CEInstrumentPose(int poseType, float delay, const wxString& animationName, bool propagate)
    : CountEvent(CountEventType::equipmentPose, delay, propagate), poseType(poseType), animationName(animationName)
{
}

CEInstrumentPose& CEInstrumentPose::operator=(const CEInstrumentPose& rhs)
{
    poseType = rhs.poseType;
    animationName = rhs.animationName;
    CountEvent::operator=(rhs);
    return *this;
}

CountEvent& CEInstrumentPose::operator=(const CountEvent& rhs)
{
    // The type must match exactly: an event of another kind leaves this one unchanged. The cast
    // selects the typed assignment; without it the call would come back here without end.
    if (typeid(rhs) == typeid(CEInstrumentPose))
        *this = static_cast<const CEInstrumentPose&>(rhs);
    return *this;
}

bool CEInstrumentPose::operator==(const CEInstrumentPose& rhs) const
{
    return poseType == rhs.poseType && animationName == rhs.animationName && CountEvent::operator==(rhs);
}

wxString CEInstrumentPose::GetPoseTypeName() const
{
    switch (poseType)
    {
    case PoseType::attention: return wxS("attention");
    case PoseType::playing: return wxS("playing");
    case PoseType::pop: return wxS("pop");
    // A code such as 1800 is written as "other3" and so comes back from JSON as 1713.
    default: return wxS("other3");
    }
}

int CEInstrumentPose::GetPoseTypeFromName(std::string_view utf8)
{
    if (utf8 == "attention")
        return PoseType::attention;
    if (utf8 == "playing")
        return PoseType::playing;
    if (utf8 == "pop")
        return PoseType::pop;
    return PoseType::other3;
}

void CEInstrumentPose::ImportOwnJsonRapid(const rapidjson::Value& own)
{
    // A pose object without a known pose text stands for a named animation.
    poseType = PoseType::other3;
    // These keys index the found members, so they must keep the order of the names in the list
    // below.
    enum Key { kPoseType = kOwnKeys, kAnimationName };
    const auto members = FindOwnMembers(own, {"poseType", "animationName"});
    // Kinds are compared as UTF-8, without making toolkit strings of them.
    std::string pose;
    if (ReadUtf8(members[kPoseType], pose))
        poseType = GetPoseTypeFromName(pose);
    ReadString(members[kAnimationName], animationName);
    ImportBaseJson(members);
}

void CEInstrumentPose::EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const
{
    rapidjson::Value own(rapidjson::kObjectType);
    EmitBaseJson(own, allocator, true);
    AddString(own, "poseType", GetPoseTypeName(), allocator);
    AddString(own, "animationName", animationName, allocator);
    prv_AddOwnObject(object, own, allocator);
}

CountEvent* CEInstrumentPose::Clone() const
{
    auto* copy = new CEInstrumentPose();
    *copy = *this;
    return copy;
}
