/*
 * Places performers' labels at the current set and subset by dragging, by panel edits or through
 * the forms the performers stand in. A press or SetDraggedPerformer picks the dragged performer
 * and records labels in _pendingLabelUndos; the first motion hands that step to the undo stack,
 * later motions only write, and the release drops whatever is left. Panel edits build a step of
 * their own and pass it to RecordLabelStep, apart from a spin, whose step is given to _spin.
 * Records are built from performer, set and subset alone, so they must be made before the labels
 * are written.
 */
#include "tools/performers/ToolPerformerLabel.h"

#include "app/GlobalSettings.h"
#include "forms/Form.h"
#include "performers/LabelGeometry.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/ToolFactory.h"
#include "tools/performers/PerformerDiamond.h"
#include "tools/performers/ToolPLPanel.h"
#include "undo/EditStep.h"
#include "undo/UAChangeForm.h"
#include "undo/UAMultipleUndos.h"
#include "undo/UAPerformerLabel.h"
#include "undo/UndoSingleton.h"

#include <wx/log.h>

#include <algorithm>
#include <string>

namespace
{
ToolRegistration labelRegistration(ToolPerformerLabel::kToolId, [](const ToolCreation&) {
    return std::make_unique<ToolPerformerLabel>();
});

// Returns the set and fills in the subset through the reference, so it has to be called before the
// subset is read.
int CurrentLabelSet(int& subset)
{
    return GetDrillSetList().GetCurrentSet(&subset);
}

// Hands a step to the undo stack unless it records nothing.
void RecordLabelStep(std::unique_ptr<UAMultipleUndos> step)
{
    // A step without records is destroyed here, so callers may pass one without checking whether
    // anything changed.
    if (step && step->GetCount() > 0)
        GetUndoSingleton()->AddUndo(std::move(step));
}
} // namespace

ToolPerformerLabel::ToolPerformerLabel() : Tool(false) {}

// A pending step holds the labels of a drag that has not moved them: there
// is nothing to hand to the undo stack.
ToolPerformerLabel::~ToolPerformerLabel() = default;

ToolPanel* ToolPerformerLabel::CreateToolPanel(wxWindow* frame)
{
    auto* panel = new ToolPLPanel(frame, this);
    _panel = panel;
    panel->UpdateToolDisplay();
    FinishEdit(Shown::Drawing);
    return panel;
}

void ToolPerformerLabel::Draw(unsigned int renderMode)
{
    DrawPerformerDiamond(renderMode, _draggedPerformer.get());
}

// Empty entries are left out, so callers can dereference every element; an index into the result
// counts only the performers kept.
ToolPerformerLabel::Performers ToolPerformerLabel::prv_Selection()
{
    Performers performers;
    if (const PerformerGroup* selection = PerformerListSingleton::GetInstance()->GetSelectionGroup(false))
        for (int i = 0; i < selection->GetCount(); ++i)
            if (boost::shared_ptr<Performer> performer = selection->GetPerformerAt(i))
                performers.push_back(std::move(performer));
    return performers;
}

bool ToolPerformerLabel::Refresh()
{
    const int selected = static_cast<int>(prv_Selection().size());
    if (selected == 0)
    {
        _current = -1;
        return false;
    }
    // With three selected, 5 and -1 both become 0, while 2 stays.
    if (_current < 0 || _current >= selected)
        _current = 0;
    return true;
}

std::unique_ptr<UAMultipleUndos> ToolPerformerLabel::prv_RecordLabels(const Performers& performers)
{
    int subset = 0;
    const int set = CurrentLabelSet(subset);
    // An empty list still gives a step, one without records, rather than null.
    auto step = std::make_unique<UAMultipleUndos>();
    for (const auto& performer : performers)
        step->AddUndo(std::make_unique<UAPerformerLabel>(performer, set, subset));
    return step;
}

// ---- dragging

