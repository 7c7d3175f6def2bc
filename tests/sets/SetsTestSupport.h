/*
 * Stands in for the set list's neighbours in tests and builds drills to work on. Doubles fills the
 * slots for ensemble, prompts and refresh when it is created and empties them when it goes, so it
 * has to live as long as the edits a test wants recorded; a timeline comes only on request,
 * through WithTimeline. A test then calls MakeDrill, works on the global set list and reads the
 * recorded calls or compares Shape with an expected layout.
 */
#pragma once
// Doubles of the set list's neighbours, shared by the set tests: a timeline,
// an ensemble and prompts that record what they are asked, and a tool that
// holds the mouse.

#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "sets/DrillSet.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionInfoSource.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/SetListEnsemble.h"
#include "sets/Subset.h"
#include "support/RecordingRefresh.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/Tool.h"

#include <memory>
#include <string>
#include <vector>

namespace setstest
{
class RecordingTimeline : public TimelineModel
{
public:
    std::vector<std::string> calls;

    // Passed on to the model as well as recorded, whereas the three overrides below only record
    // and leave out the model's own work.
    void SetPlayhead(int set, int count) override
    {
        calls.push_back("SetPlayhead " + std::to_string(set) + " " + std::to_string(count));
        TimelineModel::SetPlayhead(set, count);
    }
    void ScrollToPlayhead() override { calls.push_back("ScrollToPlayhead"); }
    void CalculateSetAndCount() override { calls.push_back("CalculateSetAndCount"); }
    void UpdatePlaybackRange() override { calls.push_back("UpdatePlaybackRange"); }
    // Compares the whole text with its arguments, so asking for "SetPlayhead 2 5" leaves out a
    // call with any other set or count.
    int Count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }
};

// Writes calls down and moves no performer. They are kept in order as name and numbers, such as
// "SetCountsForSet 2 4"; bool arguments are left out, so a test can't check those.
class RecordingEnsemble : public SetListEnsemble
{
public:
    bool playing = false;
    std::vector<std::string> calls;

    bool IsPlaying() const override { return playing; }
    void SetCurrentSetAndCount(int set, int count, bool) override
    {
        calls.push_back("SetCurrentSetAndCount " + std::to_string(set) + " " + std::to_string(count));
    }
    void SetAllPositionsToCurrentCount() override { calls.push_back("SetAllPositionsToCurrentCount"); }
    void UpdateSelectionWidgets(bool, bool) override { calls.push_back("UpdateSelectionWidgets"); }
    void AddNewSet() override { calls.push_back("AddNewSet"); }
    void ConvertSubsetToSet(int set, int subset, int count) override
    {
        calls.push_back("ConvertSubsetToSet " + std::to_string(set) + " " + std::to_string(subset) + " " +
                        std::to_string(count));
    }
    void ConvertSetToSubset(int set, int offset) override
    {
        calls.push_back("ConvertSetToSubset " + std::to_string(set) + " " + std::to_string(offset));
    }
    void SetCountsForSet(int set, int counts) override
    {
        calls.push_back("SetCountsForSet " + std::to_string(set) + " " + std::to_string(counts));
    }
    // A fixed rule whose result a test can work out: set 2, subset 0 adds up to 2 and holds still,
    // set 2, subset 1 adds up to 3 and moves. Queries such as this one are not recorded.
    bool IsSubsetStationary(int set, int subset) const override { return (set + subset) % 2 == 0; }
};

// Answers at once where a user would have to, so no test waits for a dialog. The paths returned
// are those a test has put in the fields beforehand.
class RecordingPrompts : public UserPrompts
{
public:
    int beeps = 0;
    wxString pathToSave;
    wxString pathToOpen;
    std::vector<wxString> errors;

    void Beep() override { ++beeps; }
    wxString ChooseFileToSave(const wxString&, const wxString&, const wxString&) override { return pathToSave; }
    wxString ChooseFileToOpen(const wxString&, const wxString&, const wxString&) override { return pathToOpen; }
    // The set list asks only to report errors.
    int Ask(const wxString& message, const wxString&, long) override
    {
        errors.push_back(message);
        return wxOK;
    }
    void Tell(const wxString&, const wxString&) override {}
    int ChooseOne(const wxString&, const wxString&, const wxArrayString&) override { return -1; }
};

