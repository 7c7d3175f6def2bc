// The set list's form selection, form clipboard, the field view's form
// picks, and the forms file.
#include "sets/DrillSetListSingleton.h"

#include "app/Misc.h"
#include "core/ArchiveFile.h"
#include "core/Archives.h"
#include "core/BoundingBox.h"
#include "core/FileFailure.h"
#include "forms/Form.h"
#include "performers/ObjectGroup.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "performers/Performer.h"
#include "sets/DrillSet.h"
#include "sets/SetListEnsemble.h"
#include "app/UserPrompts.h"
#include "core/InputState.h"
#include "core/SeamSlot.h"
#include "core/ToolState.h"
#include "core/ViewServices.h"
#include "sets/Subset.h"
#include "app/ContentFolders.h"
#include "timeline/TimelineModel.h"
#include "undo/UAChangeForm.h"
#include "undo/UAChangeForms.h"
#include "undo/UAConvertForm.h"
#include "undo/UAPasteForms.h"
#include "undo/UndoSingleton.h"

#include <GL/gl.h>

#include <memory>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cstdio>
#include <exception>
#include <sstream>

namespace
{
// First name of a picked form in the OpenGL name stack. The second name is the form's index in the
// current subset, and further names belong to the form's own parts.
constexpr unsigned int kNameForms = 201;

wxString FormsWildcard()
{
    return _("Stridera Forms (*.frm)|*.frm|All Files (*.*)|*.*");
}

bool IsFormSelectionMode()
{
    return SeamSlot<ToolState>::Get().GetToolMode() == ToolState::kFormSelection;
}

// The performers on the form's dots, in dot order.
PerformerGroup PerformersOn(const Form& form)
{
    PerformerGroup group("", false, false);
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    // Dots without a name, and names no performer answers to, are passed over, so the group can be
    // smaller than the dot list.
    for (const auto& dot : form.GetDotList())
        if (!dot->GetStoredName().empty())
            if (boost::shared_ptr<Performer> performer = performers->GetPerformerByName(dot->GetStoredName()))
                group.Add(performer);
    return group;
}
} // namespace

// ---------------------------------------------------------------- selection

FormPtr DrillSetListSingleton::prv_FormAt(unsigned int index)
{
    // The -1 arguments mean the current set and subset. An index past the end gives a null
    // pointer, which callers check because picked names are only numbers kept from an earlier
    // drawing.
    if (_setList.empty())
        return FormPtr();
    const std::vector<FormPtr>& forms = GetDrillSetAt(-1)->GetSubset(-1)->GetForms();
    return index < forms.size() ? forms[index] : FormPtr();
}

// Asks the forms of the current set, not _selection. Selection is kept twice, as a flag on the
// form and as an entry in _selection, and the methods here have to keep the two in step.
bool DrillSetListSingleton::IsAnyFormSelected()
{
    return !_setList.empty() && GetDrillSetAt(-1)->IsAnyFormSelected();
}

// Adds to the selection without clearing it. Returns false for a null form or one that _selection
// does not accept, and then neither the form nor the widgets change.
bool DrillSetListSingleton::SelectForm(const FormPtr& form)
{
    if (!form || !_selection.AddForm(form))
        return false;
    form->Select(false);
    UpdateSelectionWidgets(true);
    return true;
}

// The forms are deselected through _selection before it is cleared, as afterwards there is no list
// left to find them by. The clicked names go too, which stops a running drag; a click that clears
// the selection has to store its names again.
void DrillSetListSingleton::ClearFormSelection()
{
    _clickedNames.clear();
    _hoverNames.clear();
    for (int i = 0; i < _selection.Size(); ++i)
        if (const FormPtr form = _selection.GetForm(i))
            form->Deselect();
    _selection.Clear();
    UpdateSelectionWidgets(true);
}

