#pragma once
// A named collection of groups: the performer list keeps two, every subset
// one, several tools their own. The container owns its groups and deletes
// every group it removes. Names need not be unique; every lookup takes the
// first group of the name in list order.

#include <boost/shared_ptr.hpp>
#include <rapidjson/document.h>

#include <string>
#include <vector>

class Group;
class GroupableObject;

class Groups
{
public:
    explicit Groups(bool defaultShouldPop = true);
    Groups(const Groups&) = delete;
    Groups& operator=(const Groups&) = delete;
    ~Groups();

    Group* GetGroup(const std::string& name) const;
    int GetNumberOfGroups() const { return static_cast<int>(_groupList.size()); }
    // A copy of the list; the container keeps ownership.
    std::vector<Group*> GetGroupList() const { return _groupList; }
    int GetGroupSize(const std::string& name) const;

    // Takes ownership; no check for duplicates.
    void AddGroup(Group* group);
    // The list index of the first group of the name; -1 when none.
    int GetIndexOf(const std::string& name) const { return prv_IndexOf(name); }
    // Adds the object to the named group, creating an object (performer)
    // group when there is none: true when the group was created, else the
    // result of the group's Add.
    bool AddToObjectGroup(const boost::shared_ptr<GroupableObject>& object, const std::string& name);
    bool AddToPerformerGroup(const boost::shared_ptr<GroupableObject>& object, const std::string& name);
    bool AddGroupToPerformerGroup(const Group* source, const std::string& name);
    // Replaces any group of the new name with a performer group holding the
    // source's members and description.
    bool CopyGroup(const Group* source, const std::string& newName);

    // Deletes the first group of the name.
    void RemoveGroup(const std::string& name, bool fullDelete);
    void RemoveAllGroups(bool fullDelete);
    // Removes the object from the group; a group left empty is deleted.
    void RemoveFromGroup(const std::string& objectName, const std::string& groupName, bool fullDelete);
    void RemoveGroupFromGroup(const std::string& targetName, const std::string& sourceName, bool fullDelete);

    bool GetDefaultShouldPop() const { return _defaultShouldPop; }
    // With applyToExisting every group takes the value too (names that
    // members recorded stay).
    void SetDefaultShouldPop(bool value, bool applyToExisting);

    // Appends each group's JSON object to the array.
    void EmitJsonRapid(rapidjson::Value& array, rapidjson::MemoryPoolAllocator<>& allocator) const;
    // Replaces the groups with those of a JSON array, without members (the
    // owner adds them by name).
    void ImportJsonRapid(const rapidjson::Value& value);

private:
    int prv_IndexOf(const std::string& name) const;

    std::vector<Group*> _groupList;
    bool _defaultShouldPop;
};
