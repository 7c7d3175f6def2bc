// Ensemble-wide edits that the set list, the tools and the undo actions run
// on a group of performers: subset boundaries, leaving forms and the bull
// pen, pasting copied positions, reverting to another subset, showing every
// performer at the current subset, the label font, and the consistency log
// of the performers' set data.
#include "performers/PerformerList.h"

#include "motion/MotionControl.h"
#include "motion/MotionObject.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerSetData.h"
#include "forms/Form.h"
#include "sets/DrillSetListSingleton.h"
#include "forms/BullPen.h"
#include "undo/UAMovePerformer.h"
#include "undo/UAPerformerLabelFont.h"
#include "undo/UndoSingleton.h"
#include "core/ViewServices.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"

#include <wx/log.h>

#include <memory>

namespace
{
// Put before the start, end and error messages, so that one run can be found in a log.
const char* const kValidatePrefix = "PerformerListSingleton::ValidatePerformerSetData: ";
} // namespace

// Set and subset are resolved once, before the loop, so the same boundary is moved for everybody.
// Performers without that subset are left unchanged.
void PerformerListSingleton::MoveSubsetBoundary(int count, int set, int subset)
{
    prv_ResolveSetAndSubset(set, subset);
    for (const auto& performer : _performers)
        if (performer->HasSubset(set, subset))
            performer->MoveSubsetStart(set, subset, count);
}

// For callers that do not need to know whether somebody left the bull pen.
void PerformerListSingleton::RemoveFromForms(const PerformerGroup* group, int set, int subset)
{
    prv_RemoveFromForms(group, set, subset);
}

// Returns true if at least one member was waiting in the bull pen. Emptied rows are not cleared
// here; that is the separate job of prv_TidyBullPen. A null group changes nothing and gives false.
bool PerformerListSingleton::prv_RemoveFromForms(const PerformerGroup* group, int set, int subset)
{
    bool leftBullPen = false;
    if (!group)
        return leftBullPen;
    prv_ResolveSetAndSubset(set, subset);
    for (int i = 0; i < group->GetCount(); ++i)
    {
        auto performer = group->GetPerformerAt(i);
        if (!performer)
            continue;
        const wxString name = wxString::FromUTF8(performer->GetName().c_str());
        // A performer waiting in the bull pen stands there in every set.
        const wxString bullPenForm = performer->GetFormName(1, 0);
        if (bullPenForm.StartsWith("BullPen"))
        {
            if (BullPen* bullPen = SeamSlot<ViewServices>::Get().GetBullPen())
                bullPen->RemovePerformer(bullPenForm, name);
            // Such a performer is finished at this point: the form steps below deal with the
            // drill's forms, not with the pen's rows.
            leftBullPen = true;
            continue;
        }
        // Without data of its own for this subset there is no form name to read or clear.
        if (!performer->HasSubsetData(set, subset))
            continue;
        const wxString formName = performer->GetFormName(set, subset);
        if (formName.empty())
            continue;
        int formSet = 1;
        int formSubset = 0;
        int number = 0;
        // The form's name carries its set and subset. The performer is taken out of the form
        // itself just when these match the ones asked for; a name that belongs elsewhere or cannot
        // be parsed leaves that form as it is.
        if (Form::ParseFormName(formName, formSet, formSubset, number) && formSet == set && formSubset == subset)
            GetDrillSetList().RemovePerformerFromFormByName(formName, name);
        // Clears the performer's own side of the link, whether or not the form was changed above.
        performer->RemoveForm(set, subset);
    }
    return leftBullPen;
}

void PerformerListSingleton::SetAllPositionsToCurrentSubset()
{
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    // The subset's first count, expressed as a count within the set.
    const int start = GetDrillSetList().GetCountInSet(set, subset, 0);
    // Performers without a prop stand on the props, so the prop carriers
    // are placed first.
    for (bool props : {true, false})
        for (const auto& performer : _performers)
        {
            if (performer->HasProp() != props)
                continue;
            // A performer without this subset is in the middle of a longer movement, so the place
            // is worked out from the count instead of being read from the subset.
            if (performer->HasSubsetNumber(set, subset))
                performer->SetPositionToSubset(set, subset);
            else
                performer->SetPositionToCount(set, start);
        }
}

// Returns true just when the font has changed. A cancelled dialog or an invalid font leaves both
// the label font and the undo list untouched.
bool PerformerListSingleton::ChooseLabelFont(wxWindow* /*parent: the prompts place their dialog*/)
{
    wxFont chosen = _labelFont;
    if (!SeamSlot<UserPrompts>::Get().ChooseFont(_labelFont, chosen) || !chosen.IsOk())
        return false;
    // The undo action takes the old font, so it has to be created before the assignment.
    GetUndoSingleton()->AddUndo(std::make_unique<UAPerformerLabelFont>(_labelFont));
    _labelFont = chosen;
    return true;
}

// Empty rows go first, so that the arranging and the renaming work on the rows that remain.
void PerformerListSingleton::prv_TidyBullPen()
{
    if (BullPen* bullPen = SeamSlot<ViewServices>::Get().GetBullPen())
    {
        bullPen->RemoveEmptyForms();
        bullPen->ArrangeForms();
        bullPen->RenameForms();
    }
}