// An empty name deselects everything, while a given name keeps that form. The widgets are not
// updated here, so the caller does that afterwards.
void DrillSetListSingleton::DeSelectAllForms(const wxString& keep)
{
    if (!_setList.empty())
        GetDrillSetAt(-1)->DeSelectAllForms(keep);
    if (keep.empty())
    {
        _clickedNames.clear();
        _selection.Clear();
        return;
    }
    // Drops the entries whose forms have just lost their flag. Going backwards, a removal shifts
    // only entries that were already looked at.
    for (int i = _selection.Size() - 1; i >= 0; --i)
    {
        const FormPtr form = _selection.GetForm(i);
        if (form && !form->IsSelected())
            _selection.RemoveForm(form->GetName());
    }
}

// A subset that does not exist leaves the selection empty, so copying or deleting all its forms
// then works on nothing.
void DrillSetListSingleton::SelectAllFormsOfSubset(int set, int subset)
{
    prv_ResolveCurrent(set, subset);
    _selection.Clear();
    if (IsValidSubset(set, subset))
        for (const FormPtr& form : GetSubset(set, subset)->GetForms())
            SelectForm(form);
    ReselectSelectedForms();
}

void DrillSetListSingleton::ReselectSelectedForms()
{
    for (int i = 0; i < _selection.Size(); ++i)
        if (const FormPtr form = _selection.GetForm(i))
            form->Select(false);
    UpdateSelectionWidgets(true);
}

void DrillSetListSingleton::SelectFormsInRect(const WidgetExpand& box)
{
    ClearFormSelection();
    // The drill set puts the forms it finds straight into _selection, without going through
    // SelectForm; the call after it sets their flags and the widgets.
    if (!_setList.empty())
        GetDrillSetAt(-1)->SelectFormsInRect(box, _selection);
    ReselectSelectedForms();
}

// Fits the widgets to the selection. Pass false to keep the angle the rotate widget has reached,
// as after a move; true puts it back to 0.
void DrillSetListSingleton::UpdateSelectionWidgets(bool resetAngle)
{
    // A single form with a rotate widget of its own lends it as it is, angle included, so neither
    // the box fit nor resetAngle applies.
    if (_selection.Size() == 1)
        if (const std::optional<WidgetRotate> own = _selection.GetFirstWidgetRotate())
        {
            _rotateWidget = *own;
            return;
        }
    BoundingBox box(false);
    _selection.AddToBoundingBox(box);
    // With nothing selected there is no extent to fit, so the slant widget keeps its last shape.
    if (_selection.Size() > 0)
        _slantWidget.FitToBox(VECTOR2(box.GetRightmost().x, box.GetTopmost().y),
                              VECTOR2(box.GetLeftmost().x, box.GetBottommost().y));
    const VECTOR3 centre = SeamSlot<ViewServices>::Get().SnapToGrid(box.GetCentre());
    _rotateWidget.SetCenter(VECTOR2(centre.x, centre.y));
    if (resetAngle)
        _rotateWidget.SetAngle(0.0);
}

// The form's name tells which set and subset it is in, so the form need not be in the current set.
// A name that cannot be parsed, or a set that does not exist, ends the call without a change.
void DrillSetListSingleton::RemovePerformerFromFormByName(const wxString& formName, const wxString& performerName)
{
    wxLogStatus("DLS::RemovePerformerFromFormByName formName=%s, performerName=%s", formName, performerName);
    int set = 1, subset = 0, number = 0;
    if (!Form::ParseFormName(formName, set, subset, number))
        return;
    DrillSet* drillSet = prv_SetAt(set);
    if (!drillSet)
        return;
    // The removal is asked of the drill set after this switch, and the set's own current subset
    // stays at the parsed one afterwards.
    drillSet->SetCurrentSubset(subset);
    drillSet->RemovePerformerFromFormByName(formName, performerName);
}

// ---------------------------------------------------------------- clipboard

