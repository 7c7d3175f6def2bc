/*
 * Takes a recorded set of performers out of the production and puts the same objects back,
 * alternating on the _present flag. AddedFrom builds the action after the performers have been
 * added, splitting them by bull pen form. The shared pointers held in the groups keep the
 * performers alive while they are out of the list, which is what lets redo append them again
 * instead of making new ones.
 */
#include "undo/UANewPerformers.h"

#include "core/SeamSlot.h"
#include "core/ViewServices.h"
#include "forms/BullPen.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"

#include <algorithm>

namespace
{
// Whether this very performer is in the production (a lookup by name would
// report a name not in use as an error).
bool InProduction(const boost::shared_ptr<Performer>& performer)
{
    const auto& performers = PerformerListSingleton::GetInstance()->GetPerformers();
    // Compares pointers, so another performer with the same name does not count as this one.
    return std::find(performers.begin(), performers.end(), performer) != performers.end();
}
} // namespace

std::unique_ptr<UANewPerformers> UANewPerformers::AddedFrom(int firstIndex)
{
    std::vector<std::vector<boost::shared_ptr<Performer>>> groups;
    std::vector<wxString> forms;
    const auto& performers = PerformerListSingleton::GetInstance()->GetPerformers();
    // A negative index starts from 0, and one at or past the end of the list gives an action with
    // no groups.
    for (size_t i = static_cast<size_t>(std::max(firstIndex, 0)); i < performers.size(); ++i)
    {
        wxString form;
        performers[i]->GetBullPenFormName(form);
        // The two vectors run in parallel: the position of a form name is also the position of its
        // group. Four performers on forms A, B, A, B give two groups, the first and third, then
        // the second and fourth.
        const auto known = std::find(forms.begin(), forms.end(), form);
        if (known == forms.end())
        {
            forms.push_back(form);
            groups.emplace_back();
            groups.back().push_back(performers[i]);
        }
        else
            groups[static_cast<size_t>(known - forms.begin())].push_back(performers[i]);
    }
    return std::make_unique<UANewPerformers>(std::move(groups));
}

UANewPerformers::UANewPerformers(std::vector<std::vector<boost::shared_ptr<Performer>>> groups)
    : UndoAction("UANewPerformers"), _groups(std::move(groups))
{
}

int UANewPerformers::GetCount() const
{
    int count = 0;
    for (const auto& group : _groups)
        count += static_cast<int>(group.size());
    return count;
}

void UANewPerformers::HandleUndo()
{
    if (_present)
        prv_Remove();
    else
        prv_Restore();
}

void UANewPerformers::prv_Remove()
{
    PerformerListSingleton& list = *PerformerListSingleton::GetInstance();
    PerformerGroup added("added", false, true);
    // Performers that have left the production by other means are passed over, so the removal
    // below touches only those still listed.
    for (const auto& group : _groups)
        for (const auto& performer : group)
            if (InProduction(performer))
                added.Add(performer);
    // Out of their bull pen rows first: a deleted performer must leave no
    // dot behind to keep its row.
    list.RemoveFromForms(&added, 1, 0);
    list.DeleteGroupPerformers(&added);
    list.UpdateSelectionWidgets(true, true);
    _present = false;
}

void UANewPerformers::prv_Restore()
{
    PerformerListSingleton& list = *PerformerListSingleton::GetInstance();
    BullPen* pen = SeamSlot<ViewServices>::Get().GetBullPen();
    for (const auto& group : _groups)
    {
        PerformerGroup section("section");
        for (const auto& performer : group)
        {
            if (InProduction(performer))
                continue;
            // The figure went with the performer; a new one is built when
            // it is drawn.
            list.AppendPerformer(performer);
            // The section holds only performers appended in this call, so those already in the
            // production are not inserted into the bull pen again.
            section.Add(performer);
        }
        if (pen && !section.IsEmpty())
            pen->InsertGroup(&section);
    }
    list.UpdateSelectionWidgets(true, true);
    _present = true;
}
