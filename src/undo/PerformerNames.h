#pragma once
// Performers held by name, the identity that survives their deletion and
// re-creation between two undo calls. The groups made here record no group
// name in their members, so making and dropping them leaves the performers
// as they were.

#include <memory>
#include <string>
#include <vector>

class PerformerGroup;

namespace PerformerNames
{
std::vector<std::string> Of(const PerformerGroup& group);
// The named performers that still exist, in the order given.
std::unique_ptr<PerformerGroup> GroupOf(const std::vector<std::string>& names);
// Every performer whose paths hold the subset, in list order.
std::unique_ptr<PerformerGroup> WithSubset(int set, int subset);
} // namespace PerformerNames