void DrillSetListSingleton::CopySelectedForms()
{
    // An empty selection leaves the earlier clipboard contents in place. The copies carry no
    // performers, so pasting them does not claim dots for performers of the originals.
    if (_selection.Size() > 0)
        _copyBuffer.CopyFormsWithoutPerformers(_selection);
}

void DrillSetListSingleton::CopyFormsToBuffer(const FormPod& pod)
{
    _copyBuffer.CopyFrom(pod);
}

// This also changes the visible selection: afterwards all forms of the subset are selected.
void DrillSetListSingleton::CopyAllFormsOfSubset(int set, int subset)
{
    SelectAllFormsOfSubset(set, subset);
    CopyFormsToBuffer(_selection);
}

// Puts copies of the clipboard into the current subset. With an action given, that action receives
// the new forms and no further record is made; without one, a new undo record is added. The pasted
// forms join the present selection, so a caller wanting only them selected clears it first.
void DrillSetListSingleton::PasteForms(UAPasteForms* action)
{
    if (_copyBuffer.Size() == 0)
        return;
    DrillSet* drillSet = GetDrillSetAt(-1);
    FormPod pasted;
    for (int i = 0; i < _copyBuffer.Size(); ++i)
    {
        const FormPtr source = _copyBuffer.GetForm(i);
        if (!source)
            continue;
        // The clipboard keeps its own forms and the drill gets duplicates, so pasting twice gives
        // two independent sets of forms.
        const FormPtr form = source->Duplicate();
        // A pasted form belongs to the drill: it tells its performers when
        // it goes.
        form->SetNotifyPerformerOnDelete(true);
        drillSet->AddForm(form, false);
        form->CalculateVertices();
        pasted.AddForm(form);
    }
    int subset = 0;
    const int set = GetCurrentSet(&subset);
    if (action)
        action->SetForms(pasted);
    else
        GetUndoSingleton()->AddUndo(std::make_unique<UAPasteForms>(set, subset, pasted, true));
    for (int i = 0; i < pasted.Size(); ++i)
        SelectForm(pasted.GetForm(i));
    UpdateSelectionWidgets(true);
}

void DrillSetListSingleton::DeleteSelectedForms()
{
    // Nothing selected is nothing to delete: no record, no unsaved mark.
    if (_setList.empty() || _selection.Size() == 0)
        return;
    // The record gets its own list of the forms before they leave the drill set, because
    // _selection is cleared below and undo still needs them. The false marks a removal, where
    // PasteForms passes true.
    FormPod removed;
    removed.CopyFrom(_selection);
    int subset = 0;
    const int set = GetCurrentSet(&subset);
    GetUndoSingleton()->AddUndo(std::make_unique<UAPasteForms>(set, subset, removed, false));
    GetDrillSetAt(-1)->DeleteSelectedForms();
    _selection.Clear();
    // The empty name also forgets the clicked names, whose form index could otherwise mean a
    // different form once the list has closed up.
    DeSelectAllForms(wxString());
    UpdateSelectionWidgets(true);
}

// The conversion is recorded only when it yields a line, so a failed one leaves no empty undo
// step. A name not found in the drill set is still passed to ConvertForm, without a record.
FormPtr DrillSetListSingleton::ConvertFormToLine(const wxString& name)
{
    DrillSet* drillSet = GetDrillSetAt(-1);
    if (!drillSet)
        return FormPtr();
    const FormPtr arc = drillSet->GetFormByName(name);
    if (!arc)
        return drillSet->ConvertForm(name);
    int subset = 0;
    const int set = GetCurrentSet(&subset);
    // The performers are taken before the conversion and again from the line after it, giving the
    // record both sides of the change. The groups come as owning raw pointers, so they are held in
    // unique_ptr.
    const std::unique_ptr<PerformerGroup> before(arc->MakePerformerGroup());
    auto record = std::make_unique<UAConvertForm>(set, subset, arc, *before);
    const FormPtr line = drillSet->ConvertForm(name);
    if (!line)
        return line;
    const std::unique_ptr<PerformerGroup> after(line->MakePerformerGroup());
    record->SetLine(line, *after);
    GetUndoSingleton()->AddUndo(std::move(record));
    UpdateSelectionWidgets(true);
    return line;
}

