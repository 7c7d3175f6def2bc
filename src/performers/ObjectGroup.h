#pragma once
// A group of any groupable objects (performers, forms, callback objects).
// Name comparisons ask each member for its current name.

#include "performers/Group.h"

#include <boost/serialization/base_object.hpp>

class ObjectGroup : public Group
{
public:
    explicit ObjectGroup(const std::string& name = std::string(), bool fullDelete = false, bool shouldPop = true,
                         bool transient = false);
    ObjectGroup(const ObjectGroup&) = delete;
    ObjectGroup& operator=(const ObjectGroup&) = delete;
    ~ObjectGroup() override;

    using Group::operator=;

    boost::shared_ptr<GroupableObject> GetObjectAt(int index) const override;
    void Clear() override;
    bool IsEmpty() const override { return _members.empty(); }
    boost::shared_ptr<GroupableObject> GetLastObject() const override;
    boost::shared_ptr<GroupableObject> GetObjectByName(const std::string& name) const override;
    // The member as a performer; empty for a member of another kind. An index
    // outside the members is logged and raises std::runtime_error.
    boost::shared_ptr<Performer> GetPerformerAt(int index) const override;
    boost::shared_ptr<Performer> GetLastPerformer() const override;
    bool ContainsName(const std::string& name) const override;
    bool AddAll(const Group& other) override;
    bool Add(const boost::shared_ptr<GroupableObject>& object) override;
    bool RemoveAt(int index) override;
    bool RemoveByName(const std::string& name) override;
    void Reverse() override;
    void Rotate(int k) override;
    int GetCount() const override { return static_cast<int>(_members.size()); }
    void PruneMissing(bool erase) override;
    void EraseAt(int index) override;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, unsigned int version)
    {
        if (Archive::is_loading::value)
            srd::archive::CheckVersion<ObjectGroup>(version, "ObjectGroup");
        ar & boost::serialization::make_nvp("Group", boost::serialization::base_object<Group>(*this));
    }

    int prv_FindName(const std::string& name) const;

    std::vector<boost::shared_ptr<GroupableObject>> _members;
};

STRIDERA_ARCHIVE_CLASS(ObjectGroup, 0)
STRIDERA_EXPORT_KEY(ObjectGroup)