// The cache is keyed by performer name, so the paste reaches the performers named in it, whatever
// is selected now. One pass collects them for the undo record and a second one changes them.
void PerformerListSingleton::PastePerformerPositions(int set, int subset)
{
    prv_ResolveSetAndSubset(set, subset);
    // Also sets the current count to the start of the subset, which the InsertSubset call below
    // relies on when it reads GetCurrentCount.
    GetDrillSetList().SetCurrentSetSubsetAndCount(set, subset, 0);
    // The undo record holds the performers the paste changes, which need not
    // be the selection.
    PerformerGroup pasted("pasted", false, false);
    for (const auto& [name, entry] : _labelCache)
    {
        if (auto performer = GetPerformerByName(name))
            pasted.Add(performer);
        else
            wxLogWarning("PLS::PastePerformerPositions - performer doesn't exist: %s", name);
    }
    if (pasted.IsEmpty())
        return;
    // Subset 0 begins with the set itself and needs no boundary. A later one may be missing for
    // some of the pasted performers, and their positions are stored under it.
    if (subset > 0)
        InsertSubset(set, subset, GetDrillSetList().GetCurrentCount(), &pasted);
    // Must come after the subset is inserted and before the first position changes, so that the
    // record is built from the old places.
    GetUndoSingleton()->AddUndo(std::make_unique<UAMovePerformer>(set, subset, pasted));
    for (const auto& [name, entry] : _labelCache)
    {
        auto performer = GetPerformerByName(name);
        // Reported in the first pass already, so skipped without a second message.
        if (!performer)
            continue;
        const wxString formName = performer->HasSubsetData(set, subset) ? performer->GetFormName(set, subset) : "";
        if (!formName.empty())
        {
            // A pasted position no longer follows a form, so the link is cut on both sides: in the
            // form's list of members and in the performer's own data.
            GetDrillSetList().RemovePerformerFromFormByName(formName, name);
            performer->RemoveForm(set, subset);
        }
        performer->SetPositionFromVector(entry.position, set, subset);
        performer->SetLabelDirectionAndLength(entry.direction, entry.length, set, subset);
        // The two calls above store the position and label for the subset; this one puts the
        // performer there on the field.
        performer->SetPositionToSubset(set, subset);
    }
    UpdateSelectionWidgets(true, true);
}

// Does nothing for an empty selection or when the target is the current subset. Otherwise the
// boundaries are put in place first, and then the members are reverted one by one.
void PerformerListSingleton::RevertSelectionTo(int targetSet, int targetSubset, bool stepwise)
{
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    if (_selection->IsEmpty())
    {
        wxLogDebug("PLS::RevertSelectionTo: Selection is null");
        return;
    }
    if (targetSet == set && targetSubset == subset)
    {
        wxLogDebug("PLS::RevertSelectionTo: Reverting to current set, don't process");
        return;
    }
    // The selected performers need the current subset as a boundary of their own, or the change
    // would have no separate subset to go into. The same is done for the target below, once it is
    // known to be valid.
    InsertSubset(set, subset, GetDrillSetList().GetCountInSet(set, subset, 0), _selection.get());
    // True when the current subset comes before the target. Forward copying is dropped just for a
    // stepwise revert in that case: from set 3 to a target in set 5 copyForward is false, to a
    // target in set 2 it is true.
    const bool before = set < targetSet || (set == targetSet && subset < targetSubset);
    const bool copyForward = !(stepwise && before);
    if (GetDrillSetList().IsValidSubset(targetSet, targetSubset))
    {
        InsertSubset(targetSet, targetSubset, GetDrillSetList().GetCountInSet(targetSet, targetSubset, 0),
                     _selection.get());
        for (int i = 0; i < _selection->GetCount(); ++i)
            if (auto performer = _selection->GetPerformerAt(i))
                performer->Revert(targetSet, targetSubset, set, subset, stepwise, copyForward);
    }
    GetDrillSetList().AdjustDrillFormNamesFrom(set);
    UpdateSelectionWidgets(true, true);
}

// Compares two parallel records of the same subsets, the set data and the motion control. It
// reports differences to the log and repairs nothing.
void PerformerListSingleton::ValidatePerformerSetData() const
{
    wxLogDebug("%sStart", kValidatePrefix);
    for (const auto& performer : _performers)
    {
        wxLogDebug("Performer: %s", wxString::FromUTF8(performer->GetName().c_str()));
        // Sets are numbered from 1, and the last number is included.
        for (int set = 1; set <= performer->GetNumberOfSets(); ++set)
        {
            wxLogDebug("\tSet: %d", set);
            PerformerSetData* data = performer->GetSetData(set);
            const MotionControl* motion = data->GetMotionControl();
            data->LogSubsets();
            motion->LogSubsets();
            if (data->GetNumberOfSubsetData() != motion->GetNumberOfSubsets())
                wxLogError("%sSubset size in subset data doesn't match subset size motion control!", kValidatePrefix);
            // The walk follows the motion control's own order. The subset number and the index of
            // its object are tracked separately, with GetNextSubset moving both on and returning
            // -1 after the last one.
            int subset = 0;
            int index = 0;
            while (subset != -1)
            {
                const auto object = motion->GetMO(index);
                // A missing object counts as -1. The loop runs just while subset is not -1, so
                // this cannot match by chance and is logged as a difference.
                const int moSubset = object ? object->GetSubset() : -1;
                if (!data->GetSubsetData(subset, false) || moSubset != subset)
                    wxLogError("%sSubset values don't match! PSD=%d, mo=%d", kValidatePrefix, subset, moSubset);
                subset = motion->GetNextSubset(subset, &index);
            }
        }
    }
    wxLogDebug("%sEnd", kValidatePrefix);
}