// Works through the selection, so the forms go as one undo step and an empty subset records
// nothing. What was selected before is no longer selected.
void DrillSetListSingleton::DeleteAllFormsOfSubset(int set, int subset)
{
    SelectAllFormsOfSubset(set, subset);
    DeleteSelectedForms();
}

// Records no undo; call GenerateUndoForSelectedForms first. The widgets travel along with the
// forms, and the refit keeps the angle but snaps the rotation centre to the grid.
void DrillSetListSingleton::MoveSelectedForms(const VECTOR3& offset)
{
    _selection.MoveBy(offset);
    _rotateWidget.OffsetCenter(VECTOR2(offset.x, offset.y));
    _slantWidget.Offset(offset);
    UpdateSelectionWidgets(false);
}

void DrillSetListSingleton::FlipSelectedFormsOnAxis(int axis)
{
    _selection.FlipOnAxis(axis);
    UpdateSelectionWidgets(true);
}

// Must run before the forms change, as the record is made from the selection as it is now.
void DrillSetListSingleton::GenerateUndoForSelectedForms()
{
    if (_selection.Size() == 0)
    {
        wxLogDebug("DrillSetListSingleton::GenerateUndoForSelectedForms: No forms selected");
        return;
    }
    GetUndoSingleton()->AddUndo(std::make_unique<UAChangeForms>(_selection));
}

// ---------------------------------------------------------------- mouse

void DrillSetListSingleton::ProcessFormHit(int count, const unsigned int* names)
{
    if (count < 1 || !names)
        return;
    // Compared for equality, so Ctrl together with Shift does not count as Ctrl alone.
    const bool controlAlone = SeamSlot<InputState>::Get().GetKeyModifiers() == wxMOD_CONTROL;
    // This part runs in every tool mode: clicking a form that has performers selects them. Only
    // the part after the mode check selects and edits the form itself.
    if (names[0] == kNameForms && count >= 2)
        if (const FormPtr form = prv_FormAt(names[1]))
            if (form->CountPerformers() > 0)
            {
                const PerformerGroup performers = PerformersOn(*form);
                if (!performers.IsEmpty())
                    SeamSlot<SetListEnsemble>::Get().SelectPerformers(performers, !controlAlone);
                SeamSlot<SetListEnsemble>::Get().UpdateSelectionWidgets(true, true);
                UpdateSelectionWidgets(true);
            }
    if (!IsFormSelectionMode())
        return;
    // Kept for DragSelection, which learns from these names what the mouse has hold of.
    _clickedNames.assign(names, names + count);

    if (names[0] == kNameForms)
    {
        const FormPtr form = count >= 2 ? prv_FormAt(names[1]) : FormPtr();
        if (form)
        {
            // Without Ctrl the clicked form alone stays selected. With A and B selected, a click
            // on B removes A, and B is then found as held below.
            if (IsAnyFormSelected() && !controlAlone)
                DeSelectAllForms(form->NameText());
            bool held = false;
            for (int i = 0; i < _selection.Size() && !held; ++i)
                held = _selection.GetForm(i) == form;
            if (!held)
            {
                if (!controlAlone)
                    ClearFormSelection();
                SelectForm(form);
                // ClearFormSelection has just emptied the clicked names; without this the drag
                // after the click would do nothing.
                _clickedNames.assign(names, names + count);
            }
            // Recorded before the form handles the click, so undo returns to the shape before the
            // click and the drag that follows it.
            GetUndoSingleton()->AddUndo(std::make_unique<UAChangeForm>(form));
            // The form gets only the names below its own index: with names 201, 3, 7 it receives
            // one name, 7.
            form->HandleToolAction(count - 2, names + 2);
            form->Select(_selection.Size() == 1);
        }
        UpdateSelectionWidgets(true);
    }
    else if (names[0] == WidgetRotate::kNameWidget)
        // With Ctrl the turn goes by eighths about a pivot of its own, but
        // it turns the forms all the same: the step is recorded either way,
        // so it can be undone and the drill counts as changed.
        GetUndoSingleton()->AddUndo(std::make_unique<UAChangeForms>(_selection));
}