ToolPerformerLabel::Performers ToolPerformerLabel::prv_DraggedGroup() const
{
    // Needs _draggedPerformer to be set, since it is dereferenced below; both callers check for
    // that first.
    Performers group = prv_Selection();
    const std::string& name = _draggedPerformer->GetName();
    // Performers are matched by name, not by pointer.
    const bool selected = std::any_of(group.begin(), group.end(), [&name](const auto& p) { return p->GetName() == name; });
    if (!selected)
        group = {_draggedPerformer};
    return group;
}

void ToolPerformerLabel::SetDraggedPerformer(const boost::shared_ptr<Performer>& performer, int index)
{
    _draggedPerformer = performer;
    _current = index;
    // _draggedPerformer must already hold the new performer, because prv_DraggedGroup reads it to
    // choose between the whole selection and that one label. A null performer discards a step left
    // pending.
    _pendingLabelUndos = performer ? prv_RecordLabels(prv_DraggedGroup()) : nullptr;
    Tool::UpdateToolDisplay();
}

bool ToolPerformerLabel::OnMouseDown(const VECTOR3& point)
{
    const Performers selection = prv_Selection();
    if (selection.empty())
        return true;
    int subset = 0;
    const int set = CurrentLabelSet(subset);
    // Forgets an earlier drag, so that a press which hits no label leaves OnMouseMotion nothing to
    // move.
    _draggedPerformer.reset();
    _current = -1;
    // Where labels overlap, selection order decides: the search stops at the first hit.
    for (std::size_t i = 0; i < selection.size(); ++i)
        if (LabelGeometry::Hits(selection[i]->GetPosition(), selection[i]->GetLabelOffset(set, subset), point))
        {
            _draggedPerformer = selection[i];
            _current = static_cast<int>(i);
            Tool::UpdateToolDisplay();
            break;
        }
    // The drag goes on from the press.
    PerformerListSingleton::GetInstance()->SetMouseDownPoint(point);
    // A label hit here belongs to the selection, so the drag will move all of it. After a miss the
    // step is made as well, but OnMouseMotion returns early and OnMouseUp discards it.
    _pendingLabelUndos = prv_RecordLabels(selection);
    return true;
}

void ToolPerformerLabel::OnMouseMotion(const VECTOR3& point)
{
    if (!_draggedPerformer)
        return;
    const Performers group = prv_DraggedGroup();
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    int subset = 0;
    const int set = CurrentLabelSet(subset);
    const VECTOR2 step = LabelGeometry::DragStep(list->GetMouseDownPoint(), point);
    for (const auto& performer : group)
    {
        // The placement is worked out in full before the two writes, since changing the length
        // first would alter the offset that the direction comes from.
        const LabelGeometry::Placement placement =
            LabelGeometry::FromOffset(performer->GetLabelOffset(set, subset) + step);
        performer->SetLabelLength(placement.length, set, subset);
        performer->SetLabelDirection(placement.direction, set, subset);
    }
    // The move leaves the pointer null, so only the first motion adds a step. Its records date
    // from the press, which is why it can be handed over after the labels have moved.
    if (_pendingLabelUndos)
        RecordLabelStep(std::move(_pendingLabelUndos));
    // Makes the next step start from here. For a press at 10 and motions to 12 and 15 the steps
    // are 2 and 3; without this line the second would be 5 and the labels would run ahead.
    list->SetMouseDownPoint(point);
}

void ToolPerformerLabel::OnMouseUp(const VECTOR3&)
{
    // With no dragged performer, motions after the release do nothing; _current keeps its index.
    _draggedPerformer.reset();
    // A press that never moved changed nothing.
    _pendingLabelUndos.reset();
}

// ---- placement

void ToolPerformerLabel::prv_RepaintPage()
{
    PerformerListSingleton::GetInstance()->RefreshPagePanel();
}

