#pragma once
// Finds the group list of a subset by set number and subset index, the
// identity that survives undo and redo (a subset object can be freed and
// made anew, its place in the drill cannot).

class Groups;

namespace SubsetGroups
{
// The set number that names the production's user groups (the performer
// list's group list) in place of a subset's groups.
constexpr int kUserGroups = 0;

// Null, with a warning naming the caller, when the subset does not exist.
Groups* Find(int set, int subset, const char* caller);
} // namespace SubsetGroups
