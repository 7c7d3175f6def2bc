// Ensemble-wide edits that the set list, the tools and the undo actions run
// on a group of performers: subset boundaries, leaving forms, pasting copied
// positions, reverting to another subset, and the consistency log of the
// performers' set data.
#include "performers/PerformerList.h"

#include "motion/MotionControl.h"
#include "motion/MotionObject.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSetListSingleton.h"

#include <wx/log.h>

namespace
{
const char* const kValidatePrefix = "PerformerListSingleton::ValidatePerformerSetData: ";
} // namespace

void PerformerListSingleton::MoveSubsetBoundary(int count, int set, int subset)
{
    prv_ResolveSetAndSubset(set, subset);
    for (const auto& performer : _performers)
        if (performer->HasSubset(set, subset))
            performer->MoveSubsetStart(set, subset, count);
}

void PerformerListSingleton::RemoveFromForms(const PerformerGroup* group, int set, int subset)
{
    if (!group)
        return;
    prv_ResolveSetAndSubset(set, subset);
    for (int i = 0; i < group->GetCount(); ++i)
    {
        auto performer = group->GetPerformerAt(i);
        if (!performer)
            continue;
        // A performer in the bull pen stays out of the drill's forms; the
        // bull pen keeps its own members.
        if (performer->GetFormName(1, 0).StartsWith("BullPen"))
            continue;
        if (!performer->HasSubsetData(set, subset))
            continue;
        if (performer->GetFormName(set, subset).empty())
            continue;
        // The performer's own record of its form; the forms themselves live
        // in the set list's subsets.
        performer->RemoveForm(set, subset);
    }
}

void PerformerListSingleton::PastePerformerPositions(int set, int subset)
{
    prv_ResolveSetAndSubset(set, subset);
    GetDrillSetList().SetCurrentSetSubsetAndCount(set, subset, 0);
    PrepareSelectionMove();
    for (const auto& [name, entry] : _labelCache)
    {
        auto performer = GetPerformerByName(name);
        if (!performer)
        {
            wxLogWarning("PLS::PastePerformerPositions - performer doesn't exist: %s", name);
            continue;
        }
        if (performer->HasSubsetData(set, subset) && !performer->GetFormName(set, subset).empty())
            performer->RemoveForm(set, subset);
        performer->SetPositionFromVector(entry.position, set, subset);
        performer->SetLabelDirectionAndLength(entry.direction, entry.length, set, subset);
        performer->SetPositionToCount(set, 0);
    }
    UpdateSelectionWidgets(true, true);
}

void PerformerListSingleton::RevertSelectionTo(int targetSet, int targetSubset, bool stepwise)
{
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    if (_selection->IsEmpty())
    {
        wxLogDebug("PLS::RevertSelectionTo: Selection is null");
        return;
    }
    if (targetSet == set && targetSubset == subset)
    {
        wxLogDebug("PLS::RevertSelectionTo: Reverting to current set, don't process");
        return;
    }
    InsertSubset(set, subset, GetDrillSetList().GetCountInSet(set, subset, 0), _selection.get());
    const bool before = set < targetSet || (set == targetSet && subset < targetSubset);
    const bool copyForward = !(stepwise && before);
    if (GetDrillSetList().IsValidSubset(targetSet, targetSubset))
    {
        InsertSubset(targetSet, targetSubset, GetDrillSetList().GetCountInSet(targetSet, targetSubset, 0),
                     _selection.get());
        for (int i = 0; i < _selection->GetCount(); ++i)
            if (auto performer = _selection->GetPerformerAt(i))
                performer->Revert(targetSet, targetSubset, set, subset, stepwise, copyForward);
    }
    GetDrillSetList().AdjustDrillFormNamesFrom(set);
    UpdateSelectionWidgets(true, true);
}

void PerformerListSingleton::ValidatePerformerSetData() const
{
    wxLogDebug("%sStart", kValidatePrefix);
    for (const auto& performer : _performers)
    {
        wxLogDebug("Performer: %s", wxString::FromUTF8(performer->GetName().c_str()));
        for (int set = 1; set <= performer->GetNumberOfSets(); ++set)
        {
            wxLogDebug("\tSet: %d", set);
            PerformerSetData* data = performer->GetSetData(set);
            const MotionControl* motion = data->GetMotionControl();
            data->LogSubsets();
            motion->LogSubsets();
            if (data->GetNumberOfSubsetData() != motion->GetNumberOfSubsets())
                wxLogError("%sSubset size in subset data doesn't match subset size motion control!", kValidatePrefix);
            int subset = 0;
            int index = 0;
            while (subset != -1)
            {
                const auto object = motion->GetMO(index);
                const int moSubset = object ? object->GetSubset() : -1;
                if (!data->GetSubsetData(subset, false) || moSubset != subset)
                    wxLogError("%sSubset values don't match! PSD=%d, mo=%d", kValidatePrefix, subset, moSubset);
                subset = motion->GetNextSubset(subset, &index);
            }
        }
    }
    wxLogDebug("%sEnd", kValidatePrefix);
}
