/*
 * Keeps an ordered list of shared members, refuses a name it already holds, and keeps both sides
 * of a membership in step. Add gives the member a pointer to the group and, when GetShouldPop is
 * true, the group's name. The removing methods take the name back themselves and leave the pointer
 * and the slot to EraseAt. A slot may be empty, so the walks test a member before using it.
 */
#include "performers/ObjectGroup.h"

#include "core/Archives.h"
#include "performers/GroupableObject.h"
#include "performers/Performer.h"

#include <wx/log.h>

#include <algorithm>
#include <stdexcept>

STRIDERA_EXPORT_IMPLEMENT(ObjectGroup)

ObjectGroup::ObjectGroup(const std::string& name, bool fullDelete, bool shouldPop, bool transient)
    : Group(kGroupObject, name, fullDelete, shouldPop, transient)
{
}

ObjectGroup::~ObjectGroup()
{
    // Members hold this group's address, so they are released before it goes.
    Clear();
}

boost::shared_ptr<GroupableObject> ObjectGroup::GetObjectAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return {};
    return _members[index];
}

void ObjectGroup::Clear()
{
    // Walked from the back so that an erase leaves the indices still to come unchanged.
    for (int i = GetCount() - 1; i >= 0; --i)
    {
        // Our own reference keeps the object alive until its name is dropped.
        const boost::shared_ptr<GroupableObject> object = _members[i];
        EraseAt(i);
        if (object && GetShouldPop())
            object->RemoveGroupName(GetName());
    }
}

boost::shared_ptr<GroupableObject> ObjectGroup::GetLastObject() const
{
    return _members.empty() ? boost::shared_ptr<GroupableObject>() : _members.back();
}

int ObjectGroup::prv_FindName(const std::string& name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (_members[i] && _members[i]->GetName() == name)
            return i;
    return -1;
}

boost::shared_ptr<GroupableObject> ObjectGroup::GetObjectByName(const std::string& name) const
{
    const int index = prv_FindName(name);
    return index < 0 ? boost::shared_ptr<GroupableObject>() : _members[index];
}

boost::shared_ptr<Performer> ObjectGroup::GetPerformerAt(int index) const
{
    if (index < 0 || index >= GetCount())
    {
        wxLogError("ObjectGroup::GetPerformerAt loc is out of range");
        throw std::runtime_error("Performer doesn't exist in ObjectGroup");
    }
    return boost::dynamic_pointer_cast<Performer>(_members[index]);
}

boost::shared_ptr<Performer> ObjectGroup::GetLastPerformer() const
{
    if (_members.empty())
        return {};
    return GetPerformerAt(GetCount() - 1);
}

bool ObjectGroup::ContainsName(const std::string& name) const
{
    return prv_FindName(name) >= 0;
}

bool ObjectGroup::AddAll(const Group& other)
{
    bool all = true;
    // Add stands left of the && so that one refused object does not stop the rest from being
    // added.
    for (int i = 0; i < other.GetCount(); ++i)
        all = Add(other.GetObjectAt(i)) && all;
    return all;
}

bool ObjectGroup::Add(const boost::shared_ptr<GroupableObject>& object)
{
    if (!object || ContainsName(object->GetName()))
        return false;
    if (GetShouldPop())
        object->AddGroupName(GetName());
    object->AddGroup(this);
    _members.push_back(object);
    return true;
}

bool ObjectGroup::RemoveAt(int index)
{
    if (index < 0 || index >= GetCount())
        return false;
    const boost::shared_ptr<GroupableObject> object = _members[index];
    if (GetShouldPop() && object)
        object->RemoveGroupName(GetName());
    EraseAt(index);
    return true;
}

bool ObjectGroup::RemoveByName(const std::string& name)
{
    const int index = prv_FindName(name);
    if (index < 0)
        return false;
    // This reference keeps the object alive past EraseAt, which may drop the last other one.
    const boost::shared_ptr<GroupableObject> object = _members[index];
    EraseAt(index);
    if (GetShouldPop())
        object->RemoveGroupName(GetName());
    return true;
}

void ObjectGroup::Reverse()
{
    std::reverse(_members.begin(), _members.end());
}

void ObjectGroup::Rotate(int k)
{
    const int count = GetCount();
    // A negative k counts from the end: with 4 members, -1 gives start 3 and the last member comes
    // first, while 5 changes nothing.
    const int start = k < 0 ? k + count : k;
    if (start <= 0 || start >= count)
        return;
    std::rotate(_members.begin(), _members.begin() + start, _members.end());
}

void ObjectGroup::PruneMissing(bool)
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (!_members[i])
            EraseAt(i);
}

void ObjectGroup::EraseAt(int index)
{
    // Told before the slot is erased, because the erase may destroy the object.
    if (_members[index])
        _members[index]->RemoveGroup(this);
    _members.erase(_members.begin() + index);
}
