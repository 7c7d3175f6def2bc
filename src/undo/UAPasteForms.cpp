/*
 * Keeps duplicates of a group of forms and either removes the live forms of the same names from
 * the recorded subset or adds copies of the kept ones there, depending on _present. Both
 * directions first bring up the recorded set and subset, and refuse with _present unchanged when
 * it cannot be reached. Removing also refreshes the kept forms from the live ones, so a later redo
 * brings back their latest state.
 */
#include "undo/UAPasteForms.h"

#include "core/SeamSlot.h"
#include "core/ToolState.h"
#include "forms/Form.h"
#include "performers/ObjectGroup.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"

#include <wx/log.h>

namespace
{
// Kept forms do not record the pod in their groups and go with it.
void MakeOwning(FormPod& pod)
{
    pod.GetGroup()->SetShouldPop(false);
    pod.GetGroup()->SetFullDelete(true);
}

// The drill set showing the recorded subset; null when that subset is gone,
// so the forms never go to or come from another subset.
DrillSet* PasteFormsSetAt(DrillSetListSingleton& setList, int set, int subset)
{
    setList.SetCurrentSetSubsetAndCount(set, subset, 0);
    if (!setList.IsValidSubset(set, subset))
        return nullptr;
    DrillSet* drillSet = setList.GetDrillSetAt(set);
    // A valid subset is not enough: the drill set must also be showing it, since forms are looked
    // up, added and removed through the drill set itself.
    return drillSet->GetCurrentSubsetIndex() == subset ? drillSet : nullptr;
}
} // namespace

UAPasteForms::UAPasteForms(int set, int subset, const FormPod& pod, bool present)
    : _set(set), _subset(subset), _present(present)
{
    SetForms(pod);
}

UAPasteForms::~UAPasteForms()
{
    // SetForms marks the pod before copying into it, so the marks are set again here, before the
    // member is destroyed.
    MakeOwning(_forms);
}

void UAPasteForms::SetForms(const FormPod& pod)
{
    // Marked before the copy, so that the forms being replaced are released with their group.
    MakeOwning(_forms);
    _forms.CopyFrom(pod);
}

void UAPasteForms::HandleUndo()
{
    if (_present)
        prv_Remove();
    else
        prv_Add();
}

void UAPasteForms::prv_Remove()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    DrillSet* drillSet = PasteFormsSetAt(setList, _set, _subset);
    if (!drillSet)
    {
        wxLogError("UAPasteForms::HandleUndo drillSet does not exist: %i", _set);
        Refuse();
        return;
    }
    _present = false;
    setList.DeSelectAllForms(wxString());
    // Without a tool the registry shows its default one.
    ToolState& tools = SeamSlot<ToolState>::Get();
    if (!tools.IsToolActive())
        tools.OpenDefaultTool();
    FormPod fresh;
    for (int i = _forms.Size() - 1; i >= 0; --i)
    {
        const FormPtr kept = _forms.GetForm(i);
        if (!kept)
            continue;
        const wxString name = kept->NameText();
        const FormPtr live = drillSet->GetFormByName(name);
        if (!live)
        {
            wxLogWarning("UAPasteForms::HandleUndo form does not exist: %s", name);
            continue;
        }
        // Duplicated before the removal, so edits made to the form since it was recorded are kept
        // for the redo.
        fresh.AddForm(live->Duplicate());
        drillSet->RemoveForm(name);
    }
    SetForms(fresh);
    // The kept pod has its own duplicates by now, so the ones in this local pod must go when it
    // does.
    MakeOwning(fresh);
}

void UAPasteForms::prv_Add()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    DrillSet* drillSet = PasteFormsSetAt(setList, _set, _subset);
    if (!drillSet)
    {
        wxLogError("UAPasteForms::HandleUndo drillSet does not exist: %i(-1)", setList.GetCurrentSet());
        Refuse();
        return;
    }
    _present = true;
    for (int i = 0; i < _forms.Size(); ++i)
    {
        const FormPtr kept = _forms.GetForm(i);
        if (!kept)
            continue;
        // The drill set gets a duplicate and the kept form stays in the pod, so the two never
        // share an object.
        const FormPtr copy = kept->Duplicate();
        const std::string name = copy->GetName();
        drillSet->AddForm(copy, true);
        copy->Deselect();
        // The name was taken before AddForm and is set again after it, because prv_Remove finds
        // the form by that name.
        copy->SetName(name);
        copy->SetNotifyPerformerOnDelete(true);
    }
}
