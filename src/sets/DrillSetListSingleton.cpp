/*
 * Owns the drill's sets and the current position, and carries each change of position to the
 * performers, timeline, labels and views. Set numbers start at 1 and _setList at 0: prv_SetAt
 * answers a number out of range with null, while GetDrillSetAt falls back to the current or last
 * set and fills an empty list. Stepping and subset moves end in SetCurrentSetAndCount, which calls
 * prv_MoveTo and then tells the displays. MoveForOutput calls prv_MoveTo alone and sets
 * _positionUntold, so that the next full move informs the windows.
 */
#include "sets/DrillSetListSingleton.h"

#include "core/Archives.h"
#include "core/DrillTime.h"
#include "core/SeamSlot.h"
#include "core/ToolState.h"
#include "core/ViewRefresh.h"
#include "app/GlobalSettings.h"
#include "app/UserPrompts.h"
#include "core/SingletonRegistry.h"
#include "forms/Form.h"
#include "performers/ObjectGroup.h"
#include "sets/ArchiveCollections.h"
#include "sets/DrillSet.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "sets/SetListEnsemble.h"
#include "sets/ProductionInfoSource.h"
#include "sets/Subset.h"
#include "timeline/TimelineModel.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>


DrillSetListSingleton* DrillSetListSingleton::s_instance = nullptr;

DrillSetListSingleton& GetDrillSetList()
{
    if (!DrillSetListSingleton::s_instance)
    {
        // s_instance is assigned only after the constructor returns. Nothing the constructor calls
        // may come back through GetDrillSetList, which would still find null and build a second
        // list.
        DrillSetListSingleton::s_instance = new DrillSetListSingleton;
        SingletonRegistry::Register("DrillSetListSingleton", &DrillSetListSingleton::DestroyInstance,
                                    &DrillSetListSingleton::DestroyInstance);
    }
    return *DrillSetListSingleton::s_instance;
}

void DrillSetListSingleton::DestroyInstance()
{
    // Deleting null does nothing, so a further call after Shutdown has no effect. The pointer is
    // reset so that the next GetDrillSetList starts afresh.
    delete s_instance;
    s_instance = nullptr;
}

void DrillSetListSingleton::Shutdown()
{
    // The pointer is tested directly because GetDrillSetList would create a list just to close it.
    if (!s_instance)
        return;
    s_instance->Clear();
    s_instance->_clickedNames.clear();
    // Forgetting the instance without deleting it would leak it.
    DestroyInstance();
}

DrillSetListSingleton::DrillSetListSingleton()
{
    // This only spares early reallocations; the list may grow past 32.
    _setList.reserve(32);
    _selection.GetGroup()->SetName("FORM_SELECTION");
    _selection.GetGroup()->SetShouldPop(false);
    _copyBuffer.GetGroup()->SetName("FORM COPY");
    _copyBuffer.GetGroup()->SetFullDelete(true);
    // Besides the member, this writes 1 into the current production segment when there is one.
    SetStartingSet(1);
}

// After Shutdown the list is already empty and these loops find nothing; they do their work when
// DestroyInstance is called on a filled list.
DrillSetListSingleton::~DrillSetListSingleton()
{
    // The whole drill goes, its performers with it: at exit the performer
    // list goes first, and forms that told their performers looked up, one
    // by one, names that were no longer there.
    for (DrillSet* set : _setList)
        for (int i = 0; i < set->GetNumberOfSubsets(); ++i)
            for (const FormPtr& form : set->GetSubset(i)->GetForms())
                form->SetNotifyPerformerOnDelete(false);
    for (DrillSet* set : _setList)
        delete set;
    _setList.clear();
}

void DrillSetListSingleton::Clear()
{
    SetStartingSet(1);
    // The selection is dropped while the sets and their forms still exist. Unlike the destructor,
    // this method leaves the forms' notify flag as it is.
    ClearFormSelection();
    for (DrillSet* set : _setList)
        delete set;
    _setList.clear();
}

