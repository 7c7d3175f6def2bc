// The performance detail panel's refresh from the document and its edits.
#include "tools/performers/ToolPDPanel.h"

#include "core/DrillTimeRange.h"
#include "equipment/EquipmentTexture.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/mySpinCtrlFloat.h"
#include "tools/framework/myStaticText.h"
#include "tools/performers/PerformanceDetailState.h"
#include "tools/performers/ToolPerformanceDetail.h"
#include "undo/EditStep.h"

#include <wx/choice.h>
#include <wx/clntdata.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/spinctrl.h>

#include <cmath>

namespace
{
// What an entry of an action list applies.
class AnimationInfo : public wxClientData
{
public:
    AnimationInfo(int poseType, const wxString& animationName, bool propagate, float fadeIn)
        : poseType(poseType), animationName(animationName), fadeIn(fadeIn), propagate(propagate)
    {
    }

    // Used for upper body actions alone.
    int poseType;
    wxString animationName;
    // Used for lower body actions alone.
    float fadeIn;
    bool propagate;
};

// Refills the list, keeping the entry of the selected text selected.
void FillActions(wxListBox& list, const std::vector<PerformanceDetailState::Action>& actions)
{
    // The text is copied before Clear, and not the index, because the new entries may stand in
    // another order or number.
    const int selected = list.GetSelection();
    const wxString kept = selected == wxNOT_FOUND ? wxString() : list.GetString(static_cast<unsigned>(selected));
    // The list owns its AnimationInfo objects, so this deletes them; pointers taken from the list
    // earlier are dangling from here on.
    list.Clear();
    for (const PerformanceDetailState::Action& action : actions)
        list.Append(action.label, new AnimationInfo(action.poseType, action.animation, action.propagate, action.fadeIn));
    // If the text is no longer in the list, FindString gives wxNOT_FOUND and nothing is selected.
    if (!kept.empty())
        list.SetSelection(list.FindString(kept, true));
}

void FillChoice(wxChoice& choice, const std::vector<PerformanceDetailState::Item>& items, const wxString& selected)
{
    choice.Clear();
    // The data is attached as an untyped pointer, which the choice does not delete, unlike the
    // action lists' objects. The const_cast only satisfies the wxWidgets signature;
    // OnChoiceEquipment reads the data back as const.
    for (const PerformanceDetailState::Item& item : items)
        choice.Append(item.name, const_cast<void*>(item.data));
    // A name that is not among the items leaves the choice without a selection.
    choice.SetSelection(choice.FindString(selected, true));
}
} // namespace

// ---------------------------------------------------------------- refresh

void ToolPDPanel::UpdateToolDisplay()
{
    // Holds back repainting until Thaw, so the refilling of lists and radios does not flicker.
    Freeze();
    const PerformerGroup* selection = PerformanceDetailEdits::GetSelection();
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    const int count = sets.GetCurrentCount();
    // Without a selection the sections are disabled, but the state below is still read and shown.
    for (int section = 0; section < 3; ++section)
        EnableSection(section, selection != nullptr);

    const PerformanceDetailState state(selection, set, subset, count, _stepoff != nullptr);
    // The spins hold whole degrees, so 44.6 is shown as 45.
    _upperRotation->SetValue(static_cast<int>(std::lround(state.upperAngle)));
    _lowerRotation->SetValue(static_cast<int>(std::lround(state.lowerAngle)));
    _stepMultiplier->SetValue(state.stepMultiplier);
    // The result is used without a null check, so TimingIdOfMultiplier has to return one of the
    // ids in the timing table.
    GetRadio(PerformanceDetailEdits::TimingIdOfMultiplier(state.stepMultiplier))->SetValue(true);
    prv_ShowHolds(state);
    // Takes the document's value over the user's last click; the next upper body edit passes this
    // code on.
    _facingType = state.facingType;
    prv_SelectFacing(_facingType);
    _marchingTechnique = state.marchingTechnique;
    // Techniques other than 1721 are shown as the first radio, so one of the two is set in either
    // case.
    GetRadio(1720)->SetValue(_marchingTechnique != 1721);
    GetRadio(1721)->SetValue(_marchingTechnique == 1721);
    prv_FillLists(state);
    Refresh(true);
    Thaw();

    if (_tool)
        _tool->UpdateRotateWidget(false);
    // Moving to another time collapses the marked range onto it.
    const DrillTime now = sets.GetCurrentDrillTime();
    // A refresh after an edit at the same time finds no change and keeps the range, so several
    // edits can be applied to one marked range. A move from count 0 to count 4 of a set makes both
    // start and end count 4.
    if (now != _lastTime)
    {
        _lastTime = now;
        if (TimelineModel* timeline = sets.GetTimelineModel())
        {
            timeline->GetToolRange().SetStart(DrillTime(set, count, subset));
            timeline->GetToolRange().SetEnd(DrillTime(set, count, subset));
            timeline->UpdateRangeCounts();
        }
    }
}

