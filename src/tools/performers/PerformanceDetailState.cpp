/*
 * Takes a snapshot of the first selected performer for display, all of it in the constructor. The
 * constructor settles whether that performer exists before it calls the prv_Read methods, which
 * use _first without testing it. Each of them fills its own public fields and leaves the defaults
 * where data is missing. The `data` pointers in the lists are borrowed from the objects that own
 * the entries, so they are valid only as long as those are. Later changes of the performer do not
 * reach the fields.
 */
#include "tools/performers/PerformanceDetailState.h"

#include "equipment/DrumSet.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/EquipmentTexture.h"
#include "equipment/Flag.h"
#include "equipment/FlagSingleton.h"
#include "equipment/Uniform.h"
#include "models/ModelGroup.h"
#include "models/ModelPart.h"
#include "motion/CountControl.h"
#include "motion/EventState.h"
#include "motion/MotionControl.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSetListSingleton.h"
#include "view/Gui.h"

#include <wx/log.h>
#include <wx/translation.h>

namespace
{
// The event of the type in effect at the count of the set: the latest one
// in the set up to the count, else the one the set starts with.
const CountEvent* EventInEffect(const PerformerSetData& data, int count, int type)
{
    // The search looks before the count it is given, so count + 1 takes in an event on the count
    // itself: for count 4 it asks for the latest before 5.
    const CountControl* counts = data.GetMotionControl()->GetCountControl();
    int at = 0;
    if (counts && counts->GetPreviousEventCount(type, count + 1, at))
        if (const CountEvent* event = counts->GetEventAt(static_cast<short>(at), type))
            return event;
    // Reached when the set has no count control, no event of the type so far, or none at the place
    // found.
    return data.GetStartState().GetEvent(type);
}
} // namespace

// The order of the reads is free, as none uses what another has filled in.
PerformanceDetailState::PerformanceDetailState(const PerformerGroup* selection, int set, int subset, int count,
                                               bool withHolds)
    : _first(selection ? selection->GetPerformerAt(0) : nullptr)
{
    hasSelection = _first != nullptr;
    if (!_first)
    {
        // A selection whose first member no longer names a performer: the
        // facings and the technique each find it missing.
        if (selection && selection->GetCount() > 0)
            for (const char* reader : {"UpdateRadioFacings", "UpdateRadioMarchingTechnique"})
                wxLogError("ToolPDPanel::%s Could not get performer in selection.", reader);
        // All fields keep their defaults, and hasSelection is false.
        return;
    }
    prv_ReadAngles(set, count);
    stepMultiplier = _first->GetSubsetSpeedFactor(set, subset);
    // Without this read both holds stay at 0 and disabled, whatever the performer has.
    if (withHolds)
        prv_ReadHolds(set, subset);
    prv_ReadUpperActions();
    prv_ReadLowerActions();
    prv_ReadEquipment();
    prv_ReadTextures();
}

void PerformanceDetailState::prv_ReadAngles(int set, int count)
{
    // Sets count from 1, so the number of sets is itself a valid set. The test must come before
    // GetSetData, whose result is dereferenced at once.
    if (set < 1 || set > _first->GetNumberOfSets())
    {
        // The angles, the facings and the technique each find the set missing.
        wxLogError("ToolPDPanel::UpdateToolDisplay performerSetData doesn't exist!");
        for (const char* reader : {"UpdateRadioFacings", "UpdateRadioMarchingTechnique"})
            wxLogError("ToolPDPanel::%s Could not get setData '%d' from performer %s", reader, set,
                       wxString::FromUTF8(_first->GetName()));
        return;
    }
    const PerformerSetData& data = *_first->GetSetData(set);
    // dynamic_cast turns a null event into null, so a missing event and one of another class both
    // leave the defaults in place.
    if (const auto* upper = dynamic_cast<const CEAngleUpperBody*>(EventInEffect(data, count, 1700)))
    {
        upperAngle = upper->GetAngle();
        facingType = upper->GetFacingType();
    }
    if (const auto* lower = dynamic_cast<const CEAngleLowerBody*>(EventInEffect(data, count, 1701)))
        lowerAngle = lower->GetAngle();
    // Read from the start state and not through EventInEffect, so a technique event later in the
    // set does not show here.
    if (const auto* technique = dynamic_cast<const CEMarchingTechnique*>(data.GetStartState().GetEvent(1706)))
        marchingTechnique = technique->GetStyle();
}