// ---------------------------------------------------------------- sets and subsets

DrillSet* DrillSetListSingleton::prv_SetAt(int set) const
{
    // Callers rely on null for a number outside 1..N. That includes -1, so a method that accepts
    // -1 for the current set must resolve it before calling this.
    if (set < 1 || set > GetNumberOfSets())
        return nullptr;
    return _setList[set - 1];
}

// The result is never null, and callers use it without a test. In a drill of 5 sets standing at
// set 3, 0 gives set 3 and 9 gives set 5. With an empty list the number drops to 0 in the second
// step, and the branch below makes a set and puts it back to 1.
DrillSet* DrillSetListSingleton::GetDrillSetAt(int set)
{
    if (set <= 0)
        set = GetCurrentSet();
    if (set > GetNumberOfSets())
        set = GetNumberOfSets();
    if (_setList.empty())
    {
        wxLogError("DLS::GetDrillSetAt() Set list was EMPTY! This should never happen.");
        wxLogWarning("DLS::GetDrillSetAt %i", set);
        wxLogWarning("DLS::GetDrillSetAt Size %i", GetNumberOfSets());
        // An empty list makes AddNewSet append whatever its last argument says, so the new set is
        // number 1.
        AddNewSet(8, -1, true, false);
        set = 1;
    }
    return _setList[set - 1];
}

// An invalid position is answered with set 1, subset 0, but neither corrected nor given a set.
// GetDrillSetAt calls this method, so it must not call back for a missing set.
int DrillSetListSingleton::GetCurrentSet(int* subset)
{
    DrillSet* current = prv_SetAt(_currentSet);
    if (!current)
    {
        // A drill without sets (before the first is made) is at the start
        // of set 1; a current set beyond the list is a fault.
        if (GetNumberOfSets() > 0)
            wxLogError("DrillSetListSingleton::GetCurrentSet: out of range. currentSet=%i", _currentSet);
        if (subset)
            *subset = 0;
        return 1;
    }
    if (subset)
        *subset = current->GetCurrentSubsetIndex();
    return _currentSet;
}

int DrillSetListSingleton::GetCurrentCountInSubset()
{
    return GetDrillSetAt(_currentSet)->ConvertCountToSubset(_currentCount);
}

DrillTime DrillSetListSingleton::GetCurrentDrillTime()
{
    int subset = 0;
    const int set = GetCurrentSet(&subset);
    return DrillTime(set, _currentCount, subset);
}

int DrillSetListSingleton::GetTotalSubsets() const
{
    int total = 0;
    for (const DrillSet* set : _setList)
        total += set->GetNumberOfSubsets();
    return total;
}

Subset* DrillSetListSingleton::GetSubset(int set, int subset)
{
    return GetDrillSetAt(set)->GetSubset(subset);
}

Subset* DrillSetListSingleton::GetSubset(const DrillTime& time)
{
    return GetSubset(time.set, time.subset);
}

bool DrillSetListSingleton::IsValidSubset(int set, int subset) const
{
    const DrillSet* drillSet = prv_SetAt(set);
    return drillSet && drillSet->IsValidSubset(subset);
}

// The numbers are compared as given: -1 is not resolved here and differs from the current set's
// real number.
bool DrillSetListSingleton::IsSameSubset(int set1, int subset1, int set2, int subset2) const
{
    return set1 == set2 && subset1 == subset2;
}

// The two defaults are resolved separately, so set 4 with count -1 tests the current count against
// the subsets of set 4.
bool DrillSetListSingleton::IsSubsetStart(int set, int count)
{
    if (set == -1)
        set = _currentSet;
    if (count == -1)
        count = _currentCount;
    const DrillSet* drillSet = prv_SetAt(set);
    return drillSet && drillSet->IsSubsetStart(count);
}

int DrillSetListSingleton::InsertSubsetAtCount(int set, int count)
{
    return GetDrillSetAt(set)->InsertSubsetAtCount(count);
}

