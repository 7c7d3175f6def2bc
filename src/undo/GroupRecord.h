#pragma once
// What a group holds, kept apart from the document: its kind, description and
// the names of its members. A group copy of the document's own kind would
// share the members and drop their group names when it is destroyed; this
// record touches no performer until it is applied.

#include <memory>
#include <string>
#include <vector>

#include "core/Vector.h"

class Group;

class GroupRecord
{
public:
    explicit GroupRecord(const Group& group);

    const std::string& GetName() const { return _name; }
    // The live group takes the recorded description and members: its present
    // members lose the group's name, the recorded ones (those still found)
    // record it again.
    void ApplyTo(Group& live) const;
    // A new group of the recorded kind holding the recorded members, which
    // record its name.
    std::unique_ptr<Group> Make() const;

private:
    void prv_AddMembers(Group& group) const;

    int _type;
    std::string _name;
    std::string _label;
    bool _fullDelete;
    bool _shouldPop;
    bool _transient;
    VECTOR4 _colour;
    std::vector<std::string> _members;
};
