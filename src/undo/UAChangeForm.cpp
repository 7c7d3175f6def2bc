#include "undo/UAChangeForm.h"

#include "core/SeamSlot.h"
#include "core/ViewRefresh.h"
#include "forms/Form.h"
#include "forms/FormHandover.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"

#include <wx/log.h>

UAChangeForm::UAChangeForm(const FormPtr& form)
{
    _set = GetDrillSetList().GetCurrentSet(&_subset);
    if (!form)
        return;
    _formName = form->NameText();
    _formCopy = form->Duplicate();
}

void UAChangeForm::HandleUndo()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    setList.SetCurrentSetSubsetAndCount(_set, _subset, 0);
    SeamSlot<ViewRefresh>::Get().DrawingChanged();
    DrillSet* drillSet = setList.GetDrillSetAt(_set);
    if (!drillSet)
    {
        wxLogError("UAChangeForm::HandleUndo drillSet does not exist: %i", _set);
        return;
    }
    const FormPtr live = drillSet->GetFormByName(_formName);
    if (!live || !_formCopy)
        return;
    const FormPtr kept = live->Duplicate();
    live->CopyFrom(*_formCopy);
    // The live form stays the one that tells its performers when it goes.
    live->SetNotifyPerformerOnDelete(true);
    _formCopy->CopyFrom(*kept);
    // Performers that stood only on the other version lose their record.
    FormHandover::HandOver({kept}, {live});
    live->CalculateVertices();
    live->MoveAllPerformers();
}