// A set of -1 overrides the subset as well: (-1, 2) becomes the current set with its current
// subset, not subset 2. With a given set only a subset of -1 is replaced, and it stays -1 when
// that set does not exist.
void DrillSetListSingleton::prv_ResolveCurrent(int& set, int& subset)
{
    if (set == -1)
        set = GetCurrentSet(&subset);
    else if (subset == -1)
    {
        const DrillSet* drillSet = prv_SetAt(set);
        if (drillSet)
            subset = drillSet->GetCurrentSubsetIndex();
    }
}

// ---------------------------------------------------------------- counts

int DrillSetListSingleton::GetCountsForSet(int set)
{
    if (set == -1)
        set = _currentSet;
    const DrillSet* drillSet = prv_SetAt(set);
    // The -1 for a missing set makes a test such as count < GetCountsForSet(set) fail for every
    // count from 0 up.
    return drillSet ? drillSet->GetTotalCounts() : -1;
}

int DrillSetListSingleton::GetCountsForSubset(int set, int subset)
{
    prv_ResolveCurrent(set, subset);
    const DrillSet* drillSet = GetDrillSetAt(set);
    if (!drillSet)
    {
        wxLogError("DLS::GetCountsForSubset drillset %i doesn't exist!", set);
        return 1;
    }
    return drillSet->GetCountsForSubset(subset);
}

int DrillSetListSingleton::GetCountInSet(int set, int subset, int countInSubset)
{
    // This check also guarantees that prv_SetAt below finds a set.
    if (!IsValidSubset(set, subset))
        return 1;
    return prv_SetAt(set)->GetCountInSet(subset, countInSubset);
}

int DrillSetListSingleton::ConvertCountToSubset(int set, int countInSet, int* subset)
{
    return GetDrillSetAt(set)->ConvertCountToSubset(countInSet, subset);
}

// With sets of 16, 8 and 12 counts, (1, 0) to (3, 0) gives 16 + 8 + 0 = 24: the rest of the first
// set, the whole sets between, and the second set up to subset2. Going backwards gives 0.
int DrillSetListSingleton::GetCountsBetween(int set1, int subset1, int set2, int subset2) const
{
    const DrillSet* first = prv_SetAt(set1);
    const DrillSet* second = prv_SetAt(set2);
    // A subset number equal to the number of subsets is accepted and stands for the end of the
    // set.
    if (!first || !second || set2 < set1 || subset1 < 0 || subset2 < 0 ||
        subset1 > first->GetNumberOfSubsets() || subset2 > second->GetNumberOfSubsets())
        return 0;
    if (set1 == set2)
        return subset2 > subset1 ? first->GetCountsBetweenSubsets(subset1, subset2) : 0;
    int counts = first->GetCountsBetweenSubsets(subset1, first->GetNumberOfSubsets());
    for (int set = set1 + 1; set < set2; ++set)
        counts += _setList[set - 1]->GetTotalCounts();
    return counts + second->GetCountsBetweenSubsets(0, subset2);
}

int DrillSetListSingleton::GetCountsBeforeSet(int set) const
{
    // The last set's own counts are never included. With sets of 16, 8 and 12 counts, sets 3, 0
    // and 9 all give 24; an empty list gives 0.
    if (set < 1 || set > GetNumberOfSets())
        set = GetNumberOfSets();
    int counts = 0;
    for (int s = 1; s < set; ++s)
        counts += _setList[s - 1]->GetTotalCounts();
    return counts;
}

// ---------------------------------------------------------------- tempo

float DrillSetListSingleton::GetTempo(int set)
{
    if (set == -1)
        set = _currentSet;
    const DrillSet* drillSet = prv_SetAt(set);
    return drillSet ? drillSet->GetTempo() : 0.0f;
}

