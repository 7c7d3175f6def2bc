/*
 * Keeps a uniform name as UTF-8 bytes on top of the base count event. Both ways in from storage,
 * JSON import here and archive loading in the header, pass the name through prv_NormalizeUniform,
 * so export can hand the bytes to JSON as they are.
 */
#include "motion/CEUniformChange.h"

#include "core/Archives.h"
#include "core/wxStringBoostSerialization.h"

#include <typeinfo>

STRIDERA_EXPORT_IMPLEMENT(CEUniformChange)

CEUniformChange::CEUniformChange(const std::string& uniform, float delay)
    : CountEvent(CountEventType::uniformChange, delay, true), uniform(uniform)
{
}

CEUniformChange& CEUniformChange::operator=(const CEUniformChange& rhs)
{
    uniform = rhs.uniform;
    CountEvent::operator=(rhs);
    return *this;
}

CountEvent& CEUniformChange::operator=(const CountEvent& rhs)
{
    // Only an event of exactly this type is copied; another kind changes nothing.
    if (typeid(rhs) == typeid(CEUniformChange))
        *this = static_cast<const CEUniformChange&>(rhs);
    return *this;
}

bool CEUniformChange::operator==(const CEUniformChange& rhs) const
{
    return uniform == rhs.uniform && CountEvent::operator==(rhs);
}

void CEUniformChange::ImportOwnJsonRapid(const rapidjson::Value& own)
{
    enum Key { kUniform = kOwnKeys };
    const auto members = FindOwnMembers(own, {"uniform"});
    if (ReadUtf8(members[kUniform], uniform))
        prv_NormalizeUniform();
    ImportBaseJson(members);
}

void CEUniformChange::EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const
{
    rapidjson::Value own(rapidjson::kObjectType);
    EmitBaseJson(own, allocator, false);
    // The length is passed along and the allocator makes a copy, so the JSON value does not point
    // into this event and may outlive it.
    rapidjson::Value text(uniform.c_str(), static_cast<rapidjson::SizeType>(uniform.size()), allocator);
    own.AddMember("uniform", text, allocator);
    prv_AddOwnObject(object, own, allocator);
}

CountEvent* CEUniformChange::Clone() const
{
    auto* copy = new CEUniformChange();
    *copy = *this;
    return copy;
}

void CEUniformChange::prv_NormalizeUniform()
{
    // Plain ASCII is valid UTF-8 and stays untouched. A lone byte E9, the Windows-1252 e with
    // acute accent, is not, and becomes the two bytes C3 A9. The test keeps names that are already
    // UTF-8 from being converted twice.
    if (!srd::archive::IsValidUtf8(uniform))
        uniform = srd::archive::TextToBytes(srd::archive::DecodeWindows1252(uniform));
}
