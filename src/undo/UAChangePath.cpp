/*
 * Keeps cloned paths and a position for each performer and exchanges them with the live ones.
 * Names, positions and paths are parallel lists sharing one index. HandleUndo checks the subset,
 * makes it current, then treats each performer by name and refreshes the selection widgets once at
 * the end.
 */
#include "undo/UAChangePath.h"

#include <wx/log.h>

#include "motion/MotionControl.h"
#include "motion/MotionObject.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSetListSingleton.h"

UAChangePath::UAChangePath(int set, int subset, const PerformerGroup& group) : _set(set), _subset(subset)
{
    const int count = group.GetCount();
    _positions.resize(count);
    _names.resize(count);
    _paths.resize(count);
    for (int i = 0; i < count; ++i)
    {
        boost::shared_ptr<Performer> performer = group.GetPerformerAt(i);
        // A null performer leaves its slot in place, so the later indices still line up across the
        // three lists.
        if (!performer)
            continue;
        _names[i] = performer->GetName();
        _positions[i] = performer->GetPositionAtSubset(set, subset);
        _paths[i] = prv_ClonePaths(*performer, set);
    }
}

UAChangePath::PathList UAChangePath::prv_ClonePaths(const Performer& performer, int set)
{
    PathList clones;
    // Set numbers run from 1 to GetNumberOfSets; outside that range the result is an empty list.
    const PerformerSetData* data = set >= 1 && set <= performer.GetNumberOfSets() ? performer.GetSetData(set) : nullptr;
    if (!data)
        return clones;
    for (const boost::shared_ptr<MotionObject>& motion : data->GetMotionControl()->GetPathList())
        if (motion)
            clones.push_back(motion->Clone());
    return clones;
}

// The paths go back exactly as they were kept; a subset met in them gets its
// record again when it lost it.
void UAChangePath::prv_SetPaths(Performer& performer, int set, const PathList& paths)
{
    performer.SetPathList(set, paths);
    PerformerSetData* data = performer.GetSetData(set);
    for (const boost::shared_ptr<MotionObject>& object : paths)
        if (object && !data->GetSubsetData(object->GetSubset(), false))
            data->InsertSubset(object->GetSubset());
}

void UAChangePath::HandleUndo(bool swap)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    // Paths kept for a subset that is gone would give the performers a
    // subset their set does not have: they wait as they are.
    if (!sets.IsValidSubset(_set, _subset))
    {
        wxLogWarning("UAChangePath::HandleUndo subset %i of set %i doesn't exist", _subset, _set);
        Refuse();
        return;
    }
    sets.SetCurrentSetSubsetAndCount(_set, _subset, 0);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    // A performer that is skipped keeps its recorded paths and position unchanged, while the
    // others are still exchanged.
    for (size_t i = 0; i < _names.size(); ++i)
    {
        boost::shared_ptr<Performer> performer = list->GetPerformerByName(_names[i]);
        if (!performer)
        {
            wxLogWarning("UAChangePath::HandleUndo performer with name %s doesn't exist", _names[i]);
            continue;
        }
        // prv_SetPaths uses the performer's set data without testing it, so the range has to be
        // checked before that call.
        if (_set < 1 || _set > performer->GetNumberOfSets())
        {
            wxLogError("UAChangePath::HandleUndo() performer doesn't have set %i", _set);
            continue;
        }
        // The live state is read before the kept one replaces it.
        PathList live;
        VECTOR3 position;
        if (swap)
        {
            live = prv_ClonePaths(*performer, _set);
            position = performer->GetPositionAtSubset(_set, _subset);
        }
        prv_SetPaths(*performer, _set, _paths[i]);
        // The slot may be overwritten only now, after its old paths were handed to the performer.
        // The position below follows the same order: apply the kept one, then store the live one.
        if (swap)
            _paths[i] = std::move(live);
        performer->SetPositionFromVector(_positions[i], _set, _subset);
        performer->SetPositionToSubset(_set, 0);
        if (swap)
            _positions[i] = position;
    }
    list->UpdateSelectionWidgets(true, true);
}