// A negative count means there is no hold to show, and that spin stays disabled; 0 is a real hold
// and enables it. The maximum leaves one count for movement, so a subset of 8 counts allows 7, the
// limit ApplyStepoffCount and ApplyEndingHold need.
void PerformanceDetailState::prv_ReadHolds(int set, int subset)
{
    const int maximum = GetDrillSetList().GetCountsForSubset(set, subset) - 1;
    const int start = _first->GetSubholdCountsAtStart(set, subset);
    const int end = _first->GetSubholdCountsAtEnd(set, subset);
    if (start >= 0)
        stepoff = Hold{start, true, maximum};
    if (end >= 0)
        endingHold = Hold{end, true, maximum};
}

void PerformanceDetailState::prv_ReadUpperActions()
{
    const wxString model = _first->GetModel();
    if (model == "James")
    {
        // Here the pose type alone tells the actions apart and the animation stays empty; the
        // labels are translated, so they cannot serve as keys.
        upperActions = {{_("Attention"), 1710, wxString(), 0.5f, true},
                        {_("Playing"), 1711, wxString(), 0.5f, true},
                        {_("Pop"), 1712, wxString(), 0.5f, true}};
        return;
    }
    if (model != "Sally")
        return;
    Gui& gui = *GetGui();
    ModelGroup* kind = gui.GetModelGroup(model);
    // The animations belong to the part named after the equipment now held, so the list differs
    // from one equipment to another. Without such a part it stays empty.
    ModelPart* part = kind ? kind->GetPart(gui.GetEquipmentName(_first->GetEventState().GetEquipmentChange().equipment))
                           : nullptr;
    // These actions share pose type 1713 and are told apart by the animation name.
    if (part)
        for (const ModelAnimation& animation : part->animations)
            upperActions.push_back({animation.name, 1713, animation.name, 0.5f, animation.repeat});
}

void PerformanceDetailState::prv_ReadLowerActions()
{
    ModelGroup* kind = GetGui()->GetModelGroup(_first->GetModel());
    if (!kind)
    {
        wxLogError("ToolPDPanel::PopulateLowerActionListBox ModelGroup %s does not exist", _first->GetModel());
        return;
    }
    for (const auto& [name, animation] : kind->GetLowerAnimations())
    {
        const Action action{animation.name, 1713, animation.name, animation.fadeIn, animation.repeat};
        // "None" goes to the front wherever it comes in the map: Dance, None, Walk is listed as
        // None, Dance, Walk.
        if (animation.name == "None")
            lowerActions.insert(lowerActions.begin(), action);
        else
            lowerActions.push_back(action);
    }
}

void PerformanceDetailState::prv_ReadEquipment()
{
    Gui& gui = *GetGui();
    // Items point to the entries themselves and do not copy them.
    for (const EquipmentTexture* entry : gui.GetEquipmentTexturesForModel(_first->GetModel()))
        equipment.push_back({entry->name, entry});
    equipmentName = gui.GetEquipmentName(_first->GetEventState().GetEquipmentChange().equipment);
    // A missing model kind leaves the list empty, but the name in effect is still read below.
    if (ModelGroup* kind = gui.GetModelGroup(_first->GetModel()))
        for (const auto& uniform : kind->GetUniformList())
            uniforms.push_back({uniform->GetName(), uniform.get()});
    uniformName = wxString::FromUTF8(_first->GetEventState().GetUniformChange().uniform);
}

void PerformanceDetailState::prv_ReadTextures()
{
    const wxString model = _first->GetModel();
    // Read for every model type, so the name can be set while the list and the label are empty.
    textureName = _first->GetEventState().GetEquipmentTexture().name;
    if (model == "James")
    {
        textureLabel = _("Change Drum:");
        const DrumSetSingleton& drums = *DrumSetSingleton::GetInstance();
        // A missing drum set is left out with a warning, so a position in `textures` need not be
        // the drum set's index: without profile 1, profile 2 stands at position 1.
        for (int i = 0; i < drums.GetNumDrumSets(); ++i)
        {
            if (const DrumSet* drumSet = drums.GetDrumSetProfileAt(i))
                textures.push_back({drumSet->GetName(), drumSet});
            else
                wxLogWarning("ToolPDPanel::PopulateEquipmentTexturesDrumSets drumSetProfile(%i) doesn't exist", i);
        }
    }
    else if (model == "Sally")
    {
        textureLabel = _("Change Flag:");
        const FlagSingleton& flags = *FlagSingleton::GetInstance();
        // Missing flags are passed over as well, here without a warning.
        for (int i = 0; i < flags.GetNumFlags(); ++i)
            if (const Flag* flag = flags.GetFlagProfileAt(i))
                textures.push_back({flag->GetName(), flag});
    }
}