void DrillSetListSingleton::SetTempo(float bpm, int set)
{
    bpm = std::clamp(bpm, DrillSet::kMinTempo, DrillSet::kMaxTempo);
    if (set == -1)
        set = _currentSet;
    if (DrillSet* drillSet = prv_SetAt(set))
        drillSet->SetTempo(bpm);
    RefreshTimeline();
}

// ---------------------------------------------------------------- current position

void DrillSetListSingleton::SetCurrentSetAndCount(int set, int count)
{
    // Only 0 is reported and replaced here; other numbers outside the list are clamped in
    // prv_MoveTo.
    if (set == 0)
    {
        wxLogError("DrillSetListSingleton::SetCurrentSetAndCount: _currentSet should never be 0.");
        set = 1;
    }
    // While a tool holds the mouse, the requested move is replaced by the present position, but
    // the steps below still run.
    if (SeamSlot<ToolState>::Get().IsMouseExclusive())
    {
        SeamSlot<UserPrompts>::Get().Beep();
        set = _currentSet;
        count = _currentCount;
    }
    const bool playing = SeamSlot<SetListEnsemble>::Get().IsPlaying();
    // Moves made for an output were shown to no window: the windows are
    // told as for a move, whatever position the output stopped at.
    const bool moved = prv_MoveTo(set, count, playing) || _positionUntold;
    // The flag is cleared only after the line above has read it. prv_MoveTo stands left of the ||
    // there, so the move is made whatever the flag says.
    _positionUntold = false;
    // The order matters: the position is already stored when the timeline refreshes, and the
    // labels then read the playhead time from the timeline.
    RefreshTimeline();
    prv_UpdateLabels();
    if (!playing && moved)
        SeamSlot<SetListEnsemble>::Get().UpdateSelectionWidgets(true, true);
    SeamSlot<ViewRefresh>::Get().PositionChanged(_currentSet, playing);
}

void DrillSetListSingleton::MoveForOutput(int set, int subset)
{
    if (!IsValidSubset(set, subset))
        return;
    prv_MoveTo(set, GetCountInSet(set, subset, 0), SeamSlot<SetListEnsemble>::Get().IsPlaying());
    // Set even if the position did not change, so the next SetCurrentSetAndCount updates the
    // selection widgets once playback is not running.
    _positionUntold = true;
}

bool DrillSetListSingleton::prv_MoveTo(int set, int count, bool playing)
{
    // The old set and subset are noted before anything changes, for the comparison further down.
    // Without a set the subset is -1, so the first move of an empty drill counts as moved.
    const int previousSet = _currentSet;
    const DrillSet* previous = prv_SetAt(_currentSet);
    const int previousSubset = previous ? previous->GetCurrentSubsetIndex() : -1;
    ClearFormSelection();
    UnhoverForm();

    // GetDrillSetAt adds a set to an empty list. That keeps last at 1 or more, as the clamp needs
    // a lower bound no greater than the upper one.
    if (_setList.empty())
        GetDrillSetAt(1);
    const int last = GetNumberOfSets();
    set = std::clamp(set, 1, last);
    _currentSet = set;

    int subset = 0;
    // The last set has only its count 0: in a drill of 5 sets, set 5 with count 3 ends at count 0.
    // A count below 0 or past the set's end goes the same way, with subset 0.
    const bool valid = set < last && count >= 0 && count < GetCountsForSet(set);
    if (valid)
    {
        _setList[set - 1]->ConvertCountToSubset(count, &subset);
        _currentCount = count;
        // In a set of 16 counts, count 14 is followed by count 15 of the same set, and count 15 by
        // count 0 of the next. The next set exists because set < last was tested above.
        const bool lastCount = count == GetCountsForSet(set) - 1;
        _nextSet = lastCount ? set + 1 : set;
        _nextCount = lastCount ? 0 : count + 1;
    }
    else
    {
        _currentCount = 0;
        // The next moment is set to the current one.
        _nextSet = set;
        _nextCount = 0;
    }
    // A step to another count within the same subset does not count as a move, so it leaves the
    // forms' selection state and the selection widgets alone.
    const bool moved = set != previousSet || subset != previousSubset;
    if (!playing && moved)
        _setList[set - 1]->DeSelectAllForms(wxString());
    _setList[set - 1]->SetCurrentSubset(subset);

    // The ensemble is given the set and count first, because the performers are then placed at its
    // current count. During playback that placing is skipped.
    SeamSlot<SetListEnsemble>::Get().SetCurrentSetAndCount(_currentSet, _currentCount, playing);
    if (!playing)
        SeamSlot<SetListEnsemble>::Get().SetAllPositionsToCurrentCount();
    return moved;
}

