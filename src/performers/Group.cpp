/*
 * Carries the part of a group that does not depend on how its members are stored: the descriptive
 * values, their copying, and the JSON form. Member work goes through the virtual Clear, Add and
 * GetObjectAt, so assignment and export run on any derived kind. Export writes members as names
 * only. Import builds an empty group from the description, and ReadMemberNamesRapid supplies the
 * names from which members can be added later.
 */
#include "performers/Group.h"

#include "core/Archives.h"
#include "performers/GroupData.h"
#include "performers/GroupableObject.h"
#include "performers/ObjectGroup.h"
#include "performers/PerformerGroup.h"

#include <wx/log.h>

STRIDERA_EXPORT_IMPLEMENT(Group)

Group::Group(int type, const std::string& name, bool fullDelete, bool shouldPop, bool transient)
    : _type(type), _name(name), _fullDelete(fullDelete), _shouldPop(shouldPop), _transient(transient)
{
}

// The type is set here because prv_CopyDescription leaves it out. The tracker base starts fresh,
// so the copy inherits no tracking links. Members cannot be taken here, since Add is still pure
// virtual while the base is being constructed.
Group::Group(const Group& other) : wxTrackerNode(), _type(other._type)
{
    prv_CopyDescription(other);
}

void Group::OnObjectDestroy()
{
    // The destroyed object is not passed in, so the whole member list has to be checked.
    PruneMissing(true);
}

Group& Group::operator=(const Group& other)
{
    // Without this test, Clear would empty the source before its members could be copied.
    if (&other == this)
        return *this;
    // Clearing comes first, while the group still has its old name and flags, under which the
    // present members joined.
    Clear();
    // The copied members must not record this group's name.
    _shouldPop = false;
    for (int i = 0; i < other.GetCount(); ++i)
        Add(other.GetObjectAt(i));
    // This comes last because it overwrites the _shouldPop value that was held at false during the
    // additions.
    prv_CopyDescription(other);
    return *this;
}

// Writes the fields only: members already held are not told of a changed name or flag.
void Group::prv_CopyDescription(const Group& other)
{
    _name = other._name;
    _label = other._label;
    _fullDelete = other._fullDelete;
    _shouldPop = other._shouldPop;
    _transient = other._transient;
    _colour = other._colour;
}

void Group::CopyFromGroupData(const GroupData& data)
{
    _name = data.name;
    _label = data.label;
    _fullDelete = data.fullDelete;
    _shouldPop = data.shouldPop;
    _transient = data.transient;
    _colour = data.colour;
}

namespace
{
// These words are the ones ImportThisGroupRapid compares with, so both must change together. A
// code outside the enum is written as "object" and would be read back as an object group.
const char* TypeText(int type)
{
    switch (type)
    {
    case kGroupPerformer:
        return "performer";
    case kGroupForm:
        return "form";
    default:
        return "object";
    }
}

// The allocator gets its own copy of the characters, so the value may outlive the string. Passing
// the size keeps embedded zero characters.
rapidjson::Value Text(const std::string& text, rapidjson::MemoryPoolAllocator<>& allocator)
{
    rapidjson::Value value;
    value.SetString(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), allocator);
    return value;
}

// The value must be a JSON object, as FindMember requires. A missing member and one of another
// type both give an empty string.
std::string StringMember(const rapidjson::Value& object, const char* key)
{
    const auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsString())
        return std::string();
    return std::string(it->value.GetString(), it->value.GetStringLength());
}

// A missing or non-boolean member leaves the setter uncalled, so the value given by the
// constructor stands.
void ReadBool(const rapidjson::Value& object, const char* key, void (Group::*setter)(bool), Group& group)
{
    const auto it = object.FindMember(key);
    if (it != object.MemberEnd() && it->value.IsBool())
        (group.*setter)(it->value.GetBool());
}
} // namespace

void Group::EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    // A value that is already an object keeps its members. AddMember does not look for an existing
    // key, so these keys should not be there yet.
    if (!object.IsObject())
        object.SetObject();
    object.AddMember("id", Text(_name, allocator), allocator);
    object.AddMember("label", Text(_label, allocator), allocator);
    // Two flags are nested under "stridera" while transient stays at the top level; the import
    // looks for them in the same places.
    rapidjson::Value own(rapidjson::kObjectType);
    own.AddMember("fullDelete", _fullDelete, allocator);
    own.AddMember("shouldPop", _shouldPop, allocator);
    object.AddMember("stridera", own, allocator);
    object.AddMember("transient", _transient, allocator);
    rapidjson::Value colour;
    _colour.EmitJsonRapid(colour, allocator);
    object.AddMember("color", colour, allocator);
    // StringRef stores only the pointer, which is enough because TypeText returns string literals.
    object.AddMember("type", rapidjson::StringRef(TypeText(_type)), allocator);
    rapidjson::Value members(rapidjson::kArrayType);
    for (int i = 0; i < GetCount(); ++i)
    {
        const boost::shared_ptr<GroupableObject> member = GetObjectAt(i);
        // Empty pointers are skipped, so the array can be shorter than GetCount.
        if (member)
            members.PushBack(Text(member->GetName(), allocator), allocator);
    }
    object.AddMember("members", members, allocator);
}

// The caller owns the returned group. Groups::ImportJsonRapid puts it into its own list.
Group* Group::ImportThisGroupRapid(const rapidjson::Value& value)
{
    wxLogStatus("Group::ImportThisGroupRapid");
    // An element that is not an object has neither type nor name, and is
    // told as a group of unknown type.
    const std::string type = value.IsObject() ? StringMember(value, "type") : std::string();
    const std::string name = value.IsObject() ? StringMember(value, "id") : std::string();

    Group* group = nullptr;
    if (type == "performer")
        group = new PerformerGroup(name, true, false);
    else if (type == "object")
        group = new ObjectGroup(name, false, true, false);
    else if (type == "form")
    {
        wxLogWarning("Group::ImportThisGroupRapid: Form groups not supported in subsets");
        return nullptr;
    }
    else
    {
        wxLogWarning("Group::ImportThisGroupRapid: Unknown group type '%s'", wxString::FromUTF8(type.c_str()));
        return nullptr;
    }

    // Only an object can have passed the type comparison above, so FindMember is allowed from here
    // on.
    auto label = value.FindMember("label");
    if (label != value.MemberEnd() && label->value.IsString())
        group->SetLabel(std::string(label->value.GetString(), label->value.GetStringLength()));
    auto own = value.FindMember("stridera");
    if (own != value.MemberEnd() && own->value.IsObject())
    {
        ReadBool(own->value, "fullDelete", &Group::SetFullDelete, *group);
        ReadBool(own->value, "shouldPop", &Group::SetShouldPop, *group);
    }
    ReadBool(value, "transient", &Group::SetTransient, *group);
    auto colour = value.FindMember("color");
    // Without an array the group keeps the opaque blue it was constructed with.
    if (colour != value.MemberEnd() && colour->value.IsArray())
    {
        VECTOR4 read;
        read.ImportJsonRapid(colour->value);
        group->SetColour(read);
    }
    return group;
}

std::vector<std::string> Group::ReadMemberNamesRapid(const rapidjson::Value& value)
{
    std::vector<std::string> names;
    if (!value.IsArray())
        return names;
    // Other elements are dropped without leaving a gap: ["A", 5, "B"] gives A and B, so positions
    // need not match the array.
    for (const auto& element : value.GetArray())
        if (element.IsString())
            names.emplace_back(element.GetString(), element.GetStringLength());
    return names;
}
