/*
 * Exchanges a kept group record with the live group found by name, refusing when the subset or
 * group is missing.
 */
#include "undo/UAChangeGroup.h"

#include <wx/log.h>

#include "performers/Group.h"
#include "performers/Groups.h"
#include "undo/SubsetGroups.h"

UAChangeGroup::UAChangeGroup(int set, int subset, const Group& group)
    : _set(set), _subset(subset), _groupName(group.GetName()), _groupCopy(group)
{
}

void UAChangeGroup::HandleUndo()
{
    Groups* groups = SubsetGroups::Find(_set, _subset, "UAChangeGroup::HandleUndo");
    Group* live = groups ? groups->GetGroup(_groupName) : nullptr;
    if (!live)
    {
        wxLogWarning("UAChangeGroup::HandleUndo group '%s' doesn't exist", _groupName);
        Refuse();
        return;
    }
    // After a rename from A to B announced through FollowRename, the first call finds B, applies
    // the record named A, and looks for A next time.
    GroupRecord held(*live);
    _groupCopy.ApplyTo(*live);
    _groupCopy = held;
    // The name travels with the record; a renaming edit is followed both ways.
    _groupName = live->GetName();
}
