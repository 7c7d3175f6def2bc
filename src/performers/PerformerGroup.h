#pragma once
// A group of performers, with the reordering operations of the selection
// ordering tool. The performer list's selection is one. Name comparisons use
// the names the members bore when they joined.

#include "performers/Group.h"
#include "performers/PerformerGroupMember.h"

#include <boost/serialization/base_object.hpp>

class PerformerGroup : public Group
{
public:
    using Members = std::vector<PerformerGroupMember>;

    explicit PerformerGroup(const std::string& name = std::string(), bool shouldPop = true, bool transient = false);
    // Copies the other group's description, then adds all its members.
    explicit PerformerGroup(const Group& other);
    PerformerGroup(const PerformerGroup& other) : PerformerGroup(static_cast<const Group&>(other)) {}
    PerformerGroup& operator=(const PerformerGroup& other)
    {
        Group::operator=(other);
        return *this;
    }
    using Group::operator=;
    ~PerformerGroup() override;

    boost::shared_ptr<GroupableObject> GetObjectAt(int index) const override;
    void Clear() override;
    bool IsEmpty() const override { return _members.empty(); }
    boost::shared_ptr<GroupableObject> GetLastObject() const override;
    boost::shared_ptr<GroupableObject> GetObjectByName(const std::string& name) const override;
    boost::shared_ptr<Performer> GetPerformerAt(int index) const override;
    boost::shared_ptr<Performer> GetLastPerformer() const override;
    bool ContainsName(const std::string& name) const override;
    bool AddAll(const Group& other) override;
    // False also for an object that is not a performer.
    bool Add(const boost::shared_ptr<GroupableObject>& object) override;
    bool RemoveAt(int index) override;
    bool RemoveByName(const std::string& name) override;
    void Reverse() override;
    void Rotate(int k) override;
    int GetCount() const override { return static_cast<int>(_members.size()); }
    // Re-binds members by name; with erase drops those that stay unbound.
    void PruneMissing(bool erase) override;
    void EraseAt(int index) override;

    Members::iterator begin() { return _members.begin(); }
    Members::iterator end() { return _members.end(); }
    Members::const_iterator begin() const { return _members.begin(); }
    Members::const_iterator end() const { return _members.end(); }

    void MoveUp(int index);
    void MoveDown(int index);
    // Stable sorts by the x (y) of each performer's current position.
    void SortHorizontal();
    void SortVertical();
    // Even places in order, then odd places in order: a b c d e f -> a c e b d f.
    void OrderABStraight();
    // Even places in order, then odd places backwards: a b c d e f -> a c e f d b.
    void OrderABLoop();

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        ar << boost::serialization::make_nvp("Group", boost::serialization::base_object<Group>(*this));
    }
    template <class Archive>
    void load(Archive& ar, unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    int prv_FindName(const std::string& name) const;
    void prv_SortByAxis(int axis);

    Members _members;
};

STRIDERA_ARCHIVE_CLASS(PerformerGroup, 0)
STRIDERA_EXPORT_KEY(PerformerGroup)
