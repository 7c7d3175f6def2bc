/*
 * Turns performers into name lists and back into groups. Of reads the names out of a group, and
 * GroupOf looks them up again in the performer list, so a list kept across calls yields whoever
 * exists now. WithSubset picks by path instead of by name.
 */
#include "undo/PerformerNames.h"

#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"

namespace
{
std::unique_ptr<PerformerGroup> MakeGroup()
{
    return std::make_unique<PerformerGroup>("", false, true);
}
} // namespace

std::vector<std::string> PerformerNames::Of(const PerformerGroup& group)
{
    // Null entries are skipped, so the result can be shorter than the group and its indices need
    // not match the group's.
    std::vector<std::string> names;
    names.reserve(group.GetCount());
    for (int i = 0; i < group.GetCount(); ++i)
        if (const boost::shared_ptr<Performer> performer = group.GetPerformerAt(i))
            names.push_back(performer->GetName());
    return names;
}

std::unique_ptr<PerformerGroup> PerformerNames::GroupOf(const std::vector<std::string>& names)
{
    std::unique_ptr<PerformerGroup> group = MakeGroup();
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    for (const std::string& name : names)
        if (list->GetIndexByName(name) >= 0)
            group->Add(list->GetPerformerByName(name));
    return group;
}

std::unique_ptr<PerformerGroup> PerformerNames::WithSubset(int set, int subset)
{
    std::unique_ptr<PerformerGroup> group = MakeGroup();
    for (const auto& performer : PerformerListSingleton::GetInstance()->GetPerformers())
        if (performer->HasSubset(set, subset))
            group->Add(performer);
    return group;
}
