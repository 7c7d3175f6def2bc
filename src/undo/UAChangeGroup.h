#pragma once
// The contents of one group of a subset (members, label, flags, colour). The
// group is found again by its name, so the action still works after the
// group was deleted and made anew by undoing or redoing its creation.

#include <memory>
#include <string>

#include "undo/UndoAction.h"

class Group;
class ObjectGroup;

class UAChangeGroup : public UndoAction
{
public:
    UAChangeGroup(int set, int subset, const Group& group);
    ~UAChangeGroup() override;
    void HandleUndo() override;

private:
    int _set;
    int _subset;
    std::string _groupName;
    std::unique_ptr<ObjectGroup> _groupCopy;
};
