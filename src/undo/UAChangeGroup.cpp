#include "undo/UAChangeGroup.h"

#include <wx/log.h>

#include "performers/Groups.h"
#include "performers/ObjectGroup.h"
#include "undo/SubsetGroups.h"

UAChangeGroup::UAChangeGroup(int set, int subset, const Group& group)
    : _set(set), _subset(subset), _groupName(group.GetName()), _groupCopy(std::make_unique<ObjectGroup>())
{
    *_groupCopy = group;
}

UAChangeGroup::~UAChangeGroup() = default;

void UAChangeGroup::HandleUndo()
{
    Groups* groups = SubsetGroups::Find(_set, _subset, "UAChangeGroup::HandleUndo");
    Group* live = groups ? groups->GetGroup(_groupName) : nullptr;
    if (!live)
    {
        wxLogWarning("UAChangeGroup::HandleUndo group '%s' doesn't exist", _groupName);
        return;
    }
    ObjectGroup held;
    held = *live;
    *live = *_groupCopy;
    *_groupCopy = static_cast<const Group&>(held);
    // The name travels with the copy; a renaming edit is followed both ways.
    _groupName = live->GetName();
}
