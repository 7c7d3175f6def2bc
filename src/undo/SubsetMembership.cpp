/*
 * Records by name the performers that lack a subset at construction and looks them up again on
 * request.
 */
#include "undo/SubsetMembership.h"

#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "undo/PerformerNames.h"

// Must run before the subset is given out; afterwards HasSubset would hold and nobody would be
// recorded.
SubsetMembership::SubsetMembership(const DrillTime& time, const PerformerGroup& group) : _time(time)
{
    for (int i = 0; i < group.GetCount(); ++i)
        if (const boost::shared_ptr<Performer> performer = group.GetPerformerAt(i);
            performer && !performer->HasSubset(time.set, time.subset))
            _names.push_back(performer->GetName());
}

std::unique_ptr<PerformerGroup> SubsetMembership::GetGroup() const
{
    return PerformerNames::GroupOf(_names);
}
