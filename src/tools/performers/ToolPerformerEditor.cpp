/*
 * Reads and writes properties of the selected performers, making an undo record ahead of each
 * write. The selection is fetched from the performer list when needed, so _current may have gone
 * stale; GetCurrentPerformer, Draw and Refresh check it against the count. Typed text goes through
 * prv_Type, which gathers keystrokes into a burst in _typing. Choices go through
 * prv_SetForSelection or SetColour, which gather one record per changed performer into a single
 * step and end the burst before adding it. Stepping to another performer ends the burst too.
 */
#include "tools/performers/ToolPerformerEditor.h"

#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "equipment/Uniform.h"
#include "models/ModelGroup.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "tools/framework/ToolFactory.h"
#include "tools/performers/ChairChoices.h"
#include "tools/performers/PerformerDiamond.h"
#include "tools/performers/ToolPEPanel.h"
#include "undo/UAMultipleUndos.h"
#include "undo/UAPerformerColour.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/translation.h>

#include <memory>

namespace
{
ToolRegistration performerEditorRegistration(ToolPerformerEditor::kToolId, [](const ToolCreation&) {
    return std::make_unique<ToolPerformerEditor>();
});

// Leaves the value's other members at their defaults, so it suits properties held as text;
// SetLabel fills tag and SetRelativeAbility fills number instead.
UAPerformerProperty::Value TextValue(const wxString& text)
{
    UAPerformerProperty::Value value;
    value.text = text;
    return value;
}
} // namespace

ToolPerformerEditor::ToolPerformerEditor() : Tool(false) {}

ToolPanel* ToolPerformerEditor::CreateToolPanel(wxWindow* frame)
{
    auto* panel = new ToolPEPanel(frame, this);
    _panel = panel;
    return panel;
}

void ToolPerformerEditor::Draw(unsigned int renderMode)
{
    // -1 is the one negative value _current can take, so this and the count check below cover the
    // range. The count is compared again because the selection may have shrunk since the index was
    // set.
    if (_current == -1)
        return;
    const PerformerGroup* selection = prv_Selection();
    if (selection && _current < selection->GetCount())
        DrawPerformerDiamond(renderMode, selection->GetPerformerAt(_current).get());
}

PerformerGroup* ToolPerformerEditor::prv_Selection()
{
    return PerformerListSingleton::GetInstance()->GetSelectionGroup(false);
}

boost::shared_ptr<Performer> ToolPerformerEditor::GetCurrentPerformer() const
{
    const PerformerGroup* selection = prv_Selection();
    if (!selection || _current < 0 || _current >= selection->GetCount())
        return boost::shared_ptr<Performer>();
    return selection->GetPerformerAt(_current);
}

void ToolPerformerEditor::Previous()
{
    const PerformerGroup* selection = prv_Selection();
    if (!selection)
    {
        _current = -1;
        return;
    }
    // With four performers selected, 2 goes to 1, and both 0 and -1 go to 3. An empty group gives
    // 0 - 1 = -1, which again means no current performer.
    _current = _current > 0 ? _current - 1 : selection->GetCount() - 1;
    // The burst key already tells performers apart; ending the burst here also splits the typing
    // when the user steps away and back to the same performer.
    _typing.End();
}

void ToolPerformerEditor::Next()
{
    const PerformerGroup* selection = prv_Selection();
    if (!selection)
    {
        _current = -1;
        return;
    }
    // With four selected, 3 wraps to 0, and -1 also goes to 0, through the first branch.
    _current = _current < selection->GetCount() - 1 ? _current + 1 : 0;
    _typing.End();
}

PerformerEditorDisplay ToolPerformerEditor::Refresh()
{
    PerformerEditorDisplay display;
    const PerformerGroup* selection = prv_Selection();
    if (!selection)
    {
        _current = -1;
        return display;
    }
    // An index left from a larger selection, say 5 with three now selected, restarts at 0 before
    // it is used for the read below.
    if (_current < 0 || _current >= selection->GetCount())
        _current = 0;
    const boost::shared_ptr<Performer> performer = selection->GetPerformerAt(_current);
    // The display goes back with its defaults, so enabled stays false.
    if (!performer)
        return display;
    display.enabled = true;
    display.name = performer->GetDisplayName();
    display.label = wxString::FromUTF8(performer->GetTag());
    display.chair = ChairChoices::Find(performer->GetChair());
    display.ability = performer->GetRelativeAbility();
    display.marker = performer->GetMarker();
    display.colour = performer->GetColour();
    display.baseUniform = performer->GetBaseUniform();
    display.instrument = performer->GetInstrument();
    Gui* gui = GetGui();
    // Without a model group the uniform list stays empty, while baseUniform still holds the
    // performer's own.
    if (const ModelGroup* kind = gui->GetModelGroup(performer->GetModel()))
        for (const auto& uniform : kind->GetUniformList())
            display.uniforms.Add(uniform->GetName());
    display.equipment = gui->GetEquipmentTexturesForModel(performer->GetModel());
    return display;
}

// ---- typing

void ToolPerformerEditor::SetName(const wxString& name)
{
    prv_Type(Property::Name, TextValue(name));
}