void ToolPDPanel::prv_SelectFacing(int facingType)
{
    for (int id : {0, 1703, 1704, 20, 21})
        GetRadio(id)->SetValue(false);
    // A code without a radio of its own is shown as 0, while _facingType keeps the real code. A
    // click on that radio then still differs from _facingType and is applied.
    const bool known = facingType == 20 || facingType == 21 || facingType == 1703 || facingType == 1704;
    GetRadio(known ? facingType : 0)->SetValue(true);
}

void ToolPDPanel::prv_FillLists(const PerformanceDetailState& state)
{
    FillActions(*_upperActions, state.upperActions);
    FillActions(*_lowerActions, state.lowerActions);
    FillChoice(*_equipment, state.equipment, state.equipmentName);
    FillChoice(*_uniforms, state.uniforms, state.uniformName);
    FillChoice(*_textures, state.textures, state.textureName);
    // An empty label leaves the text from the previous selection in place.
    if (!state.textureLabel.empty())
        _textureLabel->SetLabel(state.textureLabel);
}

void ToolPDPanel::prv_ShowHolds(const PerformanceDetailState& state)
{
    // Pairs each spin with its hold so both get the same treatment; a null spin, in a panel built
    // without holds, is skipped. A disabled hold keeps its former maximum.
    for (auto [spin, hold] : {std::make_pair(_stepoff, state.stepoff), std::make_pair(_endingHold, state.endingHold)})
        if (spin)
        {
            spin->Enable(hold.enabled);
            spin->SetValue(hold.value);
            if (hold.enabled)
                spin->SetMax(hold.maximum);
        }
}

void ToolPDPanel::UpdateSubholdSpins()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    // Reads the state anew for the two hold spins alone, without the full refresh of the panel.
    // The handlers calling this have already checked that their spin exists, hence the true.
    const PerformanceDetailState state(PerformanceDetailEdits::GetSelection(), set, subset, sets.GetCurrentCount(), true);
    prv_ShowHolds(state);
}

// ---------------------------------------------------------------- edits

void ToolPDPanel::prv_Refresh()
{
    // The panel is brought up to date before the edit is finished and the drawing shown.
    UpdateToolDisplay();
    FinishEdit(Shown::Drawing);
}

void ToolPDPanel::ApplyUpperBodyAngle(float angle)
{
    // The angle is recorded together with the current facing type, so a changed type is applied
    // through this method as well.
    PerformanceDetailEdits::ApplyUpperBodyAngle(angle, _facingType);
    if (_tool)
        _tool->GetRotateWidget().SetAngle(angle);
    // Runs between the edit and the refresh, so that the drawing comes after the updated
    // animations.
    PerformerListSingleton::GetInstance()->UpdatePerformerAnimations(-1);
    prv_Refresh();
}

void ToolPDPanel::ApplyLowerBodyAngle(float angle)
{
    // Takes no facing type and does not set the rotate widget's angle, which belongs to the upper
    // body edit.
    PerformanceDetailEdits::ApplyLowerBodyAngle(angle);
    PerformerListSingleton::GetInstance()->UpdatePerformerAnimations(-1);
    prv_Refresh();
}

void ToolPDPanel::ApplyStepMultiplier(float multiplier)
{
    _edits.ApplyStepMultiplier(multiplier);
    prv_Refresh();
}

void ToolPDPanel::OnButtonBodyFacing(wxCommandEvent& event)
{
    // The arrow's id carries the angle: id 1002 gives 135.
    ApplyUpperBodyAngle(static_cast<float>(ArrowAngle(event.GetId())));
}

void ToolPDPanel::OnButtonLowerFacing(wxCommandEvent& event)
{
    ApplyLowerBodyAngle(static_cast<float>(ArrowAngle(event.GetId())));
}

void ToolPDPanel::OnSpinUpperRotation(wxSpinEvent&)
{
    ApplyUpperBodyAngle(static_cast<float>(_upperRotation->GetValue()));
}

void ToolPDPanel::OnSpinLowerRotation(wxSpinEvent&)
{
    ApplyLowerBodyAngle(static_cast<float>(_lowerRotation->GetValue()));
}

void ToolPDPanel::OnSpinStepMultiplier(wxSpinEvent&)
{
    ApplyStepMultiplier(_stepMultiplier->GetValue());
}

void ToolPDPanel::OnSpinStepoffCount(wxSpinEvent&)
{
    if (!_stepoff)
        return;
    _edits.ApplyStepoffCount(_stepoff->GetValue());
    UpdateSubholdSpins();
}

