/*
 * Implements an event that pairs a texture name with the kind of equipment it applies to. The kind
 * is a number in memory and a word in JSON; GetEqTypeName and GetEqTypeFromName are each other's
 * inverse for 0 and 1, so a new kind has to be added to both.
 */
#include "motion/CEEquipmentTexture.h"

#include "core/Archives.h"

#include <typeinfo>

STRIDERA_EXPORT_IMPLEMENT(CEEquipmentTexture)

CEEquipmentTexture::CEEquipmentTexture() : CountEvent(CountEventType::equipmentTexture, 0.0f, true), eqType(0) {}

CEEquipmentTexture::CEEquipmentTexture(const wxString& name, int eqType, float delay)
    : CountEvent(CountEventType::equipmentTexture, delay, true), eqType(eqType), name(name)
{
}

CEEquipmentTexture& CEEquipmentTexture::operator=(const CEEquipmentTexture& rhs)
{
    name = rhs.name;
    eqType = rhs.eqType;
    CountEvent::operator=(rhs);
    return *this;
}

CountEvent& CEEquipmentTexture::operator=(const CountEvent& rhs)
{
    // The exact type test makes the cast below valid, and the cast selects the typed overload
    // instead of calling this one again.
    if (typeid(rhs) == typeid(CEEquipmentTexture))
        *this = static_cast<const CEEquipmentTexture&>(rhs);
    return *this;
}

wxString CEEquipmentTexture::GetEqTypeName() const
{
    switch (eqType)
    {
    case 0: return wxS("flag");
    case 1: return wxS("drumset");
    default: return wxString();
    }
}

int CEEquipmentTexture::GetEqTypeFromName(std::string_view utf8)
{
    if (utf8 == "flag")
        return 0;
    if (utf8 == "drumset")
        return 1;
    return -1;
}

void CEEquipmentTexture::ImportOwnJsonRapid(const rapidjson::Value& own)
{
    // Kinds are compared as UTF-8, without making toolkit strings of them.
    enum Key { kEqType = kOwnKeys, kName };
    const auto members = FindOwnMembers(own, {"eqType", "name"});
    std::string kind;
    if (ReadUtf8(members[kEqType], kind))
    {
        const int type = GetEqTypeFromName(kind);
        // The -1 for an unknown word is never stored: an event of kind 1 that reads one stays at
        // 1.
        if (type >= 0)
            eqType = type;
    }
    ReadString(members[kName], name);
    ImportBaseJson(members);
}

void CEEquipmentTexture::EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const
{
    rapidjson::Value own(rapidjson::kObjectType);
    EmitBaseJson(own, allocator, false);
    // A kind other than 0 or 1 is written as an empty word, which import does not recognise, so
    // the number is lost.
    AddString(own, "eqType", GetEqTypeName(), allocator);
    AddString(own, "name", name, allocator);
    prv_AddOwnObject(object, own, allocator);
}

CountEvent* CEEquipmentTexture::Clone() const
{
    auto* copy = new CEEquipmentTexture();
    *copy = *this;
    return copy;
}