void DrillSetListSingleton::prv_UpdateLabels()
{
    int subset = 0;
    const int set = GetCurrentSet(&subset);
    SetSetText(_("Set: ") + GetSetLabel(set, subset) + _("         Count: ") +
               wxString::Format("%i/%i", _currentCount, GetCountsForSet(set)));
    // The time shown is the playhead's, so without a timeline the label gets zeros, for the tempo
    // too.
    if (_timelineModel)
        SetTempoText(wxTimeSpan::Milliseconds(_timelineModel->GetPlayheadTime()).Format("%M:%S:%l") + "   " +
                     _("Tempo:") + " " + wxString::Format("%3.1f", GetTempo(set)));
    else
        SetTempoText(wxString("00:00:00") + "   " + _("Tempo:") + " 0");
}

void DrillSetListSingleton::SetCurrentSetSubsetAndCount(int set, int subset, int countInSubset)
{
    if (!IsValidSubset(set, subset))
        return;
    SetCurrentSetAndCount(set, GetCountInSet(set, subset, countInSubset));
}

void DrillSetListSingleton::SetCurrentCountInSubset(int countInSubset)
{
    int subset = 0;
    const int set = GetCurrentSet(&subset);
    SetCurrentSetAndCount(set, GetDrillSetAt(set)->GetCountInSet(subset, countInSubset));
}

void DrillSetListSingleton::GoToNextCount()
{
    // At count 15 of 16 the test 16 < 16 fails and the next set starts at 0. In the last set both
    // branches end at its count 0, through the limits in prv_MoveTo.
    if (_currentCount + 1 < GetCountsForSet(_currentSet))
        SetCurrentSetAndCount(_currentSet, _currentCount + 1);
    else
        SetCurrentSetAndCount(_currentSet + 1, 0);
    if (_timelineModel)
        _timelineModel->ScrollToPlayhead();
}

void DrillSetListSingleton::GoToPreviousCount()
{
    // From count 0 the step goes to the last count of the set before, 15 in a set of 16. At set 1,
    // count 0 no move is made and the timeline only scrolls.
    if (_currentCount > 0)
        SetCurrentSetAndCount(_currentSet, _currentCount - 1);
    else if (_currentSet > 1)
        SetCurrentSetAndCount(_currentSet - 1, GetCountsForSet(_currentSet - 1) - 1);
    if (_timelineModel)
        _timelineModel->ScrollToPlayhead();
}

void DrillSetListSingleton::RefreshTimeline()
{
    if (!_timelineModel)
        return;
    // During playback the timeline follows the position held here, and the recalculation below is
    // left for when playback has stopped.
    if (SeamSlot<SetListEnsemble>::Get().IsPlaying())
    {
        _timelineModel->SetPlayhead(_currentSet, _currentCount);
        if (GlobalSettings::GetInstance()->GetAutoScroll())
            _timelineModel->ScrollToPlayhead();
        return;
    }
    _timelineModel->CalculateSetAndCount();
    _timelineModel->UpdatePlaybackRange();
}

// ---------------------------------------------------------------- labels

