#pragma once
// One member record of a performer group: the performer and the name it bore
// when the record was made. Name comparisons of a performer group use the
// stored name, which is not updated when the performer is renamed later.

#include <boost/shared_ptr.hpp>

#include <string>

class Performer;

class PerformerGroupMember
{
public:
    PerformerGroupMember() = default;
    explicit PerformerGroupMember(const boost::shared_ptr<Performer>& performer) { SetPerformer(performer); }
    // A record known only by the performer's name, bound later by Resolve.
    explicit PerformerGroupMember(const std::string& name) : _name(name) {}

    // Stores the pointer and the performer's current name (empty for an empty
    // pointer); true when the pointer was not empty.
    bool SetPerformer(const boost::shared_ptr<Performer>& performer);
    const boost::shared_ptr<Performer>& GetPerformer() const { return _performer; }
    const std::string& GetName() const { return _name; }
    bool IsValid() const { return static_cast<bool>(_performer); }
    // Binds an empty record to the performer of its name in the performer
    // list, when there is one; the result is IsValid.
    bool Resolve();

private:
    boost::shared_ptr<Performer> _performer;
    std::string _name;
};
