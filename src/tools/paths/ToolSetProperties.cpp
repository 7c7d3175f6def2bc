/*
 * Turns the current set and subset into the values the panel shows, and applies the panel's edits
 * to them. Every operation on the current position looks it up afresh through Current, so nothing
 * here goes stale when the user moves. Edits of a subset's own properties pass through
 * prv_RecordSubset, which stores the undo step and returns the subset to change, while counts,
 * tempo and set conversions add their own undo records. In each case the record is made before the
 * document is touched, and that order must be kept.
 */
#include "tools/paths/ToolSetProperties.h"

#include "performers/Group.h"
#include "performers/Groups.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/PerformerFocus.h"
#include "sets/ProductionSegment.h"
#include "sets/Subset.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/ToolFactory.h"
#include "tools/paths/PathToolSupport.h"
#include "tools/paths/ToolSPPanel.h"
#include "undo/EditStep.h"
#include "undo/UAConvertSetToSubset.h"
#include "undo/UAMoveSetFlag.h"
#include "undo/UASetCounts.h"
#include "undo/UASubsetChange.h"
#include "undo/UndoSingleton.h"

#include <wx/translation.h>

#include <algorithm>
#include <memory>
#include <string>

namespace
{
// Constructed during static initialisation, which is how the factory gets registered under kToolId
// without an explicit call.
ToolRegistration setPropertiesRegistration(ToolSetProperties::kToolId,
                                           [](const ToolCreation&) { return std::make_unique<ToolSetProperties>(); });

// The current set and subset, and the subset itself.
struct Here
{
    // Sets are numbered from 1, and subset 0 stands for the set itself rather than one of its
    // later subsets.
    int set = 1;
    int subset = 0;
    Subset* data = nullptr;
};

// The subset pointer may be null and callers test it. Fetch it again after a conversion instead of
// keeping it.
Here Current()
{
    Here here;
    here.set = GetDrillSetList().GetCurrentSet(&here.subset);
    here.data = GetDrillSetList().GetSubset(here.set, here.subset);
    return here;
}

// Walks the list backwards and leaves out groups named "COPY": the list A, COPY, B adds B, then A.
void AppendNames(wxArrayString& names, const std::vector<Group*>& groups)
{
    for (auto group = groups.rbegin(); group != groups.rend(); ++group)
        if ((*group)->GetName() != "COPY")
            names.Add(wxString::FromUTF8((*group)->GetName()));
}
} // namespace

ToolSetProperties::ToolSetProperties() : Tool(false) {}

ToolPanel* ToolSetProperties::CreateToolPanel(wxWindow* parent)
{
    // The pointer is stored before the first refresh, and the panel's parent window destroys it as
    // its child.
    _panel = new ToolSPPanel(parent, this);
    _panel->UpdateToolDisplay();
    return _panel;
}

ProductionSegment* ToolSetProperties::prv_Segment()
{
    return GetDrillSetList().GetProductionSegment();
}

wxArrayString ToolSetProperties::FocusChoices()
{
    wxArrayString names;
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    // The current subset's groups are copied in just for this list, so their names must be read
    // before RemoveTransientGroups below.
    performers->CopyGroupsFromCurrentSubset();
    AppendNames(names, performers->GetPerformerGroups().GetGroupList());
    performers->RemoveTransientGroups();
    // This result is owned here and freed on return; a null one simply adds no names.
    const std::unique_ptr<Groups> instruments(performers->GetInstrumentGroups());
    if (instruments)
        AppendNames(names, instruments->GetGroupList());
    names.Add("None");
    return names;
}

