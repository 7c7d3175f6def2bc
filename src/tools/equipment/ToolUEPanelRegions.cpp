// The uniform editor's accessories and the region controls beside them: the
// accessories attached to the preview figure (at most one per slot, in the
// order they were put on), the seven slot choices and their undo records,
// and the choice that takes a region's images from another uniform.
#include "tools/equipment/ToolUEPanel.h"

#include "equipment/Uniform.h"
#include "models/ModelControl.h"
#include "models/ModelGroup.h"
#include "models/ModelPart.h"
#include "tools/equipment/ChoiceRecord.h"
#include "tools/equipment/EditorSession.h"
#include "tools/equipment/UAUniformAccessory.h"
#include "undo/EditStep.h"

#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>

// ---- Accessories on the preview figure

void ToolUEPanel::AttachAccessory(ModelPart* accessory)
{
    if (!accessory)
    {
        wxLogError("ToolUEPanel::AttachAccessory accessory is NULL.  Type: %s", wxString());
        return;
    }
    // Emptying the slot first keeps the list to one part per slot. Attaching a part that is
    // already on moves it to the end: with a head and an arms part on, attaching the head part
    // again leaves arms, head.
    DetachAccessory(accessory->accessory);
    // Set here as well, because DetachAccessory returns before setting it when the slot was empty.
    _gui.SetCurrentModel(_modelName, GetModelInstance());
    // prv_MaterialOf looks materials up by this set, so it must hold the uniform's id before
    // LoadDefaultMaterial runs on the part.
    if (_currentUniform)
        accessory->materialSet = _currentUniform->GetId();
    _gui.AttachAccessory(accessory);
    _accessories.push_back(accessory);
    _currentPart = accessory;
}

// An empty slot is left alone, which AttachAccessory relies on. Only the pointer leaves the list;
// the part itself is not deleted, so undo records and choices can go on naming it.
void ToolUEPanel::DetachAccessory(const wxString& slot)
{
    int index = -1;
    ModelPart* attached = FindAttachedAccessory(slot, &index);
    if (!attached)
        return;
    _gui.SetCurrentModel(_modelName, GetModelInstance());
    _gui.DetachAccessory(attached);
    _accessories.erase(_accessories.begin() + index);
}

void ToolUEPanel::DetachAllAccessories()
{
    // Runs from the back because each call erases its own entry. With three parts i takes 2, 1, 0;
    // with none the test fails before the decrement can be used.
    for (size_t i = _accessories.size(); i-- > 0;)
        DetachAccessory(_accessories[i]->accessory);
}

// Returns null for an empty slot and then leaves `index` unwritten, so callers test the result
// before using it.
ModelPart* ToolUEPanel::FindAttachedAccessory(const wxString& slot, int* index) const
{
    const auto found = std::find_if(_accessories.begin(), _accessories.end(),
                                    [&slot](const ModelPart* part) { return part->accessory == slot; });
    if (found == _accessories.end())
        return nullptr;
    if (index)
        *index = static_cast<int>(found - _accessories.begin());
    return *found;
}

void ToolUEPanel::AttachUniformAccessories()
{
    const std::vector<wxString> meshes = _currentUniform ? _currentUniform->GetAccessories() : std::vector<wxString>();
    DetachAllAccessories();
    // The parts of the kind edited, whichever kind the field drew last.
    ModelGroup* group = GetModelGroup();
    // A mesh the kind does not know is skipped. If two meshes share a slot, the later one stays
    // on.
    for (const wxString& mesh : meshes)
        if (ModelPart* region = group ? group->GetPartByMesh(mesh) : nullptr)
            AttachAccessory(region);
}

// ---- Slot choices

std::array<std::pair<const char*, wxChoice*>, 7> ToolUEPanel::prv_AccessoryChoices() const
{
    return {{{"Head", _choiceHead},
             {"Arms", _choiceArms},
             {"Body", _choiceBody},
             {"Neck", _choiceNeck},
             {"Shoulders", _choiceShoulders},
             {"Legs", _choiceLegs},
             {"Feet", _choiceFeet}}};
}

// Null for an unknown slot name and also for a control that is not there, so callers test the
// result.
wxChoice* ToolUEPanel::GetAccessoryChoice(const wxString& slot) const
{
    for (const auto& [name, choice] : prv_AccessoryChoices())
        if (slot == name)
            return choice;
    return nullptr;
}

