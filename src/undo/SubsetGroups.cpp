/*
 * Resolves a set and subset number to the group list that the group actions work on.
 */
#include "undo/SubsetGroups.h"

#include <wx/log.h>

#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"

Groups* SubsetGroups::Find(int set, int subset, const char* caller)
{
    // Tested before the validity check, so the subset index is ignored for the user groups.
    if (set == kUserGroups)
        return &PerformerListSingleton::GetInstance()->GetPerformerGroups();
    DrillSetListSingleton& sets = GetDrillSetList();
    if (!sets.IsValidSubset(set, subset))
    {
        wxLogWarning("%s subset %i of set %i doesn't exist", caller, subset, set);
        return nullptr;
    }
    return &sets.GetSubset(set, subset)->GetPerformerGroups();
}