void ToolPDPanel::OnSpinEndingHold(wxSpinEvent&)
{
    if (!_endingHold)
        return;
    _edits.ApplyEndingHold(_endingHold->GetValue());
    UpdateSubholdSpins();
}

void ToolPDPanel::OnRadioFacingType(wxCommandEvent& event)
{
    const int code = event.GetId();
    // The click changes nothing in the document, so the panel is just set back to the document's
    // state, without an edit.
    if (code == _facingType)
    {
        UpdateToolDisplay();
        return;
    }
    // Stored first because ApplyUpperBodyAngle reads it. Choosing 1703 at rotation 90 records
    // angle 90 again, now with type 1703.
    _facingType = code;
    ApplyUpperBodyAngle(static_cast<float>(_upperRotation->GetValue()));
}

void ToolPDPanel::OnRadioMarchingTechnique(wxCommandEvent& event)
{
    const int code = event.GetId();
    if (code == _marchingTechnique)
        GetRadio(code)->SetValue(true);
    // Without a selection the code is merely remembered, until the next UpdateToolDisplay
    // overwrites it. With one, it is applied even when it equals the former code.
    _marchingTechnique = code;
    if (!PerformanceDetailEdits::GetSelection())
        return;
    PerformanceDetailEdits::ApplyMarchingTechnique(code);
    prv_Refresh();
}

void ToolPDPanel::OnRadioStepTiming(wxCommandEvent& event)
{
    if (mySkinRadioButton* radio = GetRadio(event.GetId()))
        radio->SetValue(true);
    // For the preset timings, ApplyStepMultiplier ends in a refresh that sets the float spin and
    // picks the radio again from the stored multiplier.
    const float multiplier = PerformanceDetailEdits::MultiplierOfTimingId(event.GetId());
    // "Other": the float spin's value applies when it changes.
    if (multiplier > 0.0f)
        ApplyStepMultiplier(multiplier);
}

void ToolPDPanel::prv_ApplyAction(wxListBox* list, bool upper)
{
    const int selected = list->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    // The cast gives null for an entry without an AnimationInfo, and nothing is applied.
    const auto* info = dynamic_cast<const AnimationInfo*>(list->GetClientObject(static_cast<unsigned>(selected)));
    if (!info)
        return;
    if (upper)
        PerformanceDetailEdits::ApplyUpperAction(info->poseType, info->animationName, info->propagate);
    else
        PerformanceDetailEdits::ApplyLowerAction(info->animationName, info->fadeIn, info->propagate);
    // The refresh refills both lists and so deletes the object behind info; it must not be read
    // after this call.
    prv_Refresh();
}

void ToolPDPanel::ApplyUpperAction(wxCommandEvent&)
{
    prv_ApplyAction(_upperActions, true);
}

void ToolPDPanel::ApplyLowerAction(wxCommandEvent&)
{
    prv_ApplyAction(_lowerActions, false);
}

void ToolPDPanel::OnButtonApplyUpperAction(wxCommandEvent& event)
{
    ApplyUpperAction(event);
}

void ToolPDPanel::OnButtonApplyLowerAction(wxCommandEvent& event)
{
    ApplyLowerAction(event);
}

void ToolPDPanel::OnChoiceEquipment(wxCommandEvent&)
{
    if (!PerformanceDetailEdits::GetSelection())
    {
        wxLogError("ToolPDPanel::OnChoiceEquipment: No selection.");
        return;
    }
    const int chosen = _equipment->GetSelection();
    // wxNOT_FOUND is ruled out first, as GetClientData needs a valid index. The pointer is the one
    // FillChoice attached to the item.
    const auto* entry =
        chosen == wxNOT_FOUND ? nullptr : static_cast<const EquipmentTexture*>(_equipment->GetClientData(chosen));
    if (!entry)
        return;
    PerformanceDetailEdits::ApplyEquipment(entry->DrillEnum);
    prv_Refresh();
}

void ToolPDPanel::OnChoiceEquipmentTexture(wxCommandEvent&)
{
    if (!PerformanceDetailEdits::GetSelection())
    {
        wxLogError("ToolPDPanel::OnChoiceEquipmentTexture: No selection.");
        return;
    }
    // The texture is identified by the name shown in the choice, while equipment goes by the code
    // in the item's data.
    PerformanceDetailEdits::ApplyEquipmentTexture(_textures->GetStringSelection());
    prv_Refresh();
}

void ToolPDPanel::OnChoiceUniform(wxCommandEvent&)
{
    if (!PerformanceDetailEdits::GetSelection())
        return;
    // Results other than Recorded skip the refresh, so neither the panel nor the drawing is
    // updated for them.
    if (PerformanceDetailEdits::ApplyUniform(_uniforms->GetStringSelection()) ==
        PerformanceDetailEdits::UniformResult::Recorded)
        prv_Refresh();
}