void ToolUEPanel::ShowAccessorySelections()
{
    // This is the translated label the control shows; the undo records use the plain "None"
    // instead.
    const wxString none = _("None");
    // Every slot is cleared first, so those without an accessory do not keep an old name.
    // Selecting by code sends no choice event in wxWidgets, so OnAccessoryChoice is not run again.
    for (const auto& [slot, choice] : prv_AccessoryChoices())
        if (choice)
            choice->SetStringSelection(none);
    // A name the choice does not list leaves its selection as it was.
    for (const ModelPart* accessory : _accessories)
        if (wxChoice* choice = GetAccessoryChoice(accessory->accessory))
            choice->SetStringSelection(accessory->name);
}

void ToolUEPanel::RecordAccessoryChange(const wxString& slot, const wxString& newName, ModelPart* newAccessory)
{
    // The old part is read from the attached list, so the record must be made before the slot
    // changes; afterwards it would name the new part as the old one.
    ModelPart* old = FindAttachedAccessory(slot);
    const wxString oldName = old ? old->name : wxString("None");
    _session->Record(std::make_unique<UAUniformAccessory>(this, slot, oldName, old, newName, newAccessory));
}

void ToolUEPanel::OnAccessoryChoice(const wxString& slot, wxCommandEvent& event)
{
    ModelPart* chosen = ChoiceRecordOf<ModelPart>(GetAccessoryChoice(slot), event.GetInt());
    RecordAccessoryChange(slot, chosen ? chosen->name : wxString("None"), chosen);
    if (!chosen)
        DetachAccessory(slot);
    else
    {
        // Attaching comes before the default images: it gives the part the uniform's material set,
        // under which LoadTexture finds or creates the material.
        AttachAccessory(chosen);
        // An accessory new to the uniform wears its region's default images.
        if (_currentUniform && !_currentUniform->HasMaterial(chosen->bodyPartId))
            LoadDefaultMaterial(chosen);
    }
    UpdateToolDisplay();
    FinishEdit(Shown::Drawing);
}

// The name each of these handlers passes must equal a key in prv_AccessoryChoices and the
// `accessory` text of the slot's parts.
void ToolUEPanel::OnChoiceHead(wxCommandEvent& event)
{
    OnAccessoryChoice("Head", event);
}

void ToolUEPanel::OnChoiceArms(wxCommandEvent& event)
{
    OnAccessoryChoice("Arms", event);
}

void ToolUEPanel::OnChoiceBody(wxCommandEvent& event)
{
    OnAccessoryChoice("Body", event);
}

void ToolUEPanel::OnChoiceNeck(wxCommandEvent& event)
{
    OnAccessoryChoice("Neck", event);
}

void ToolUEPanel::OnChoiceShoulders(wxCommandEvent& event)
{
    OnAccessoryChoice("Shoulders", event);
}

void ToolUEPanel::OnChoiceLegs(wxCommandEvent& event)
{
    OnAccessoryChoice("Legs", event);
}

void ToolUEPanel::OnChoiceFeet(wxCommandEvent& event)
{
    OnAccessoryChoice("Feet", event);
}

// ---- Images from another uniform

void ToolUEPanel::PopulateTextureChoice()
{
    ModelGroup* group = GetModelGroup();
    if (!_choiceTexture || !group)
        return;
    // Kept by name because Clear drops the selection along with the records.
    const wxString chosen = _choiceTexture->GetStringSelection();
    _choiceTexture->Clear();
    if (_currentPart)
        for (const auto& profile : group->GetUniformList())
            if (profile->HasMaterial(_currentPart->bodyPartId))
                _choiceTexture->Append(profile->GetName(), new ChoiceRecord<Uniform>(profile.get()));
    // The earlier name is chosen again if still listed, otherwise the first entry; an empty list
    // stays without a selection.
    if (!_choiceTexture->SetStringSelection(chosen) && !_choiceTexture->IsEmpty())
        _choiceTexture->SetSelection(0);
}

void ToolUEPanel::OnChoiceTexture(wxCommandEvent& event)
{
    const wxString chosen = event.GetString();
    if (chosen.empty())
        return;
    CopyPartTexturesFrom(chosen);
}