void DrillSetListSingleton::ProcessFormHover(int count, const unsigned int* names)
{
    // The names are copied because UnhoverForm needs them later, when the caller's array may be
    // gone. A negative count is stored as no names.
    _hoverNames.assign(names, names + std::max(count, 0));
    if (count >= 2 && names[0] == kNameForms)
        if (const FormPtr form = prv_FormAt(names[1]))
            form->OnMouseEnter(count, _hoverNames.data());
}

void DrillSetListSingleton::UnhoverForm()
{
    if (_hoverNames.size() >= 2 && _hoverNames[0] == kNameForms)
        if (const FormPtr form = prv_FormAt(_hoverNames[1]))
            form->OnMouseLeave();
}

// Needs two stored names, the kind of thing clicked and its handle; for a form the handle is its
// index in the current subset. Undo was already recorded at the click, so the steps of one drag
// add no records.
void DrillSetListSingleton::DragSelection(double x, double y)
{
    if (!IsFormSelectionMode() || _clickedNames.size() < 2)
        return;
    const unsigned int handle = _clickedNames[1];
    switch (_clickedNames[0])
    {
    case kNameForms:
        if (const FormPtr form = prv_FormAt(handle))
            form->DragHandle(x, y, static_cast<int>(_clickedNames.size()), _clickedNames.data());
        UpdateSelectionWidgets(true);
        break;
    case WidgetRotate::kNameWidget:
    {
        VECTOR3 point(static_cast<float>(x), static_cast<float>(y), 0.0f);
        // Only the centre snaps to the grid; the other handles follow the mouse freely.
        if (handle == WidgetRotate::kNameCentre)
            point = SeamSlot<ViewServices>::Get().SnapToGrid(point);
        // Drag changes the widget, so a copy keeps the pivot and angle from before the step for
        // turning the forms.
        const WidgetRotate before = _rotateWidget;
        const double angle = _rotateWidget.Drag(point, static_cast<int>(handle), nullptr);
        _selection.Rotate(before, point, static_cast<int>(handle), angle);
        break;
    }
    case WidgetExpand::kNameWidget:
    {
        const VECTOR3 point(static_cast<float>(x), static_cast<float>(y), 0.0f);
        _selection.Expand(_expandWidget, point, static_cast<int>(handle));
        _expandWidget.Drag(point, static_cast<int>(handle), nullptr);
        _selection.Expand(_expandWidget, point, static_cast<int>(handle));
        break;
    }
    default:
        break;
    }
}

void DrillSetListSingleton::DrawForms(unsigned int renderMode)
{
    if (!_settings.showForms)
        return;
    // glLoadName replaces the top of the name stack and is an error on an empty one, so a name is
    // pushed first and popped at the end. Forms drawn under kNameForms then report it as their
    // first name, as ProcessFormHit expects.
    glPushName(WidgetExpand::kNameWidget);
    if (IsFormSelectionMode() && _selection.Size() > 0)
    {
        glLoadName(WidgetRotate::kNameWidget);
        _rotateWidget.Draw(renderMode, true);
    }
    glLoadName(kNameForms);
    if (!_setList.empty())
        GetDrillSetAt(-1)->DrawForms(renderMode);
    glPopName();
}

void DrillSetListSingleton::DrawFocusMarkers(unsigned int renderMode)
{
    if (!_setList.empty())
        GetDrillSetAt(-1)->DrawFocusMarkers(renderMode);
}