void ToolPerformerEditor::SetLabel(const wxString& label)
{
    UAPerformerProperty::Value value;
    // The tag holds UTF-8 bytes, matching the FromUTF8 in Refresh.
    value.tag = label.utf8_string();
    prv_Type(Property::Tag, value);
}

void ToolPerformerEditor::prv_Type(Property property, const UAPerformerProperty::Value& value)
{
    const boost::shared_ptr<Performer> performer = GetCurrentPerformer();
    // Text equal to the stored value must not open a burst, or the undo stack would gain a step
    // that changes nothing.
    if (!performer || UAPerformerProperty::Read(*performer, property) == value)
        return;
    // Field and performer together identify the burst, so moving from the name to the label, or to
    // another performer, starts a new step.
    const std::string key = std::to_string(static_cast<int>(property)) + ":" + performer->GetName();
    // The record is made on the first keystroke only, ahead of the write: typing A, AB, ABC
    // records once, and undoing it brings back the text from before A.
    if (!_typing.Continues(key))
        _typing.Begin(std::make_unique<UAPerformerProperty>(performer, property), key);
    UAPerformerProperty::Write(*performer, property, value);
}

// ---- the selection

bool ToolPerformerEditor::prv_SetForSelection(Property property, const UAPerformerProperty::Value& value,
                                              bool sameModelType)
{
    const boost::shared_ptr<Performer> current = GetCurrentPerformer();
    const PerformerGroup* selection = prv_Selection();
    // The current performer only supplies the model type to match, so it may be missing when
    // sameModelType is false.
    if (!selection || (sameModelType && !current))
        return false;
    auto step = std::make_unique<UAMultipleUndos>();
    for (int i = 0; i < selection->GetCount(); ++i)
    {
        const boost::shared_ptr<Performer> performer = selection->GetPerformerAt(i);
        // Performers that already hold the value get no record. With five selected and two of them
        // holding it, the step has three records; if all five hold it, nothing reaches the undo
        // stack and the result is false.
        if (!performer || (sameModelType && performer->GetModel() != current->GetModel()) ||
            UAPerformerProperty::Read(*performer, property) == value)
            continue;
        step->AddUndo(std::make_unique<UAPerformerProperty>(performer, property));
        UAPerformerProperty::Write(*performer, property, value);
    }
    if (step->GetCount() == 0)
        return false;
    // The burst ends before this step is added, so a later keystroke cannot carry on typing whose
    // own step now lies beneath this one.
    _typing.End();
    GetUndoSingleton()->AddUndo(std::move(step));
    return true;
}

bool ToolPerformerEditor::SetChair(int index)
{
    // The current performer is just a gate here: with sameModelType false, the chair goes to the
    // whole selection whatever the model types.
    if (!GetCurrentPerformer())
        return false;
    // The chair is stored as the choice shows it, translated.
    const wxArrayString shown = ChairChoices::Shown();
    if (index < 0 || index >= static_cast<int>(shown.size()))
        return false;
    return prv_SetForSelection(Property::Chair, TextValue(shown[index]), false);
}

bool ToolPerformerEditor::SetRelativeAbility(int ability)
{
    // Checked as an int ahead of the cast to short, so a large number cannot wrap into the range 0
    // to 5.
    if (!GetCurrentPerformer() || ability < 0 || ability > kMaxAbility)
        return false;
    UAPerformerProperty::Value value;
    value.number = static_cast<short>(ability);
    return prv_SetForSelection(Property::RelativeAbility, value, false);
}

bool ToolPerformerEditor::SetMarker(const wxString& marker)
{
    return prv_SetForSelection(Property::Marker, TextValue(marker), false);
}

bool ToolPerformerEditor::SetInstrument(const wxString& name)
{
    return prv_SetForSelection(Property::Instrument, TextValue(name), true);
}

bool ToolPerformerEditor::SetBaseUniform(const wxString& name)
{
    const boost::shared_ptr<Performer> current = GetCurrentPerformer();
    if (!current)
        return false;
    ModelGroup* kind = GetGui()->GetModelGroup(current->GetModel());
    // Looking in the current performer's kind is enough, because the write below is limited to
    // performers of that same model type.
    if (!kind || !kind->GetUniformByName(name))
    {
        SeamSlot<UserPrompts>::Get().Ask(_("The Uniform you have selected could not be found"), _("Stridera"), wxOK);
        return false;
    }
    return prv_SetForSelection(Property::BaseUniform, TextValue(name), true);
}

bool ToolPerformerEditor::SetColour(const wxColour& colour)
{
    const PerformerGroup* selection = prv_Selection();
    if (!selection)
        return false;
    // Colour has its own undo type, so the loop of prv_SetForSelection is repeated under the same
    // rules: equal colours are skipped, the record precedes the write, and an empty step is
    // dropped.
    auto step = std::make_unique<UAMultipleUndos>();
    for (int i = 0; i < selection->GetCount(); ++i)
    {
        const boost::shared_ptr<Performer> performer = selection->GetPerformerAt(i);
        if (!performer || performer->GetColour() == colour)
            continue;
        step->AddUndo(std::make_unique<UAPerformerColour>(performer));
        performer->SetColour(colour);
    }
    if (step->GetCount() == 0)
        return false;
    _typing.End();
    GetUndoSingleton()->AddUndo(std::move(step));
    return true;
}