void ToolPerformerLabel::AdjustLabelLength(float step, bool reset)
{
    const Performers selection = prv_Selection();
    if (selection.empty())
        return;
    int subset = 0;
    const int set = CurrentLabelSet(subset);
    auto undo = std::make_unique<UAMultipleUndos>();
    for (const auto& performer : selection)
    {
        const float length = performer->GetLabelLength(set, subset);
        const float stepped = LabelGeometry::SteppedLength(length, step, reset);
        // A label already at length 0 stays there when shortened or reset, so it gets no record.
        // If that holds for the whole selection, the step is empty and RecordLabelStep drops it.
        if (stepped == length)
            continue;
        undo->AddUndo(std::make_unique<UAPerformerLabel>(performer, set, subset));
        performer->SetLabelLength(stepped, set, subset);
    }
    RecordLabelStep(std::move(undo));
    prv_RepaintPage();
}

void ToolPerformerLabel::RotateLabels(float degrees, bool spinStep)
{
    const Performers selection = prv_Selection();
    if (selection.empty())
        return;
    int subset = 0;
    const int set = CurrentLabelSet(subset);
    const VECTOR2 direction = LabelGeometry::DirectionOfAngle(degrees);
    // Nothing is recorded when every label already points this way. If even one differs, the whole
    // selection is recorded and written.
    if (std::all_of(selection.begin(), selection.end(),
                    [&](const auto& p) { return p->GetLabelDirection(set, subset) == direction; }))
        return;
    // The key joins set, subset and names: set 3, subset 0 with performers P1 and P2 gives "spin 3
    // 0 P1 P2". Changing the set or the selection during a spin therefore starts a new undo step.
    std::string key = "spin " + std::to_string(set) + " " + std::to_string(subset);
    for (const auto& performer : selection)
        key += " " + performer->GetName();
    // A continued spin skips recording, because the step made at its first turn already holds the
    // earlier labels. A turn that is not a spin step ends any running spin and is recorded by
    // itself.
    if (!spinStep || !_spin.Continues(key))
    {
        _spin.End();
        std::unique_ptr<UAMultipleUndos> undo = prv_RecordLabels(selection);
        if (spinStep)
            _spin.Begin(std::move(undo), key);
        else
            RecordLabelStep(std::move(undo));
    }
    for (const auto& performer : selection)
        performer->SetLabelDirection(direction, set, subset);
}

void ToolPerformerLabel::UpdateAllSets()
{
    const Performers selection = prv_Selection();
    if (selection.empty())
        return;
    int subset = 0;
    const int set = CurrentLabelSet(subset);
    auto undo = std::make_unique<UAMultipleUndos>();
    for (const auto& performer : selection)
    {
        // Direction and length are copied before the walk, which also overwrites the current set
        // and subset they are read from.
        const VECTOR2 direction = performer->GetLabelDirection(set, subset);
        const float length = performer->GetLabelLength(set, subset);
        int atSet = 1;
        int atSubset = 0;
        int nextSet = 0;
        int nextSubset = 0;
        // The walk starts at set 1, subset 0 and moves to the pair GetNextSubset fills in. When
        // that returns false, the loop ends before the pair last copied is used.
        for (bool more = true; more; atSet = nextSet, atSubset = nextSubset)
        {
            // One record per performer and subset, all in one step: 4 performers with 10 subsets
            // each make 40 records, undone together.
            undo->AddUndo(std::make_unique<UAPerformerLabel>(performer, atSet, atSubset));
            performer->SetLabelDirectionAndLength(direction, length, atSet, atSubset);
            more = performer->GetNextSubset(atSet, atSubset, nextSet, nextSubset);
        }
    }
    RecordLabelStep(std::move(undo));
    prv_RepaintPage();
}

// ---- forms

