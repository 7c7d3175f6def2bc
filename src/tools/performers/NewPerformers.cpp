/*
 * Adds performers by equipment type or from an ensemble and makes one undo step of the result.
 * Both ways note the size of the performer list first, add to it, and let RecordAdded work out
 * from the growth what the step covers. Nothing is recorded when the list did not grow.
 */
#include "tools/performers/NewPerformers.h"

#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "equipment/EquipmentTexture.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "performers/PerformerMetadataList.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/show/EnsembleLoad.h"
#include "undo/UANewPerformers.h"
#include "undo/UndoSingleton.h"
#include "forms/BullPen.h"
#include "view/Gui.h"

#include <wx/log.h>
#include <wx/translation.h>

#include <cmath>

namespace newperformers
{
wxString ModelForEquipment(int drillEnum)
{
    // 1999 gives "James", 2000 gives "Sally".
    return drillEnum >= 2000 ? wxS("Sally") : wxS("James");
}

namespace
{
// One undo step takes back the performers made since the list held `before`.
int RecordAdded(int before)
{
    // Counts by difference, so `before` must be read ahead of the first addition, and nothing may
    // be removed from the list in between.
    const int made = PerformerListSingleton::GetInstance()->GetNumberOfPerformers() - before;
    if (made > 0)
        GetUndoSingleton()->AddUndo(UANewPerformers::AddedFrom(before));
    return made;
}
} // namespace

int AddPerformersOfType(const EquipmentTexture& entry, int amount)
{
    PerformerListSingleton& performers = *PerformerListSingleton::GetInstance();
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.SetCurrentSetAndCount(1, 0);
    const wxString model = ModelForEquipment(entry.DrillEnum);
    const wxString letter = PerformerListSingleton::GetLabelLetter(entry.DrillEnum);
    performers.GetSelectionGroup(true)->Clear();
    const int before = performers.GetNumberOfPerformers();
    PerformerGroup section("section");
    for (int i = 0; i < amount; ++i)
    {
        // Whole steps along x: i = 0 to 8 gives 0, 0, 0, 1, 1, 1, 2, 2, 3, so several performers
        // share a place.
        auto performer = performers.AddNewPerformer(std::floor(static_cast<float>(i) * 0.375f), 0.0f, model);
        section.Add(performer);
        // The number is asked for anew on each pass, after the previous performer got its tag;
        // asked once before the loop, it would be the same for all.
        performer->SetTag((letter + wxString::Format("%d", performers.GetNextLabelNumber(letter))).ToStdString(wxConvUTF8));
        performer->SetInstrument(entry.name);
        performer->SetDefaultEventValue(1706);
        performer->SetDefaultEventValue(1701);
        performers.SelectPerformerByName(performer->GetName(), false);
    }
    // With an amount of 0 or less no form is added, although the selection has been cleared and
    // the mode still changes.
    if (BullPen* pen = GetGui()->GetBullPen(); pen && amount > 0)
        pen->InsertGroup(&section);
    performers.UpdateSelectionWidgets(true, true);
    sets.SetCurrentSetAndCount(1, 0);
    ToolSingleton::GetInstance()->SetToolMode(ToolSingleton::kPerformerSelection);
    return RecordAdded(before);
}

int AddEnsemble(const PerformerMetadataList& ensemble, const std::function<void()>& afterGroup)
{
    const size_t people = ensemble.CountPeople();
    const size_t room = PerformerMetadataList::kMaxPeople;
    // Tested before anything is created, so a refusal leaves performers and undo untouched. An
    // ensemble of exactly the maximum size passes.
    if (people > room)
    {
        wxLogError("ToolNPPanel::OnButtonEnsembleLoad: ensemble of %zu performers refused", people);
        SeamSlot<UserPrompts>::Get().Ask(
            wxString::Format(_("The ensemble lists %zu performers; at most %zu can be loaded."), people, room),
            "Stridera", wxOK | wxICON_ERROR);
        return 0;
    }
    const int before = PerformerListSingleton::GetInstance()->GetNumberOfPerformers();
    // The camera is left where it is: each group waits for it instead.
    show::CreateEnsemblePerformers(ensemble, "ToolNPPanel::OnButtonEnsembleLoad: ", [&afterGroup](const PerformerGroup&) {
        // Calling an empty std::function would throw, and the default argument is empty.
        if (afterGroup)
            afterGroup();
    });
    return RecordAdded(before);
}
} // namespace newperformers