wxString DrillSetListSingleton::GetSubsetLabel(int set, int subset, bool withPrefix)
{
    // Returning before the set is looked up keeps the label of subset 0 from adding a set to an
    // empty list.
    if (subset == 0)
        return wxString();
    wxString label = withPrefix ? _(" Subset ") : wxString();
    const DrillSet* drillSet = GetDrillSetAt(set);
    if (drillSet->GetSubset(subset)->IsHalt())
        return label + _("Halt");
    // Character 64 stands just before "A", so the letter index counts from 1: 1 gives "A", 2 gives
    // "B".
    return label + wxString(wxUniChar(64 + drillSet->GetSubsetLetterIndex(subset)));
}

wxString DrillSetListSingleton::GetSetLabel(int set, int subset)
{
    // With starting set 10, set 3 shows as 3 + 10 - 1 = 12, and a subset with letter index 1 makes
    // it "12A".
    return wxString::Format("%i", GetDisplaySetNumber(set)) + GetSubsetLabel(set, subset, false);
}

// The number is kept here even when there is no segment to take it. The warning is for a
// production without a current segment; having no production information at all is silent.
void DrillSetListSingleton::SetStartingSet(int n)
{
    startingSet = n;
    if (ProductionSegment* segment = GetProductionSegment())
        segment->SetStartingSet(n);
    else if (SeamSlot<ProductionInfoSource>::Get().GetProductionInfo())
        wxLogWarning("DrillSetListSingleton::SetStartingSet the production has no current segment");
}

ProductionSegment* DrillSetListSingleton::GetProductionSegment() const
{
    ProductionInfo* info = SeamSlot<ProductionInfoSource>::Get().GetProductionInfo();
    return info ? info->GetSegment(-1) : nullptr;
}

void DrillSetListSingleton::prv_SetLabel(wxWindow* label, const wxString& text)
{
    if (!label)
        return;
    // ChangeValue, unlike SetValue, sends no text event, so the field's handlers do not take the
    // new text for something the user typed.
    if (wxTextCtrl* field = dynamic_cast<wxTextCtrl*>(label))
        field->ChangeValue(text);
    else
        label->SetLabel(text);
}

void DrillSetListSingleton::SetPositionTextCtrls(wxWindow* horizontal, wxWindow* vertical)
{
    _horizontalLabel = horizontal;
    _verticalLabel = vertical;
}

void DrillSetListSingleton::SetSetText(wxString text)
{
    prv_SetLabel(_setLabel, text);
}

void DrillSetListSingleton::SetTempoText(wxString text)
{
    prv_SetLabel(_tempoLabel, text);
}

void DrillSetListSingleton::SetRotateAndExpandText(wxString text)
{
    prv_SetLabel(_rotateExpandLabel, text);
}

wxString DrillSetListSingleton::RestingRotateAndExpandText()
{
    return _("Angle: 0");
}

void DrillSetListSingleton::SetSelectedText(wxString text)
{
    prv_SetLabel(_selectedLabel, text);
    // A new selection text also brings the timeline up to date, even when no label is linked.
    RefreshTimeline();
}

void DrillSetListSingleton::SetLargestStepText(wxString text)
{
    // Every still frame gives the text: the label is set, and its part of
    // the window painted again, only when it changes.
    const wxString label = _("Largest Step: ") + text;
    // With no label linked the text is not remembered. Linking one clears the remembered text, so
    // a new label gets its first text even if the old label showed the same.
    if (!_largestStepLabel || label == _largestStepText)
        return;
    _largestStepText = label;
    prv_SetLabel(_largestStepLabel, label);
}

void DrillSetListSingleton::SetPositionText(wxString horizontal, wxString vertical)
{
    prv_SetLabel(_horizontalLabel, horizontal);
    prv_SetLabel(_verticalLabel, vertical);
    // The parent is repainted without erasing its background first. Only the vertical label's
    // parent is asked, so a horizontal label in another window would not be covered.
    if (_verticalLabel && _verticalLabel->GetParent())
        _verticalLabel->GetParent()->Refresh(false);
}
