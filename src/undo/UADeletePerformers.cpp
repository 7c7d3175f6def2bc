/*
 * Deletes and re-inserts a fixed group of performers, found by object and not by name, with
 * HandleUndo choosing the direction by _present. Both directions rely on the entries being sorted
 * by list index.
 */
#include "undo/UADeletePerformers.h"

#include "performers/Performer.h"
#include "performers/PerformerList.h"

#include <algorithm>

namespace
{
// The index of this very performer in the production; -1 when it is not in it.
int PlaceInProduction(const boost::shared_ptr<Performer>& performer)
{
    const auto& performers = PerformerListSingleton::GetInstance()->GetPerformers();
    const auto found = std::find(performers.begin(), performers.end(), performer);
    return found == performers.end() ? -1 : static_cast<int>(found - performers.begin());
}
} // namespace

UADeletePerformers::UADeletePerformers(const std::vector<boost::shared_ptr<Performer>>& performers)
    : UndoAction("UADeletePerformers")
{
    for (const auto& performer : performers)
    {
        const int index = PlaceInProduction(performer);
        if (index >= 0)
            _entries.push_back({index, performer});
    }
    std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) { return a.index < b.index; });
}

void UADeletePerformers::HandleUndo()
{
    if (_present)
        prv_Delete();
    else
        prv_Restore();
}

// From the front, so that each comes back at the index it had.
void UADeletePerformers::prv_Restore()
{
    PerformerListSingleton& list = *PerformerListSingleton::GetInstance();
    // With A B C D and entries B at 1 and C at 2, A D grows to A B D and then A B C D. A performer
    // already listed, or recorded twice, is not inserted again.
    for (const Entry& entry : _entries)
        if (PlaceInProduction(entry.performer) < 0)
            list.InsertPerformerAt(entry.index, entry.performer);
    list.UpdateSelectionWidgets(true, true);
    _present = true;
}

void UADeletePerformers::prv_Delete()
{
    PerformerListSingleton& list = *PerformerListSingleton::GetInstance();
    // From the back, so that a removal does not shift the entries still to come: deleting B first
    // would record C at 1 instead of 2.
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry)
    {
        const int index = PlaceInProduction(entry->performer);
        if (index < 0)
            continue;
        entry->index = index;
        list.DeletePerformerAt(index);
    }
    list.UpdateSelectionWidgets(true, true);
    _present = false;
}
