#pragma once
// The abstract named group: its descriptive data (type, name, label, three
// flags, colour), the operations every kind of group implements, and its
// JSON and archive forms. Each kind holds its own member list
// (ObjectGroup, PerformerGroup); members are held by shared reference, and
// every member records the group in its own groups set.

#include "core/ArchiveSupport.h"
#include "core/Vector.h"

#include <boost/serialization/assume_abstract.hpp>
#include <boost/serialization/string.hpp>
#include <boost/shared_ptr.hpp>
#include <rapidjson/document.h>
#include <wx/tracker.h>

#include <string>
#include <vector>

class GroupableObject;
class GroupData;
class Performer;

enum GroupType
{
    kGroupObject = 0,
    kGroupPerformer = 1,
    kGroupForm = 2
};

class Group : public wxTrackerNode
{
public:
    // No members, an empty label and the colour opaque blue.
    Group(int type, const std::string& name, bool fullDelete, bool shouldPop, bool transient);
    // Copies type, name, label, the flags and the colour; no members.
    Group(const Group& other);
    ~Group() override = default;

    // A member object is being destroyed: members that no longer hold an
    // object are dropped.
    void OnObjectDestroy() override;

    virtual boost::shared_ptr<GroupableObject> GetObjectAt(int index) const = 0;
    // Removes every member, from the last to the first.
    virtual void Clear() = 0;
    virtual bool IsEmpty() const = 0;
    virtual boost::shared_ptr<GroupableObject> GetLastObject() const = 0;
    virtual boost::shared_ptr<GroupableObject> GetObjectByName(const std::string& name) const = 0;
    virtual boost::shared_ptr<Performer> GetPerformerAt(int index) const = 0;
    virtual boost::shared_ptr<Performer> GetLastPerformer() const = 0;
    virtual bool ContainsName(const std::string& name) const = 0;
    // Adds every member of the other group; true when every addition succeeded.
    virtual bool AddAll(const Group& other) = 0;
    // False for an empty pointer or a name already present.
    virtual bool Add(const boost::shared_ptr<GroupableObject>& object) = 0;
    virtual bool RemoveAt(int index) = 0;
    virtual bool RemoveByName(const std::string& name) = 0;
    virtual void Reverse() = 0;
    // Makes the member at k the first, wrapping around; k < 0 counts from the end.
    virtual void Rotate(int k) = 0;
    virtual int GetCount() const = 0;
    virtual void PruneMissing(bool erase) = 0;
    // Takes the other group's members (without recording this group's name in
    // them) and its descriptive values; the type stays.
    virtual Group& operator=(const Group& other);
    // Erases one member after taking the group out of the member's groups set.
    // The index must denote a member.
    virtual void EraseAt(int index) = 0;

    int GetType() const { return _type; }
    std::string GetName() const { return _name; }
    void SetName(const std::string& name) { _name = name; }
    const std::string& GetLabel() const { return _label; }
    void SetLabel(const std::string& label) { _label = label; }
    bool GetFullDelete() const { return _fullDelete; }
    void SetFullDelete(bool value) { _fullDelete = value; }
    bool GetShouldPop() const { return _shouldPop; }
    void SetShouldPop(bool value) { _shouldPop = value; }
    bool GetTransient() const { return _transient; }
    void SetTransient(bool value) { _transient = value; }
    const VECTOR4& GetColour() const { return _colour; }
    void SetColour(const VECTOR4& colour) { _colour = colour; }

    // Copies name, label, the three flags and the colour of an older record.
    void CopyFromGroupData(const GroupData& data);
    // Name, label, flags and colour of another group; no members.
    void CopyDescriptionFrom(const Group& other) { prv_CopyDescription(other); }

    // Writes the group's members into a JSON object (the members by their
    // current names).
    void EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const;
    // A new group of the kind that "type" names, without members; null for
    // "form", an unknown or missing type.
    static Group* ImportThisGroupRapid(const rapidjson::Value& value);
    // The string elements of a "members" array.
    static std::vector<std::string> ReadMemberNamesRapid(const rapidjson::Value& value);

protected:
    // Copies the descriptive values, not the type.
    void prv_CopyDescription(const Group& other);

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        ar << boost::serialization::make_nvp("name", _name);
        ar << boost::serialization::make_nvp("label", _label);
        ar << boost::serialization::make_nvp("fullDelete", _fullDelete);
        ar << boost::serialization::make_nvp("shouldPop", _shouldPop);
        ar << boost::serialization::make_nvp("transient", _transient);
        ar << boost::serialization::make_nvp("colour", _colour);
    }
    template <class Archive>
    void load(Archive& ar, unsigned int version)
    {
        srd::archive::CheckVersion<Group>(version, "Group");
        ar >> boost::serialization::make_nvp("name", _name);
        ar >> boost::serialization::make_nvp("label", _label);
        ar >> boost::serialization::make_nvp("fullDelete", _fullDelete);
        ar >> boost::serialization::make_nvp("shouldPop", _shouldPop);
        ar >> boost::serialization::make_nvp("transient", _transient);
        ar >> boost::serialization::make_nvp("colour", _colour);
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    int _type;
    std::string _name;
    std::string _label;
    bool _fullDelete = false;
    bool _shouldPop = true;
    bool _transient = false;
    VECTOR4 _colour{0.0f, 0.0f, 1.0f, 1.0f};
};

BOOST_SERIALIZATION_ASSUME_ABSTRACT(Group)
STRIDERA_ARCHIVE_CLASS(Group, 0)
STRIDERA_EXPORT_KEY(Group)
