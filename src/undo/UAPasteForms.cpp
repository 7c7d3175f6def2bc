#include "undo/UAPasteForms.h"

#include "forms/Form.h"
#include "performers/ObjectGroup.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/ToolSingleton.h"

#include <wx/log.h>

namespace
{
// Kept forms do not record the pod in their groups and go with it.
void MakeOwning(FormPod& pod)
{
    pod.GetGroup()->SetShouldPop(false);
    pod.GetGroup()->SetFullDelete(true);
}
} // namespace

UAPasteForms::UAPasteForms(int set, int subset, const FormPod& pod, bool present)
    : _set(set), _subset(subset), _present(present)
{
    SetForms(pod);
}

UAPasteForms::~UAPasteForms()
{
    MakeOwning(_forms);
}

void UAPasteForms::SetForms(const FormPod& pod)
{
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
    setList.SetCurrentSetSubsetAndCount(_set, _subset, 0);
    _present = false;
    setList.DeSelectAllForms(wxString());
    // Without a tool the registry shows its default one.
    ToolSingleton* tools = ToolSingleton::GetInstance();
    if (!tools->IsToolActive())
        tools->SetTool(ToolSingleton::kDefaultTool);
    FormPod fresh;
    for (int i = _forms.Size() - 1; i >= 0; --i)
    {
        const FormPtr kept = _forms.GetForm(i);
        if (!kept)
            continue;
        const wxString name = kept->NameText();
        DrillSet* drillSet = setList.GetDrillSetAt(_set);
        if (!drillSet)
        {
            wxLogError("UAPasteForms::HandleUndo drillSet does not exist: %i", _set);
            continue;
        }
        const FormPtr live = drillSet->GetFormByName(name);
        if (!live)
        {
            wxLogWarning("UAPasteForms::HandleUndo form does not exist: %s", name);
            continue;
        }
        fresh.AddForm(live->Duplicate());
        drillSet->RemoveForm(name);
    }
    SetForms(fresh);
    MakeOwning(fresh);
}

void UAPasteForms::prv_Add()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    setList.SetCurrentSetSubsetAndCount(_set, _subset, 0);
    DrillSet* drillSet = setList.GetDrillSetAt(-1);
    if (!drillSet)
    {
        wxLogError("UAPasteForms::HandleUndo drillSet does not exist: %i(-1)", setList.GetCurrentSet());
        return;
    }
    _present = true;
    for (int i = 0; i < _forms.Size(); ++i)
    {
        const FormPtr kept = _forms.GetForm(i);
        if (!kept)
            continue;
        const FormPtr copy = kept->Duplicate();
        const std::string name = copy->GetName();
        drillSet->AddForm(copy, true);
        copy->Deselect();
        copy->SetName(name);
        copy->SetNotifyPerformerOnDelete(true);
    }
}
