/*
 * Takes a named group out of its list or puts it back, according to _present. A record is held
 * exactly while _present is false. A refused call changes neither the list nor the action.
 */
#include "undo/UACreateGroup.h"

#include <wx/log.h>

#include "performers/Group.h"
#include "performers/Groups.h"
#include "undo/GroupRecord.h"
#include "undo/SubsetGroups.h"

UACreateGroup::UACreateGroup(int set, int subset, const Group& group, bool present)
    : _set(set), _subset(subset), _groupName(group.GetName()), _present(present)
{
    // No record is needed yet; HandleUndo makes one from the group as it is when removed.
    if (present)
        return;
    _group = std::make_unique<GroupRecord>(group);
}

UACreateGroup::~UACreateGroup() = default;

void UACreateGroup::HandleUndo()
{
    Groups* groups = SubsetGroups::Find(_set, _subset, "UACreateGroup::HandleUndo");
    if (!groups)
    {
        Refuse();
        return;
    }
    if (_present)
    {
        const int index = groups->GetIndexOf(_groupName);
        if (index < 0)
        {
            wxLogWarning("UACreateGroup::HandleUndo group '%s' doesn't exist", _groupName);
            Refuse();
            return;
        }
        // The record has to be copied before RemoveGroup takes the group out of the list.
        _group = std::make_unique<GroupRecord>(*groups->GetGroupList()[index]);
        groups->RemoveGroup(_groupName, false);
        _present = false;
        return;
    }
    if (groups->GetGroup(_groupName))
        groups->RemoveGroup(_groupName, false);
    groups->AddGroup(_group->Make().release());
    _group.reset();
    _present = true;
}
