#pragma once
// The cascade step-off and halt: the selected performers leave their dots,
// and arrive on their next dots, group after group instead of all at once.
// The tool keeps the settings (they die with it), reconciles them with one
// another, orders the performers and writes start and end holds into their
// paths. Its panel (ToolCascadePanel) shows and edits the settings.
//
// Counts are counts within the subset, from 1: a group leaving on count k
// holds k - 1 counts at the start; a group arriving on count a holds
// counts + 1 - a counts at the end.

#include "tools/framework/Tool.h"

#include <boost/shared_ptr.hpp>

#include <wx/string.h>

#include <functional>
#include <vector>

class Performer;
class PerformerGroup;

// Longest path first; equal lengths: larger y first, then larger x. A value
// that is not a number sorts after every number, so this is a strict weak
// ordering and any sort may use it.
bool CompareCascadeDistance(const boost::shared_ptr<Performer>& a, const boost::shared_ptr<Performer>& b, int set,
                            int subset);

// What the panel shows after a refresh.
struct CascadeDisplay
{
    wxString starting;
    wxString ending;
    wxString total;
    wxString selected;
    bool previous = true;
    bool next = true;
    bool create = true;
    bool clear = true;
    // The two check boxes, and the sections they switch.
    bool checkBoxes = true;
    bool departureSection = true;
    bool arrivalSection = false;
    // The largest first counts the spins take.
    int maxFirstLeave = 100;
    int maxFirstArrive = 100;
};

class ToolCascade : public Tool
{
public:
    // Departure orders.
    static constexpr int kStepoffSelection = 1110;
    static constexpr int kStepoffReverse = 1111;
    static constexpr int kStepoffDistance = 1112;
    static constexpr int kStepoffRandom = 1113;
    // Arrival orders.
    static constexpr int kArrivalMatch = 1114;
    static constexpr int kArrivalReverseStepoff = 1115;
    static constexpr int kArrivalSelection = 1116;
    static constexpr int kArrivalReverse = 1117;
    static constexpr int kArrivalDistance = 1118;
    static constexpr int kArrivalRandom = 1119;
    // What changed since the last reconciliation (also the spin ids).
    static constexpr int kChangedArrivalFirstCount = 1120;
    static constexpr int kChangedStepoffFirstCount = 1121;
    static constexpr int kChangedStepoffGroupSize = 1122;
    static constexpr int kChangedStepoffGroups = 1123;
    static constexpr int kChangedArrivalGroupSize = 1124;
    static constexpr int kChangedArrivalGroups = 1125;
    static constexpr int kChangedArrivalInterval = 1126;
    static constexpr int kChangedStepoffInterval = 1127;
    static constexpr int kChangedSelection = 1128;
    static constexpr int kChangedNothing = 1129;

    // The seed of the random orders; by default the calendar time in
    // seconds, so two orders drawn within one second agree.
    using SeedSource = std::function<unsigned int()>;

    ToolCascade();

    ToolPanel* CreateToolPanel(wxWindow* parent) override;

    bool IsSameOrder() const;
    // The earliest count of the first arrival while both cascades are on.
    int GetStepoffEndCount() const;
    void BuildStepoffList(PerformerGroup* selection, int set, int subset);
    // After BuildStepoffList, whose list it may copy.
    void BuildArrivalList(PerformerGroup* selection, int set, int subset);
    // Reconciles the settings after the change named by the changed control;
    // performerCount > 0.
    void Recalculate(int performerCount, int counts);
    // Writes the holds of the lists as the last refresh built them.
    void ApplyCascade(int set, int subset, int counts);
    void ClearSelectionHolds(int set, int subset, PerformerGroup* selection);
    // Whether a member of the selection holds in the subset.
    static bool SelectionHasHolds(const PerformerGroup* selection, int set, int subset);

