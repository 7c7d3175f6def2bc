/*
 * Keeps one current form for the drawing tools and wraps its edits in undo records. Most edits run
 * BeginEdit, change the form, then EndEdit; the slider manages its own record so that successive
 * moves can merge. A new form passes through AddToDocument and FinishPlacing, and letting it go in
 * between takes it and its records out again. _creation and _slideRecord point to records the undo
 * list owns, so they are compared with what the list holds before a record is used.
 */
#include "tools/forms/ToolForm.h"

#include "forms/Form.h"
#include "forms/FormPod.h"
#include "performers/ObjectGroup.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "tools/framework/ToolPanel.h"
#include "undo/EditStep.h"
#include "undo/UAChangeForm.h"
#include "undo/UAPasteForms.h"
#include "undo/UndoSingleton.h"

namespace
{
// A pod holding the form, for the paste-forms record; its group leaves the
// form's list of group names alone.
FormPod PodHoldingForm(const FormPtr& form)
{
    FormPod pod;
    pod.GetGroup()->SetShouldPop(false);
    pod.AddForm(form);
    return pod;
}

// The creation record of the form, when it is still on the undo list.
UAPasteForms* FindCreationRecord(const UAPasteForms* creation, const Form& form)
{
    UndoSingleton* undo = GetUndoSingleton();
    // The pointer may outlive its record, so it is only compared by address, and the record is
    // read through the list's own entry. The type and name checks catch a later record that
    // happens to sit at the same address.
    for (int i = undo->GetUndoCount() - 1; i >= 0; --i)
        if (undo->GetUndo(i) == creation)
        {
            auto* paste = dynamic_cast<UAPasteForms*>(undo->GetUndo(i));
            const FormPtr kept = paste ? paste->GetForms().GetForm(0) : FormPtr();
            return kept && kept->GetName() == form.GetName() ? paste : nullptr;
        }
    return nullptr;
}
} // namespace

ToolForm::ToolForm(bool drawing) : Tool(drawing), _drawing(drawing) {}

ToolForm::~ToolForm()
{
    // The class is named because virtual calls do not reach derived classes from a destructor.
    ToolForm::SetCurrentForm(FormPtr());
}

void ToolForm::BeginDrawing()
{
    _drawing = true;
    SetTakesMouse(true);
}

void ToolForm::EndDrawing()
{
    _drawing = false;
    SetTakesMouse(false);
}

void ToolForm::StartNewForm()
{
    // Comes before BeginDrawing because SetCurrentForm ends drawing and would undo it.
    SetCurrentForm(FormPtr());
    BeginDrawing();
}

void ToolForm::SetCurrentForm(const FormPtr& form)
{
    // The new form is current before the old one goes, so that the
    // deselection the removal brings does not come back here for it.
    const FormPtr previous = _currentForm;
    _currentForm = form;
    EndDrawing();
    // Setting the same form again must not cancel its placing, hence the comparison with the new
    // form.
    if (previous && previous != form && previous == _placing)
        AbandonPlacing(previous);
    if (form)
        UpdateToolDisplay();
}

void ToolForm::ClearCurrentFormIfNamed(const wxString& name)
{
    if (_currentForm && _currentForm->NameText() == name)
        SetCurrentForm(FormPtr());
}

bool ToolForm::IsFormValid()
{
    if (_currentForm && _currentForm->IsSelected())
        return true;
    _currentForm.reset();
    return false;
}

void ToolForm::CreateChangeFormUndo()
{
    if (IsFormValid())
        GetUndoSingleton()->AddUndo(std::make_unique<UAChangeForm>(_currentForm));
}

bool ToolForm::BeginEdit()
{
    // A form waiting for its first click is not in the drill yet.
    if (!IsFormValid() || !prv_IsInDocument(_currentForm))
        return false;
    CreateChangeFormUndo();
    return true;
}

void ToolForm::EndEdit()
{
    FinishEdit(Shown::Drawing);
}

void ToolForm::UpdateToolDisplay()
{
    // Once a later edit is recorded, the creation must keep the shape from before that edit, so it
    // is updated only while it is the latest record.
    if (_currentForm && prv_IsLatestUndo(_creation))
        if (UAPasteForms* creation = FindCreationRecord(_creation, *_currentForm))
            creation->SetForms(PodHoldingForm(_currentForm));
    if (_panel)
        _panel->UpdateToolDisplay();
}

void ToolForm::AddToDocument(bool select)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.GetDrillSetAt(-1)->AddForm(_currentForm, select);
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    _placing = _currentForm;
    auto creation = std::make_unique<UAPasteForms>(set, subset, PodHoldingForm(_currentForm), true);
    // The address is taken before the move, which hands the record to the undo list and leaves the
    // local pointer empty.
    _creation = creation.get();
    GetUndoSingleton()->AddUndo(std::move(creation));
}

void ToolForm::FinishPlacing()
{
    if (_placing)
        if (UAPasteForms* creation = FindCreationRecord(_creation, *_placing))
            creation->SetForms(PodHoldingForm(_placing));
    // _creation stays set, so UpdateToolDisplay can still bring the record up to date until
    // something else is recorded.
    _placing.reset();
}

