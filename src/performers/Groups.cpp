/*
 * Manages a list of owned raw group pointers, searched by name from the front. The adding methods
 * reuse a group of the given name or create one with the default shouldPop flag. The removing
 * methods take the pointer out of the list before deleting the group, so the list does not keep a
 * deleted group. JSON import replaces the whole list with memberless groups.
 */
#include "performers/Groups.h"

#include "performers/Group.h"
#include "performers/GroupableObject.h"
#include "performers/ObjectGroup.h"
#include "performers/PerformerGroup.h"

#include <wx/log.h>

Groups::Groups(bool defaultShouldPop) : _defaultShouldPop(defaultShouldPop)
{
}

Groups::~Groups()
{
    RemoveAllGroups(false);
}

// Entries can be dereferenced unchecked because AddGroup and ImportJsonRapid keep null pointers
// out of the list.
int Groups::prv_IndexOf(const std::string& name) const
{
    for (size_t i = 0; i < _groupList.size(); ++i)
        if (_groupList[i]->GetName() == name)
            return static_cast<int>(i);
    return -1;
}

Group* Groups::GetGroup(const std::string& name) const
{
    const int index = prv_IndexOf(name);
    return index < 0 ? nullptr : _groupList[index];
}

int Groups::GetGroupSize(const std::string& name) const
{
    const Group* group = GetGroup(name);
    return group ? group->GetCount() : 0;
}

void Groups::AddGroup(Group* group)
{
    if (group)
        _groupList.push_back(group);
}

bool Groups::AddToObjectGroup(const boost::shared_ptr<GroupableObject>& object, const std::string& name)
{
    // The kind of the group found is not checked: a performer group of this name receives the
    // object too.
    if (Group* group = GetGroup(name))
        return group->Add(object);
    Group* group = new ObjectGroup(name, false, _defaultShouldPop, false);
    group->Add(object);
    _groupList.push_back(group);
    // Reports the creation, not the outcome of Add; a refused object leaves the new group listed
    // without members.
    return true;
}

bool Groups::AddToPerformerGroup(const boost::shared_ptr<GroupableObject>& object, const std::string& name)
{
    if (Group* group = GetGroup(name))
        return group->Add(object);
    Group* group = new PerformerGroup(name, _defaultShouldPop, false);
    group->Add(object);
    _groupList.push_back(group);
    return true;
}

bool Groups::AddGroupToPerformerGroup(const Group* source, const std::string& name)
{
    if (!source)
        return false;
    if (Group* group = GetGroup(name))
        return group->AddAll(*source);
    Group* group = new PerformerGroup(name, _defaultShouldPop, false);
    // False means that at least one member was not added; the new group is still kept.
    const bool all = group->AddAll(*source);
    _groupList.push_back(group);
    return all;
}

bool Groups::CopyGroup(const Group* source, const std::string& newName)
{
    // The old group goes before the source is checked, so a null source removes it and puts
    // nothing in its place.
    if (GetGroup(newName))
        RemoveGroup(newName, false);
    if (!source)
        return false;
    AddGroupToPerformerGroup(source, newName);
    Group* copy = GetGroup(newName);
    if (!copy)
    {
        wxLogError("Groups::CopyGroup new group failed to be created");
        return false;
    }
    // The values are set one by one because CopyDescriptionFrom would also copy the source's name
    // over newName. They follow the additions, so a newly created group took its members under the
    // default shouldPop flag, not the source's.
    copy->SetLabel(source->GetLabel());
    copy->SetFullDelete(source->GetFullDelete());
    copy->SetShouldPop(source->GetShouldPop());
    copy->SetTransient(source->GetTransient());
    copy->SetColour(source->GetColour());
    return true;
}

void Groups::RemoveGroup(const std::string& name, bool fullDelete)
{
    const int index = prv_IndexOf(name);
    if (index < 0)
        return;
    Group* group = _groupList[index];
    _groupList.erase(_groupList.begin() + index);
    // The flag has to be set while the group still exists, and it replaces the group's own stored
    // value.
    group->SetFullDelete(fullDelete);
    delete group;
}

void Groups::RemoveAllGroups(bool fullDelete)
{
    // Groups of the same name are each removed in turn, first to last.
    while (!_groupList.empty())
    {
        Group* group = _groupList.front();
        _groupList.erase(_groupList.begin());
        group->SetFullDelete(fullDelete);
        delete group;
    }
}

void Groups::RemoveFromGroup(const std::string& objectName, const std::string& groupName, bool fullDelete)
{
    if (_groupList.empty())
    {
        wxLogError("Groups::RemoveFromGroup - There are no groups in the groupList");
        return;
    }
    const int index = prv_IndexOf(groupName);
    if (index < 0)
        return;
    Group* group = _groupList[index];
    // A group that survives the removal keeps this flag value afterwards.
    group->SetFullDelete(fullDelete);
    group->RemoveByName(objectName);
    // The test does not depend on whether a member was removed, so a group that was already empty
    // is deleted as well.
    if (group->IsEmpty())
    {
        _groupList.erase(_groupList.begin() + index);
        delete group;
    }
}

void Groups::RemoveGroupFromGroup(const std::string& targetName, const std::string& sourceName, bool fullDelete)
{
    const Group* source = GetGroup(sourceName);
    if (!source)
    {
        wxLogError("Groups::RemoveGroupFromGroup Attempting to remove a group that does not exist:%s",
                   wxString::FromUTF8(sourceName.c_str()));
        return;
    }
    // The source is never the target here, so its indices stay valid throughout. With target {A,
    // B} and source {A, B, C}, removing B deletes the target, and the pass for C returns early if
    // no other group has that name.
    for (int i = 0; i < source->GetCount(); ++i)
    {
        const boost::shared_ptr<GroupableObject> object = source->GetObjectAt(i);
        if (!object)
            continue;
        // The target may be deleted once empty; then nothing more changes.
        if (!GetGroup(targetName) || GetGroup(targetName) == source)
            return;
        RemoveFromGroup(object->GetName(), targetName, fullDelete);
    }
}

void Groups::SetDefaultShouldPop(bool value, bool applyToExisting)
{
    // Affects groups the adding methods create later. Imported groups start from the values in
    // Group::ImportThisGroupRapid instead.
    _defaultShouldPop = value;
    if (applyToExisting)
        for (Group* group : _groupList)
            group->SetShouldPop(value);
}

void Groups::EmitJsonRapid(rapidjson::Value& array, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    // An existing array keeps its elements, and an empty list still yields an array.
    if (!array.IsArray())
        array.SetArray();
    for (const Group* group : _groupList)
    {
        // A new value is needed for each group because PushBack moves it and leaves null behind.
        rapidjson::Value object(rapidjson::kObjectType);
        group->EmitJsonRapid(object, allocator);
        array.PushBack(object, allocator);
    }
}

void Groups::ImportJsonRapid(const rapidjson::Value& value)
{
    // The old groups go before the type is checked, so a value that is not an array leaves the
    // container empty.
    RemoveAllGroups(false);
    if (!value.IsArray())
        return;
    for (const auto& element : value.GetArray())
    {
        if (!element.IsObject())
            continue;
        // Null results are skipped, so list and array positions can differ: for a performer, a
        // form and an object group, the object group ends up at index 1.
        if (Group* group = Group::ImportThisGroupRapid(element))
            _groupList.push_back(group);
    }
}