// ---------------------------------------------------------------- forms file

wxString DrillSetListSingleton::prv_FormsFolder() const
{
    return _settings.formsFolder.empty() ? srd::misc::GetSrdDocumentsDir(true) + "Forms" : _settings.formsFolder;
}

void DrillSetListSingleton::SaveSelectedForms()
{
    wxLogStatus("DLS::SaveSelectedForms");
    if (_selection.Size() == 0)
        return;
    UserPrompts& prompts = SeamSlot<UserPrompts>::Get();
    const wxString path = prompts.ChooseFileToSave(_("Save Forms"), prv_FormsFolder(), FormsWildcard());
    if (path.empty())
        return;
    // Must exist before the write starts, since the message below uses it to tell why the write
    // failed.
    const FileFailure::Watch failure;
    if (!WriteFormsFile(path))
        prompts.Ask(FileFailure::SaveMessage(_("The forms could not be saved to"), path, failure), _("Stridera"),
                    wxOK | wxICON_ERROR);
}

bool DrillSetListSingleton::WriteFormsFile(const wxString& path)
{
    FormPod file;
    file.CopyFormsWithoutPerformers(_selection);
    // Written next to the target and renamed over it, so a failed write
    // keeps the old file.
    return srd::misc::WriteFileAtomically(path, [&file](std::ostream& out) {
        // The archive lives only inside this function, so it is finished before the temporary file
        // is put in place.
        srd::archive::OutputArchive archive(out);
        archive << file;
        return true;
    });
}

void DrillSetListSingleton::OpenFormsFile()
{
    UserPrompts& prompts = SeamSlot<UserPrompts>::Get();
    const wxString path = prompts.ChooseFileToOpen(_("Choose Forms To Open"), prv_FormsFolder(), FormsWildcard());
    if (path.empty())
        return;
    if (!ReadFormsFile(path))
        prompts.Ask(wxString::Format(_("%s is not a forms file that can be read."), path), _("Stridera"),
                    wxOK | wxICON_ERROR);
}

// Everything is read into a local pod first, so an unreadable file leaves the drill, the selection
// and the clipboard as they were. A good file replaces the clipboard contents.
bool DrillSetListSingleton::ReadFormsFile(const wxString& path)
{
    FormPod read;
    {
        wxBusyCursor busy;
        const auto reader = [&read](srd::archive::InputArchive& archive) { archive >> read; };
        if (!srd::archive::ReadArchiveFile(path, reader, "DLS::ReadFormsFile"))
            return false;
    }
    // Only the pasted copies end up selected; the file's own forms belong
    // to no subset.
    ClearFormSelection();
    _copyBuffer.CopyFormsWithoutPerformers(read);
    PasteForms();
    return true;
}

// Reads forms only from drills older than 0.9; newer ones leave the archive untouched here. The
// stream holds a count and then that many forms for one set after another, so the sets must
// already be in the list, in file order.
void DrillSetListSingleton::LoadLegacyForms(srd::archive::InputArchive& ar)
{
    if (drillVersion >= 0.9f)
        return;
    for (DrillSet* set : _setList)
    {
        std::vector<FormPtr>& forms = set->GetSubset(-1)->GetForms();
        forms.clear();
        int count = 0;
        ar >> count;
        // The count comes from the file, so it is checked against a limit of 10000 before it
        // controls the loop.
        const std::size_t checked = srd::archive::CheckCount(count, "legacy forms", 10000);
        for (std::size_t i = 0; i < checked; ++i)
        {
            const FormPtr form = Form::LoadThisForm(ar);
            // A form that cannot be built leaves no known place to continue reading, so the load
            // stops here.
            if (!form)
                throw srd::archive::Error("archive: a legacy form of unknown kind");
            forms.push_back(form);
            form->UpdateWidgets(true);
        }
    }
}
