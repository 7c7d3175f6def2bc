/*
 * Records a group as plain values and member names, then either overwrites a live group with them
 * or makes a new one. Both ways end in prv_AddMembers, which looks the names up at that moment, so
 * no performer is kept alive by the record.
 */
#include "undo/GroupRecord.h"

#include "performers/Group.h"
#include "performers/GroupableObject.h"
#include "performers/ObjectGroup.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"

GroupRecord::GroupRecord(const Group& group)
    : _type(group.GetType()), _name(group.GetName()), _label(group.GetLabel()),
      _fullDelete(group.GetFullDelete()), _shouldPop(group.GetShouldPop()), _transient(group.GetTransient()),
      _colour(group.GetColour())
{
    // An upper bound, since empty places in the group are skipped.
    _members.reserve(group.GetCount());
    for (int i = 0; i < group.GetCount(); ++i)
        if (const boost::shared_ptr<GroupableObject> object = group.GetObjectAt(i))
            _members.push_back(object->GetName());
}

void GroupRecord::ApplyTo(Group& live) const
{
    // Clear drops the names under the group's present name and flag.
    live.Clear();
    // The name must be set before the members are added, because they record it.
    live.SetName(_name);
    live.SetLabel(_label);
    live.SetFullDelete(_fullDelete);
    live.SetShouldPop(_shouldPop);
    live.SetTransient(_transient);
    live.SetColour(_colour);
    prv_AddMembers(live);
}

// Types other than kGroupObject become a PerformerGroup, whose constructor takes no full-delete
// flag; the setter below supplies it.
std::unique_ptr<Group> GroupRecord::Make() const
{
    std::unique_ptr<Group> group;
    if (_type == kGroupObject)
        group = std::make_unique<ObjectGroup>(_name, _fullDelete, _shouldPop, _transient);
    else
        group = std::make_unique<PerformerGroup>(_name, _shouldPop, _transient);
    group->SetLabel(_label);
    group->SetFullDelete(_fullDelete);
    group->SetColour(_colour);
    prv_AddMembers(*group);
    return group;
}

// Keeps the recorded order: from A, B and C with B deleted, A and then C are added.
void GroupRecord::prv_AddMembers(Group& group) const
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    // Performers deleted since are left out.
    for (const std::string& name : _members)
        if (list->GetIndexByName(name) >= 0)
            group.Add(list->GetPerformerByName(name));
}
