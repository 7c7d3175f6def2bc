#include "performers/GroupableObject.h"

#include "performers/Group.h"

#include <vector>

GroupableObject& GroupableObject::operator=(const GroupableObject& rhs)
{
    wxTrackable::operator=(rhs);
    _name = rhs._name;
    return *this;
}

GroupableObject::~GroupableObject()
{
    // Pruning erases groups from the set, so walk a copy (in address order).
    const std::vector<Group*> groups(_groups.begin(), _groups.end());
    for (Group* group : groups)
        if (_groups.count(group))
            group->OnObjectDestroy();
    _groups.clear();
}