void ToolForm::HandOverDrag(unsigned int handle)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    // Takes the new form to be the last in its subset: with 4 forms the index is 3. An empty list
    // would wrap the subtraction, so the form must have been added first.
    const auto index = static_cast<unsigned int>(sets.GetDrillSetAt(-1)->GetSubset()->GetForms().size() - 1);
    const unsigned int names[3] = {kPickForms, index, handle};
    sets.ProcessFormHit(3, names);
}

void ToolForm::AbandonPlacing(const FormPtr& form)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    const wxString name = form->NameText();
    if (prv_IsInDocument(form))
    {
        sets.GetDrillSetAt(-1)->RemoveForm(name);
        sets.DeSelectAllForms(wxString());
    }
    // Its edits while it was placed, then its creation, when they are the
    // latest records: undoing them would only find the form gone.
    UndoSingleton* undo = GetUndoSingleton();
    // Works back from the newest record. With another step, the creation and two changes on the
    // list, both changes go, then the creation, and the loop stops with the other step untouched.
    // A foreign record on top ends it at once.
    while (undo->HasUndo())
    {
        UndoAction* latest = undo->GetUndo(undo->GetUndoCount() - 1);
        const auto* change = dynamic_cast<const UAChangeForm*>(latest);
        if (change && change->GetFormName() == name)
            undo->RemoveLatestUndo();
        else
        {
            if (latest == FindCreationRecord(_creation, *form))
                undo->RemoveLatestUndo();
            break;
        }
    }
    _placing.reset();
    _creation = nullptr;
}

bool ToolForm::prv_IsInDocument(const FormPtr& form)
{
    // Compares the objects, not just the names, so another form with the same name does not count.
    return GetDrillSetList().GetDrillSetAt(-1)->GetFormByName(form->NameText()) == form;
}

bool ToolForm::prv_IsLatestUndo(const UndoAction* action) const
{
    const UndoSingleton* undo = GetUndoSingleton();
    // A waiting redo also answers false, so no record is extended after the user has stepped back.
    // The action is compared but never read, and null gives false.
    return action && undo->HasUndo() && !undo->HasRedo() && undo->GetUndo(undo->GetUndoCount() - 1) == action;
}

bool ToolForm::ReverseAll()
{
    if (!BeginEdit())
        return false;
    _currentForm->ReversePerformers();
    EndEdit();
    return true;
}

bool ToolForm::ReverseLastSelection()
{
    if (!BeginEdit())
        return false;
    _currentForm->ReverseSelectedDotPerformers();
    EndEdit();
    return true;
}

bool ToolForm::Flip(int axis)
{
    if (!BeginEdit())
        return false;
    // Any axis value other than 1 is taken as 0. The performers are moved after the flip, and the
    // selection widgets are updated before the redraw.
    _currentForm->FlipOnAxis(axis == 1 ? 1 : 0, nullptr);
    _currentForm->MoveAllPerformers();
    GetDrillSetList().UpdateSelectionWidgets(true);
    EndEdit();
    return true;
}

bool ToolForm::ExpandToFit()
{
    if (!BeginEdit())
        return false;
    _currentForm->RemoveEmptyDots();
    EndEdit();
    return true;
}

bool ToolForm::SlideOrder(int position)
{
    if (!IsFormValid() || position == _slidePosition)
        return false;
    // A new record holds the form before the first move; later moves reuse it while it is still
    // the latest.
    if (!prv_IsLatestUndo(_slideRecord))
    {
        auto slide = std::make_unique<UAChangeForm>(_currentForm);
        _slideRecord = slide.get();
        GetUndoSingleton()->AddUndo(std::move(slide));
    }
    // Shifts by the difference: going from 5 to 8 shifts by 3, then back to 6 by -2, and one undo
    // returns to the order at 5.
    _currentForm->ShiftPerformers(position - _slidePosition);
    _slidePosition = position;
    FinishEdit(Shown::Drawing);
    return true;
}

bool ToolForm::DeleteForm()
{
    if (!IsFormValid())
        return false;
    const FormPtr form = _currentForm;
    // A form being placed is cancelled (it leaves without a record); a form
    // in the document is deleted through the form selection, recorded.
    const bool inDocument = prv_IsInDocument(form);
    const bool placing = IsPlacing();
    SetCurrentForm(FormPtr());
    if (inDocument && !placing)
    {
        DrillSetListSingleton& sets = GetDrillSetList();
        sets.SelectForm(form);
        sets.DeleteSelectedForms();
    }
    FinishEdit(Shown::Drawing);
    return true;
}

bool ToolForm::SyncSlide()
{
    // No form counts as 0 dots. Going from 12 dots to 10 resets the position and answers true; the
    // next call with 10 answers false and keeps the position.
    const int count = _currentForm ? _currentForm->GetNumDots() : 0;
    if (count == _slideCount)
        return false;
    _slidePosition = 0;
    _slideCount = count;
    return true;
}