std::vector<FormPtr> ToolPerformerLabel::FindAttachedForms(const PerformerGroup& group)
{
    int subset = 0;
    const int set = CurrentLabelSet(subset);
    std::vector<wxString> names;
    for (int i = 0; i < group.GetCount(); ++i)
    {
        const boost::shared_ptr<Performer> performer = group.GetPerformerAt(i);
        // An empty name stands both for an empty entry and for a performer without a form here;
        // both are passed over.
        const wxString name = performer ? performer->GetFormName(set, subset) : wxString();
        if (name.empty())
            continue;
        // Three performers in one form give one name and two logged warnings; the linear search
        // keeps the names in order of first appearance.
        if (std::find(names.begin(), names.end(), name) != names.end())
            wxLogWarning("ToolPLPanel::FindAttachedForms form '%s' not added to group.", name);
        else
            names.push_back(name);
    }
    std::vector<FormPtr> forms;
    for (const wxString& name : names)
    {
        const DrillSet* drillSet = GetDrillSetList().GetDrillSetAt(-1);
        if (!drillSet)
        {
            wxLogError("ToolPLPanel::FindAttachedForms current DrillSet does not exist: %i(-1)", set);
            continue;
        }
        // A name the drill set has no form for is dropped, so the result can be shorter than the
        // list of names.
        if (FormPtr form = drillSet->GetFormByName(name))
            forms.push_back(std::move(form));
    }
    return forms;
}

void ToolPerformerLabel::prv_PlaceOnForms(bool setSide)
{
    const PerformerGroup* selection = PerformerListSingleton::GetInstance()->GetSelectionGroup(false);
    if (!selection)
        return;
    // Without attached forms no step is made, though the flag set by SetLabelSide or
    // ToggleAlternateSides stays for the next call.
    const std::vector<FormPtr> forms = FindAttachedForms(*selection);
    if (forms.empty())
        return;
    // The labels first: undone last, after the forms, which may place them
    // again when they are put back.
    std::unique_ptr<UAMultipleUndos> undo = prv_RecordLabels(prv_Selection());
    for (const FormPtr& form : forms)
    {
        // The form is recorded before its flag changes. setSide chooses which of the two flags is
        // written, and the other is not touched here.
        undo->AddUndo(std::make_unique<UAChangeForm>(form));
        if (setSide)
            form->SetLabelSide(_labelSide1);
        else
            form->SetLabelAlternate(_alternateSides);
        // Comes after the flag, so that the labels are placed according to the new setting.
        form->SetPerformerLabels(false);
    }
    RecordLabelStep(std::move(undo));
}

void ToolPerformerLabel::FollowForm()
{
    // Applies the side already stored in _labelSide1 again, without changing it.
    prv_PlaceOnForms(true);
}

void ToolPerformerLabel::SetLabelSide(bool side1)
{
    _labelSide1 = side1;
    prv_PlaceOnForms(true);
}

void ToolPerformerLabel::ToggleAlternateSides()
{
    // Flipped before the forms are visited, since prv_PlaceOnForms reads the member rather than
    // taking the value as an argument.
    _alternateSides = !_alternateSides;
    prv_PlaceOnForms(false);
}

// ---- settings

void ToolPerformerLabel::SetAdjustLabelsOnForms(bool adjust)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    settings->SetAdjustLabelsOnForms(adjust);
    settings->Save();
}

void ToolPerformerLabel::SetLabelColour(const wxColour& colour)
{
    // Bytes become fractions, 255 to 1.0 and 51 to 0.2; alpha is fixed at 1, so any transparency
    // in the colour passed in is lost.
    GlobalSettings::GetInstance()->SetLabelColour(
        VECTOR4(colour.Red() / 255.0f, colour.Green() / 255.0f, colour.Blue() / 255.0f, 1.0f));
}

wxColour ToolPerformerLabel::GetLabelColour()
{
    const VECTOR4 colour = GlobalSettings::GetInstance()->GetLabelColour();
    // The fraction is cut off, not rounded, so 0.5 gives 127. The clamp keeps values outside 0 to
    // 1 from wrapping in the unsigned char: 1.2 gives 306 and then 255, -0.1 gives -25 and then 0.
    auto channel = [](float value) { return static_cast<unsigned char>(std::clamp(static_cast<int>(value * 255.0f), 0, 255)); };
    return wxColour(channel(colour.r), channel(colour.g), channel(colour.b), 255);
}
