/*
 * Holds performers in an ordered list and tells them when they join or leave. Add registers the
 * group with the performer before storing the record, and AddAll and the copying constructor go
 * through it; removals end in EraseAt, which undoes that registration. While GetShouldPop is true,
 * the group's name is also given to and taken from the performer. The reordering methods only
 * permute the records and notify nobody.
 */
#include "performers/PerformerGroup.h"

#include "core/Archives.h"
#include "performers/Performer.h"

#include <wx/log.h>

#include <algorithm>

STRIDERA_EXPORT_IMPLEMENT(PerformerGroup)

PerformerGroup::PerformerGroup(const std::string& name, bool shouldPop, bool transient)
    : Group(kGroupPerformer, name, false, shouldPop, transient)
{
}

// The base copy covers what Group itself holds; members are then added one at a time so that each
// performer also registers with this new group.
PerformerGroup::PerformerGroup(const Group& other) : Group(other)
{
    AddAll(other);
}

PerformerGroup::~PerformerGroup()
{
    // Add gave the performers this group's address, so it is withdrawn while the members still
    // exist. Inside a destructor this call runs this class's own Clear.
    Clear();
}

boost::shared_ptr<GroupableObject> PerformerGroup::GetObjectAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return {};
    return _members[index].GetPerformer();
}

void PerformerGroup::Clear()
{
    // Going from the back keeps the remaining indexes valid and saves shifting elements at each
    // erase.
    for (int i = GetCount() - 1; i >= 0; --i)
    {
        // Our own reference keeps the performer alive until its name is dropped.
        const boost::shared_ptr<Performer> performer = _members[i].GetPerformer();
        EraseAt(i);
        if (performer && GetShouldPop())
            performer->RemoveGroupName(GetName());
    }
}

boost::shared_ptr<GroupableObject> PerformerGroup::GetLastObject() const
{
    if (_members.empty())
        return {};
    return _members.back().GetPerformer();
}

// Linear search over the stored names; the first match wins and -1 means none. A performer renamed
// after joining is still found under its old name.
int PerformerGroup::prv_FindName(const std::string& name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (_members[i].GetName() == name)
            return i;
    return -1;
}

boost::shared_ptr<GroupableObject> PerformerGroup::GetObjectByName(const std::string& name) const
{
    const int index = prv_FindName(name);
    if (index < 0)
        return {};
    return _members[index].GetPerformer();
}

boost::shared_ptr<Performer> PerformerGroup::GetPerformerAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return {};
    return _members[index].GetPerformer();
}

boost::shared_ptr<Performer> PerformerGroup::GetLastPerformer() const
{
    if (_members.empty())
        return {};
    return _members.back().GetPerformer();
}

bool PerformerGroup::ContainsName(const std::string& name) const
{
    return prv_FindName(name) >= 0;
}

bool PerformerGroup::AddAll(const Group& other)
{
    bool all = true;
    // Add stands to the left of && so that it runs for every object: one refused duplicate makes
    // the result false but does not stop the rest.
    for (int i = 0; i < other.GetCount(); ++i)
        all = Add(other.GetObjectAt(i)) && all;
    return all;
}

bool PerformerGroup::Add(const boost::shared_ptr<GroupableObject>& object)
{
    // Only performers belong here; another kind of object is refused.
    const boost::shared_ptr<Performer> performer = boost::dynamic_pointer_cast<Performer>(object);
    if (!performer || ContainsName(performer->GetName()))
        return false;
    if (GetShouldPop())
        performer->AddGroupName(GetName());
    performer->AddGroup(this);
    _members.emplace_back(performer);
    return true;
}

bool PerformerGroup::RemoveAt(int index)
{
    if (index < 0 || index >= GetCount())
        return false;
    const boost::shared_ptr<Performer> performer = _members[index].GetPerformer();
    if (GetShouldPop() && performer)
        performer->RemoveGroupName(GetName());
    EraseAt(index);
    return true;
}