// Starts from the defaults of SetPropertiesDisplay and overwrites what applies, so a field skipped
// by a branch below keeps its default.
SetPropertiesDisplay ToolSetProperties::Refresh() const
{
    DrillSetListSingleton& sets = GetDrillSetList();
    const Here here = Current();
    const int last = sets.GetNumberOfSets();
    SetPropertiesDisplay display;
    display.setLabel = sets.GetSetLabel(here.set, here.subset);
    if (here.set != last)
    {
        // Only the very first position, set 1 with subset 0, has nothing before it.
        display.previous = !(here.set == 1 && here.subset == 0);
        display.countsEnabled = true;
        display.counts = sets.GetCountsForSet(here.set);
        const TimelineModel* timeline = sets.GetTimelineModel();
        // Tempo can be edited only at subset 0 and while the timeline, if there is one, does not
        // take its tempo from music.
        display.tempoEnabled = !(timeline && timeline->IsUsingMusicTempo()) && here.subset == 0;
        // The cast drops the fraction, so 120.7 shows as 120.
        display.tempo = static_cast<int>(sets.GetTempo(here.set));
    }
    else
        display.next = false;
    // 'C' gives 2. The clamp keeps a letter outside A to Z on a valid index of the 26 entries.
    if (const ProductionSegment* segment = prv_Segment())
        display.startingLetter = std::clamp(segment->GetStartingRehearsalMarkLetter() - 'A', 0, 25);
    // Without a subset the caption, texts and focus choices stay empty.
    if (!here.data)
        return display;
    display.rehearsalMark = here.data->HasRehearsalMark();
    display.overrideEnabled = display.rehearsalMark;
    display.rehearsalCaption = _("Rehearsal Mark: ") +
                               (display.rehearsalMark ? sets.GetRehearsalMarkLabel(here.set, here.subset) : _("None"));
    if (display.rehearsalMark && here.data->HasRehearsalMarkOverride())
        display.overrideText = here.data->GetRehearsalMarkOverride();
    display.measures = here.data->GetMusicalMeasures();
    display.haltEnabled = here.subset != 0;
    display.halt = here.data->IsHalt();
    display.isSubset = here.subset > 0;
    // Mirrors the guards of MakeSet and MakeSubset: with 10 sets, any later subset qualifies, but
    // at subset 0 only sets 2 to 9 do.
    display.setTypeEnabled = here.subset > 0 || (here.set != 1 && here.set != last);
    display.notes = here.data->GetNotes();
    display.focusChoices = FocusChoices();
    display.focus1 = here.data->GetPerformerFocus().GetFocus1();
    display.focus2 = here.data->GetPerformerFocus().GetFocus2();
    return display;
}

void ToolSetProperties::GoToPreviousSubset()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    Here here = Current();
    // The new position is written back into here, then made current at count 0.
    sets.GetPreviousSubset(here.set, here.subset, &here.set, &here.subset);
    sets.SetCurrentSetSubsetAndCount(here.set, here.subset, 0);
    FinishEdit(Shown::Drawing);
}

void ToolSetProperties::GoToNextSubset()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    Here here = Current();
    sets.GetNextSubset(here.set, here.subset, &here.set, &here.subset);
    sets.SetCurrentSetSubsetAndCount(here.set, here.subset, 0);
    FinishEdit(Shown::Drawing);
}

void ToolSetProperties::SetStartingLetter(char letter)
{
    if (ProductionSegment* segment = prv_Segment())
    {
        // The comparison has to precede the store, so that choosing the same letter again does not
        // mark the drill changed.
        if (segment->GetStartingRehearsalMarkLetter() != letter)
            GetUndoSingleton()->MarkChanged();
        segment->SetStartingRehearsalMarkLetter(letter);
    }
    FinishEdit(Shown::Drawing);
}

void ToolSetProperties::SetRehearsalMark(bool on)
{
    if (Subset* subset = prv_RecordSubset("rehearsal mark", false))
        subset->SetRehearsalMark(on);
    pathtools::UpdatePlaybackRange();
}

void ToolSetProperties::SetOverride(const wxString& text)
{
    if (Subset* subset = prv_RecordSubset("rehearsal override", true))
    {
        // An emptied field removes the override instead of storing an empty one.
        if (text.empty())
            subset->ClearRehearsalMarkOverride();
        else
            subset->SetRehearsalMarkOverride(text);
    }
    FinishEdit(Shown::Drawing);
}