using testsupport::RecordingRefresh;

// An open production whose information the test holds.
class OpenProduction : public ProductionInfoSource
{
public:
    // The pointer leads into this object, so it must not be used once the double is gone.
    ProductionInfo* GetProductionInfo() override { return &info; }
    ProductionInfo info;
};

class MouseHoldingTool : public Tool
{
public:
    bool IsMouseExclusive() const override { return true; }
};

// Installs the recording doubles on the set list and returns them.
struct Doubles
{
    // The first four pointers are borrowed: the slots own the ensemble, prompts and refresh
    // doubles, and ownedTimeline owns the timeline. timeline stays null until WithTimeline is
    // called.
    RecordingTimeline* timeline = nullptr;
    RecordingEnsemble* ensemble = nullptr;
    RecordingPrompts* prompts = nullptr;
    RecordingRefresh* refresh = nullptr;
    std::unique_ptr<RecordingTimeline> ownedTimeline;

    Doubles()
    {
        auto ensembleDouble = std::make_unique<RecordingEnsemble>();
        // Taken before the move below, which gives the ownership away.
        ensemble = ensembleDouble.get();
        SeamSlot<SetListEnsemble>::Set(std::move(ensembleDouble));
        auto promptsDouble = std::make_unique<RecordingPrompts>();
        prompts = promptsDouble.get();
        SeamSlot<UserPrompts>::Set(std::move(promptsDouble));
        auto refreshDouble = std::make_unique<RecordingRefresh>();
        refresh = refreshDouble.get();
        SeamSlot<ViewRefresh>::Set(std::move(refreshDouble));
    }
    ~Doubles()
    {
        SeamSlot<SetListEnsemble>::Set(nullptr);
        SeamSlot<UserPrompts>::Set(nullptr);
        SeamSlot<ViewRefresh>::Set(nullptr);
        // The list keeps a plain pointer. This body runs before ownedTimeline is destroyed, so the
        // list lets go of the timeline first.
        GetDrillSetList().SetTimelineModel(nullptr);
    }
    RecordingTimeline& WithTimeline()
    {
        ownedTimeline = std::make_unique<RecordingTimeline>();
        timeline = ownedTimeline.get();
        GetDrillSetList().SetTimelineModel(timeline);
        return *timeline;
    }
};

// Appends sets whose subsets have the given counts; the last set of the
// drill is a single moment and gets one subset of 8 counts.
inline DrillSetListSingleton& MakeDrill(const std::vector<std::vector<int>>& sets)
{
    DrillSetListSingleton& setList = GetDrillSetList();
    for (const std::vector<int>& subsets : sets)
    {
        int total = 0;
        for (int c : subsets)
            total += c;
        // {8, 4, 4} is appended as a single stretch of 16 counts and then cut at 8 and at 12. What
        // remains after the last cut is the last subset, so the loop below stops one short.
        setList.AddNewSet(total, -1, false, true);
        int start = 0;
        // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an
        // empty list.
        for (std::size_t i = 0; i + 1 < subsets.size(); ++i)
        {
            start += subsets[i];
            setList.InsertSubsetAtCount(setList.GetNumberOfSets(), start);
        }
    }
    setList.SetCurrentSetAndCount(1, 0);
    return setList;
}

inline std::vector<int> SubsetCounts(int set)
{
    std::vector<int> counts;
    DrillSet* drillSet = GetDrillSetList().GetDrillSetAt(set);
    for (int i = 0; i < drillSet->GetNumberOfSubsets(); ++i)
        counts.push_back(drillSet->GetCountsForSubset(i));
    return counts;
}

// The subsets' counts of every set.
inline std::vector<std::vector<int>> Shape()
{
    std::vector<std::vector<int>> shape;
    for (int set = 1; set <= GetDrillSetList().GetNumberOfSets(); ++set)
        shape.push_back(SubsetCounts(set));
    return shape;
}
} // namespace setstest