    // The panel's refresh: reads the marker range back (a dragged marker
    // changes a first count), reconciles the settings with the selection
    // and the subset, writes the markers from them and rebuilds the lists.
    CascadeDisplay Refresh();
    // Writes the cascade into the current subset (recorded for undo; the
    // holds already there go first).
    void CreateCascade();
    // Removes the selection's holds of the current subset (recorded for undo).
    void ClearCascade();
    // The current position moves to the next (previous) subset, and the
    // markers to its span.
    void GoToNextSubset();
    void GoToPreviousSubset();
    // A spin of the panel (its id, one of the change codes) took a value.
    void ChangeSetting(int id, int value);

    bool GetCascadeArrival() const { return _cascadeArrival; }
    void SetCascadeArrival(bool on) { _cascadeArrival = on; }
    bool GetCascadeDeparture() const { return _cascadeDeparture; }
    void SetCascadeDeparture(bool on) { _cascadeDeparture = on; }
    int GetStepoffOrder() const { return _stepoffOrder; }
    void SetStepoffOrder(int order) { _stepoffOrder = order; }
    int GetArrivalOrder() const { return _arrivalOrder; }
    void SetArrivalOrder(int order) { _arrivalOrder = order; }
    int GetStepoffFirstCount() const { return _stepoffFirstCount; }
    void SetStepoffFirstCount(int count) { _stepoffFirstCount = count; }
    int GetStepoffInterval() const { return _stepoffInterval; }
    void SetStepoffInterval(int counts) { _stepoffInterval = counts; }
    int GetStepoffGroupSize() const { return _stepoffGroupSize; }
    void SetStepoffGroupSize(int size) { _stepoffGroupSize = size; }
    int GetStepoffGroups() const { return _stepoffGroups; }
    void SetStepoffGroups(int groups) { _stepoffGroups = groups; }
    int GetArrivalFirstCount() const { return _arrivalFirstCount; }
    void SetArrivalFirstCount(int count) { _arrivalFirstCount = count; }
    int GetArrivalInterval() const { return _arrivalInterval; }
    void SetArrivalInterval(int counts) { _arrivalInterval = counts; }
    int GetArrivalGroupSize() const { return _arrivalGroupSize; }
    void SetArrivalGroupSize(int size) { _arrivalGroupSize = size; }
    int GetArrivalGroups() const { return _arrivalGroups; }
    void SetArrivalGroupCount(int groups) { _arrivalGroups = groups; }
    int GetSelectionCount() const { return _selectionCount; }
    void SetSelectionCount(int count) { _selectionCount = count; }
    int GetChangedControl() const { return _changedControl; }
    void SetChangedControl(int code) { _changedControl = code; }
    void SetSeedSource(SeedSource source) { _seedSource = std::move(source); }

    const std::vector<boost::shared_ptr<Performer>>& GetStepoffList() const { return _stepoffList; }
    const std::vector<boost::shared_ptr<Performer>>& GetArrivalList() const { return _arrivalList; }

private:
    using PerformerList = std::vector<boost::shared_ptr<Performer>>;

    PerformerList _stepoffList;
    PerformerList _arrivalList;
    bool _cascadeArrival = false;
    bool _cascadeDeparture = true;
    int _stepoffOrder = kStepoffDistance;
    int _arrivalOrder = kArrivalMatch;
    int _stepoffFirstCount = 1;
    int _stepoffInterval = 1;
    int _stepoffGroupSize = 4;
    int _stepoffGroups = 1;
    int _arrivalFirstCount = 5;
    int _arrivalInterval = 1;
    int _arrivalGroupSize = 1;
    int _arrivalGroups = 1;
    int _selectionCount = 0;
    int _changedControl = kChangedNothing;
    SeedSource _seedSource;

    static PerformerList prv_Members(const PerformerGroup* selection);
    void prv_Shuffle(PerformerList& list) const;
    void prv_ApplyDeparture(int set, int subset) const;
    void prv_ApplyArrival(int set, int subset, int counts) const;
};
