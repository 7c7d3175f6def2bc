#pragma once
// The contents of one group of a subset (members, label, flags, colour). The
// group is found again by its name, so the action still works after the
// group was deleted and made anew by undoing or redoing its creation. The set
// number SubsetGroups::kUserGroups names the production's user groups.

#include <string>

#include "undo/GroupRecord.h"
#include "undo/UndoAction.h"

class Group;

class UAChangeGroup : public UndoAction
{
public:
    UAChangeGroup(int set, int subset, const Group& group);
    void HandleUndo() override;
    // The change about to be made renames the group: it is found under the
    // new name.
    void FollowRename(const std::string& newName) { _groupName = newName; }

private:
    int _set;
    int _subset;
    std::string _groupName;
    GroupRecord _groupCopy;
};