bool PerformerGroup::RemoveByName(const std::string& name)
{
    const int index = prv_FindName(name);
    if (index < 0)
        return false;
    // Copied first, because the record is gone after the erase while the performer is still
    // needed.
    const boost::shared_ptr<Performer> performer = _members[index].GetPerformer();
    EraseAt(index);
    if (GetShouldPop() && performer)
        performer->RemoveGroupName(GetName());
    return true;
}

void PerformerGroup::Reverse()
{
    std::reverse(_members.begin(), _members.end());
}

void PerformerGroup::Rotate(int k)
{
    const int count = GetCount();
    if (count == 0)
        return;
    // Any k is taken modulo the member count.
    int start = k % count;
    // The remainder keeps the sign of k, so a negative one is lifted into range: with five
    // members, k = -2 gives 3 and a b c d e becomes d e a b c.
    if (start < 0)
        start += count;
    std::rotate(_members.begin(), _members.begin() + start, _members.end());
}

void PerformerGroup::PruneMissing(bool erase)
{
    // The index advances only past a record that stays; after an erase the next record has slid
    // into place i.
    for (int i = 0; i < GetCount();)
    {
        const bool wasBound = _members[i].IsValid();
        if (_members[i].Resolve())
        {
            // A member bound by name now holds the performer: keep both sides in step.
            if (!wasBound)
                _members[i].GetPerformer()->AddGroup(this);
            ++i;
        }
        else if (!erase)
            ++i;
        else
            EraseAt(i);
    }
}

void PerformerGroup::EraseAt(int index)
{
    // An unbound record has nobody to notify. The index is not checked here, so callers must pass
    // a valid one.
    if (_members[index].GetPerformer())
        _members[index].GetPerformer()->RemoveGroup(this);
    _members.erase(_members.begin() + index);
}

void PerformerGroup::MoveUp(int index)
{
    if (index > 0 && index < GetCount())
        std::swap(_members[index], _members[index - 1]);
}

void PerformerGroup::MoveDown(int index)
{
    if (index >= 0 && index < GetCount() - 1)
        std::swap(_members[index], _members[index + 1]);
}

void PerformerGroup::prv_SortByAxis(int axis)
{
    std::stable_sort(_members.begin(), _members.end(),
                     [axis](const PerformerGroupMember& a, const PerformerGroupMember& b)
                     {
                         if (!a.IsValid() || !b.IsValid())
                             return false;
                         return a.GetPerformer()->GetPosition()[axis] < b.GetPerformer()->GetPosition()[axis];
                     });
}

void PerformerGroup::SortHorizontal()
{
    prv_SortByAxis(0);
}

void PerformerGroup::SortVertical()
{
    prv_SortByAxis(1);
}

void PerformerGroup::OrderABStraight()
{
    const int count = GetCount();
    if (count < 3)
        return;
    Members ordered;
    ordered.reserve(count);
    for (int i = 0; i < count; i += 2)
        ordered.push_back(_members[i]);
    for (int i = 1; i < count; i += 2)
        ordered.push_back(_members[i]);
    _members.swap(ordered);
}

void PerformerGroup::OrderABLoop()
{
    const int count = GetCount();
    if (count < 3)
        return;
    Members ordered;
    ordered.reserve(count);
    for (int i = 0; i < count; i += 2)
        ordered.push_back(_members[i]);
    // Starts at the last odd place: 5 for six members, 3 for five, so a b c d e becomes a c e d b.
    for (int i = count % 2 == 0 ? count - 1 : count - 2; i >= 1; i -= 2)
        ordered.push_back(_members[i]);
    _members.swap(ordered);
}

template <class Archive>
void PerformerGroup::load(Archive& ar, unsigned int version)
{
    srd::archive::CheckVersion<PerformerGroup>(version, "PerformerGroup");
    wxLogStatus("1 PerformerGroup::Load");
    // Reads the one Group part that save writes, under the same name; _members has no entry of its
    // own.
    ar >> boost::serialization::make_nvp("Group", boost::serialization::base_object<Group>(*this));
    wxLogStatus("        9 PerformerGroup::Load");
}

// The body of load is visible only in this source file, so it is instantiated here for the input
// archive.
template void PerformerGroup::load(srd::archive::InputArchive&, unsigned int);
