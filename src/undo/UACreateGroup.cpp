#include "undo/UACreateGroup.h"

#include <wx/log.h>

#include "performers/Groups.h"
#include "performers/ObjectGroup.h"
#include "undo/SubsetGroups.h"

UACreateGroup::UACreateGroup(int set, int subset, const Group& group, bool present)
    : _set(set), _subset(subset), _groupName(group.GetName()), _present(present)
{
    if (!present)
    {
        _group = std::make_unique<ObjectGroup>();
        *_group = group;
    }
}

UACreateGroup::~UACreateGroup() = default;

void UACreateGroup::HandleUndo()
{
    Groups* groups = SubsetGroups::Find(_set, _subset, "UACreateGroup::HandleUndo");
    if (!groups)
        return;
    if (_present)
    {
        Group* live = groups->GetGroup(_groupName);
        if (!live)
        {
            wxLogWarning("UACreateGroup::HandleUndo group '%s' doesn't exist", _groupName);
            return;
        }
        _group = std::make_unique<ObjectGroup>();
        *_group = *live;
        groups->RemoveGroup(_groupName, false);
        _present = false;
        return;
    }
    if (!groups->CopyGroup(_group.get(), _groupName))
    {
        wxLogWarning("UACreateGroup::HandleUndo group '%s' could not be added back", _groupName);
        return;
    }
    _group.reset();
    _present = true;
}
