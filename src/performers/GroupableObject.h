#pragma once
// The base of every object that can be a member of a group: performers,
// forms and the small callback objects the views keep in object groups. It
// carries the object's name and remembers which groups hold it, so that
// membership can be undone from either side.

#include "core/ArchiveSupport.h"

#include <boost/serialization/string.hpp>
#include <wx/tracker.h>

#include <set>
#include <string>

class Group;

class GroupableObject : public wxTrackable
{
public:
    GroupableObject() = default;
    explicit GroupableObject(const std::string& name) : _name(name) {}
    // A copy takes the name only: the groups hold the original, not the copy.
    GroupableObject(const GroupableObject& other) : wxTrackable(other), _name(other._name) {}
    GroupableObject& operator=(const GroupableObject& rhs);
    // Every group still holding the object drops its missing members first.
    virtual ~GroupableObject();

    virtual const std::string& GetName() const { return _name; }
    // Kept by objects that record the names of their groups (performers).
    virtual void AddGroupName(const std::string& name) {}
    virtual void RemoveGroupName(const std::string& name) {}
    virtual void SetName(const std::string& name) { _name = name; }

    // Only the member operations of the groups call these two.
    void AddGroup(Group* group) { _groups.insert(group); }
    void RemoveGroup(Group* group) { _groups.erase(group); }
    const std::set<Group*>& GetGroups() const { return _groups; }
    bool IsInGroup(const Group* group) const { return _groups.count(const_cast<Group*>(group)) != 0; }

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        ar << boost::serialization::make_nvp("name", _name);
    }
    template <class Archive>
    void load(Archive& ar, unsigned int version)
    {
        srd::archive::CheckVersion<GroupableObject>(version, "GroupableObject");
        ar >> boost::serialization::make_nvp("name", _name);
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    std::string _name;
    std::set<Group*> _groups;
};

STRIDERA_ARCHIVE_CLASS(GroupableObject, 0)