void ToolSetProperties::SetMeasures(const wxString& text)
{
    if (Subset* subset = prv_RecordSubset("measures", true))
        subset->SetMusicalMeasures(text);
    FinishEdit(Shown::Drawing);
}

void ToolSetProperties::SetHalt(bool halt)
{
    const Here here = Current();
    // Subset 0 cannot be halted. With data already checked, prv_RecordSubset finds the same subset
    // and its result can be used directly.
    if (here.data && here.subset != 0)
        prv_RecordSubset("halt", false)->SetIsHalt(halt);
    pathtools::UpdatePlaybackRange();
}

void ToolSetProperties::SetCounts(int counts)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    const Here here = Current();
    // Leaves no undo step for the last set, a count below 1 or an unchanged count.
    if (here.set == sets.GetNumberOfSets() || counts < 1 || counts == sets.GetCountsForSet(here.set))
        return;
    GetUndoSingleton()->AddUndo(std::make_unique<UASetCounts>(here.set));
    sets.SetCountsForSet(here.set, counts);
}

void ToolSetProperties::SetTempo(int bpm)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    const Here here = Current();
    // The undo record needs the timeline, so it is made only when one exists.
    if (TimelineModel* timeline = sets.GetTimelineModel())
        GetUndoSingleton()->AddUndo(std::make_unique<UAMoveSetFlag>(timeline, here.set));
    sets.SetTempo(static_cast<float>(bpm), here.set);
}

void ToolSetProperties::MakeSet()
{
    const Here here = Current();
    if (here.subset == 0 || !here.data)
        return;
    // From 2.1 the record names set 3, subset 0, the place the new set takes. The halt flag is
    // read before the conversion.
    GetUndoSingleton()->AddUndo(std::make_unique<UAConvertSetToSubset>(here.set + 1, 0, false, here.data->IsHalt(), nullptr));
    GetDrillSetList().ConvertSubsetToSet(here.set, here.subset);
}

void ToolSetProperties::MakeSubset()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    const Here here = Current();
    if (here.subset > 0 || here.set == 1 || here.set == sets.GetNumberOfSets())
        return;
    // Counted before the conversion adds to it. For set 5, the record gets set 4 and the number of
    // subsets set 4 had until now.
    const int subsetsBefore = sets.GetDrillSetAt(here.set - 1)->GetNumberOfSubsets();
    GetUndoSingleton()->AddUndo(std::make_unique<UAConvertSetToSubset>(here.set - 1, subsetsBefore, true, false, nullptr));
    sets.ConvertSetToSubset(here.set, false);
}

void ToolSetProperties::SetFocus(int which, const wxString& name)
{
    // Any value other than 1 selects the secondary focus.
    const int selector = which == 1 ? PerformerFocus::kPrimarySelector : PerformerFocus::kSecondarySelector;
    if (Subset* subset = prv_RecordSubset("focus", false))
        subset->GetPerformerFocus().SetFocusPerformer(selector, name);
    GetDrillSetList().RefreshTimeline();
    FinishEdit(Shown::Drawing);
}

void ToolSetProperties::SetNotes(const wxString& text)
{
    if (Subset* subset = prv_RecordSubset("notes", true))
        subset->SetNotes(text);
}

// Must be called before the setter, because the undo step is built from the subset as it stands.
Subset* ToolSetProperties::prv_RecordSubset(const char* property, bool typed)
{
    const Here here = Current();
    if (!here.data)
        return nullptr;
    // Typing notes in 3.1 gives the key "notes 3.1". Moving to another subset or field changes the
    // key and so starts a new step.
    const std::string key = std::string(property) + " " + std::to_string(here.set) + "." + std::to_string(here.subset);
    // Untyped changes such as a checkbox click begin a new step every time.
    if (!typed || !_burst.Continues(key))
        _burst.Begin(std::make_unique<UASubsetChange>(*here.data, here.set, here.subset), key);
    return here.data;
}
