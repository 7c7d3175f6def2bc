#pragma once
// A group of a subset created (present: it is in the list now) or deleted
// (absent: the action keeps a record of it; put back, it comes last in the
// list, in place of any group of its name). The set number
// SubsetGroups::kUserGroups names the production's user groups.

#include <memory>
#include <string>

#include "undo/UndoAction.h"

class Group;
class GroupRecord;

class UACreateGroup : public UndoAction
{
public:
    UACreateGroup(int set, int subset, const Group& group, bool present);
    ~UACreateGroup() override;
    void HandleUndo() override;

private:
    int _set;
    int _subset;
    std::string _groupName;
    // Held while the group is out of its list.
    std::unique_ptr<GroupRecord> _group;
    bool _present;
};
