/*
 * Orders the selected performers, divides them into groups and writes a growing start hold or a
 * shrinking end hold into their paths. BuildStepoffList and BuildArrivalList fill the two lists,
 * Recalculate fits the group settings to the number of performers and counts, and ApplyCascade
 * turns lists and settings into holds. The departure list has to be built before the arrival list,
 * which may copy it. ApplyCascade takes no selection: it works from the stored lists, so these
 * must belong to the subset it is given.
 */
#include "tools/paths/ToolCascade.h"

#include "core/ToolIds.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerSetData.h"
#include "tools/framework/ToolFactory.h"
#include "tools/paths/ToolCascadePanel.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <random>

namespace
{

ToolRegistration cascadeRegistration(toolid::kCascade,
                                     [](const ToolCreation&) { return std::make_unique<ToolCascade>(); });

// True when a comes first in a descending order of the key; a value that is
// not a number comes after every number and ties with another such value.
// The result is nullopt-like (-1) when the keys tie.
int DescendingFirst(float a, float b)
{
    // NaN is tested first because it compares false with everything, itself included; without this
    // a NaN key would tie with nothing and break the sort's ordering rules.
    const bool aMissing = std::isnan(a);
    const bool bMissing = std::isnan(b);
    if (aMissing || bMissing)
        return aMissing == bMissing ? -1 : (bMissing ? 1 : 0);
    if (a == b)
        return -1;
    return a > b ? 1 : 0;
}

// A group count that can divide: the bounds of short subsets fall to 0 or
// below.
int AtLeastOne(int value)
{
    return std::max(value, 1);
}
} // namespace

// Returns false in both directions when path length, y and x all tie, so a stable sort leaves such
// performers in selection order.
bool CompareCascadeDistance(const boost::shared_ptr<Performer>& a, const boost::shared_ptr<Performer>& b, int set,
                            int subset)
{
    const float la = a->GetLengthOfPathForSet(set, subset);
    const float lb = b->GetLengthOfPathForSet(set, subset);
    int first = DescendingFirst(la, lb);
    if (first >= 0)
        return first == 1;
    const VECTOR3 pa = a->GetPositionAtSubset(set, subset);
    const VECTOR3 pb = b->GetPositionAtSubset(set, subset);
    first = DescendingFirst(pa.y, pb.y);
    if (first >= 0)
        return first == 1;
    return DescendingFirst(pa.x, pb.x) == 1;
}

ToolCascade::ToolCascade()
    : Tool(false), _seedSource([] { return static_cast<unsigned int>(std::time(nullptr)); })
{
}

// Names the group number as the changed setting, so that the first refresh derives the group size
// from it, unless a new selection size or a moved marker replaces that code.
ToolPanel* ToolCascade::CreateToolPanel(wxWindow* parent)
{
    auto* panel = new ToolCascadePanel(parent);
    _panel = panel;
    panel->SetTool(this);
    SetChangedControl(kChangedStepoffGroups);
    panel->UpdateToolDisplay();
    return panel;
}

// Random paired with random is not the same order: each side then gets its own shuffle. Equal
// orders let the arrival list be a copy of the departure list.
bool ToolCascade::IsSameOrder() const
{
    return _arrivalOrder == kArrivalMatch || (_stepoffOrder == kStepoffSelection && _arrivalOrder == kArrivalSelection) ||
           (_stepoffOrder == kStepoffReverse && _arrivalOrder == kArrivalReverse) ||
           (_stepoffOrder == kStepoffDistance && _arrivalOrder == kArrivalDistance);
}

int ToolCascade::GetStepoffEndCount() const
{
    // In the same order the first group to arrive is also the first to leave, so one interval
    // after its departure is enough. Otherwise the last group may have to arrive first: first
    // count 1, interval 2 and 4 groups leave on 1, 3, 5 and 7, which gives 9.
    if (IsSameOrder())
        return _stepoffFirstCount + _stepoffInterval;
    return _stepoffFirstCount + _stepoffInterval * _stepoffGroups;
}

// Gives an empty list for a null selection and skips null entries, so the list can be shorter than
// the selection's count.
ToolCascade::PerformerList ToolCascade::prv_Members(const PerformerGroup* selection)
{
    PerformerList members;
    if (!selection)
        return members;
    for (int i = 0; i < selection->GetCount(); ++i)
        if (boost::shared_ptr<Performer> performer = selection->GetPerformerAt(i))
            members.push_back(performer);
    return members;
}

void ToolCascade::prv_Shuffle(PerformerList& list) const
{
    // Each call seeds a new generator, so the result depends only on the seed and the incoming
    // order of the list.
    std::mt19937 generator(_seedSource());
    std::shuffle(list.begin(), list.end(), generator);
}

void ToolCascade::BuildStepoffList(PerformerGroup* selection, int set, int subset)
{
    _stepoffList = prv_Members(selection);
    switch (_stepoffOrder)
    {
    case kStepoffReverse:
        std::reverse(_stepoffList.begin(), _stepoffList.end());
        break;
    case kStepoffDistance:
        // Longest path first, so those with the farthest to go leave first.
        std::stable_sort(_stepoffList.begin(), _stepoffList.end(),
                         [set, subset](const auto& a, const auto& b) { return CompareCascadeDistance(a, b, set, subset); });
        break;
    case kStepoffRandom:
        prv_Shuffle(_stepoffList);
        break;
    default:
        break;
    }
}

void ToolCascade::BuildArrivalList(PerformerGroup* selection, int set, int subset)
{
    if (IsSameOrder())
    {
        _arrivalList = _stepoffList;
        return;
    }
    switch (_arrivalOrder)
    {
    case kArrivalReverseStepoff:
        _arrivalList.assign(_stepoffList.rbegin(), _stepoffList.rend());
        break;
    case kArrivalReverse:
        _arrivalList = prv_Members(selection);
        std::reverse(_arrivalList.begin(), _arrivalList.end());
        break;
    // Reached only when the departure order is not by distance. The swapped arguments sort the
    // shortest path first; with both sides by distance the copy above keeps the longest first.
    case kArrivalDistance:
        _arrivalList = prv_Members(selection);
        std::stable_sort(_arrivalList.begin(), _arrivalList.end(),
                         [set, subset](const auto& a, const auto& b) { return CompareCascadeDistance(b, a, set, subset); });
        break;
    case kArrivalRandom:
        _arrivalList = prv_Members(selection);
        prv_Shuffle(_arrivalList);
        break;
    default:
        _arrivalList = prv_Members(selection);
        break;
    }
}

// Adjusts the settings that depend on the one just changed and leaves the other side alone, apart
// from the final check that arrivals follow departures. Without performers it returns early and
// the change code stays pending.
void ToolCascade::Recalculate(int n, int counts)
{
    if (n <= 0)
        return;
    // Both intervals are divisors below, so they are raised to 1 first.
    _stepoffInterval = AtLeastOne(_stepoffInterval);
    _arrivalInterval = AtLeastOne(_arrivalInterval);
    // The last departure may hold up to the subset's end, the last arrival
    // down to no hold.
    const int maxStepoffGroups = AtLeastOne((counts - _stepoffFirstCount + 1) / _stepoffInterval + 1);
    // With 8 counts, first arrival 5 and interval 2 this is (8 - 5 + 2) / 2 + 1 = 3 groups,
    // arriving on 5, 7 and 9, where 9 means no hold.
    const int maxArrivalGroups = AtLeastOne((counts - _arrivalFirstCount + 2) / _arrivalInterval + 1);
    switch (_changedControl)
    {
    case kChangedArrivalFirstCount:
    case kChangedArrivalGroups:
        _arrivalGroups = AtLeastOne(std::min({_arrivalGroups, maxArrivalGroups, n}));
        _arrivalGroupSize = n / _arrivalGroups;
        break;
    case kChangedStepoffFirstCount:
    case kChangedStepoffGroups:
        // Limiting the groups to n keeps the size at 1 or more. The division rounds down: 10
        // performers in 4 groups give size 2, and the last group takes the remaining 4.
        _stepoffGroups = AtLeastOne(std::min({_stepoffGroups, maxStepoffGroups, n}));
        _stepoffGroupSize = n / _stepoffGroups;
        break;
    case kChangedStepoffGroupSize:
        // The groups before the last must leave someone for it. With n = 10, 4 groups and size 4,
        // 3 * 4 reaches 10, so the size becomes 10 / 3 - 1 = 2 and the groups are 2, 2, 2 and 4.
        if (_stepoffGroups > 1 && (_stepoffGroups - 1) * _stepoffGroupSize >= n)
            _stepoffGroupSize = n / (_stepoffGroups - 1) - 1;
        _stepoffGroupSize = std::min(_stepoffGroupSize, n);
        break;
    case kChangedArrivalGroupSize:
        if (_arrivalGroups > 1 && (_arrivalGroups - 1) * _arrivalGroupSize >= n)
            _arrivalGroupSize = n / (_arrivalGroups - 1) - 1;
        _arrivalGroupSize = std::min(_arrivalGroupSize, n);
        break;
    case kChangedArrivalInterval:
        // A new interval fills the subset with as many groups as the counts hold.
        _arrivalGroups = maxArrivalGroups;
        _arrivalGroupSize = n / maxArrivalGroups;
        break;
    case kChangedStepoffInterval:
        _stepoffGroups = maxStepoffGroups;
        _stepoffGroupSize = n / maxStepoffGroups;
        break;
    case kChangedSelection:
        // A new selection starts over as one group on each side, so everyone moves together until
        // groups are set.
        _arrivalGroups = 1;
        _arrivalGroupSize = n;
        _stepoffGroups = 1;
        _stepoffGroupSize = n;
        break;
    default:
        break;
    }
    // The divisions above can give 0, for instance when an interval change yields more groups than
    // performers.
    _arrivalGroupSize = AtLeastOne(_arrivalGroupSize);
    _stepoffGroupSize = AtLeastOne(_stepoffGroupSize);
    if (_cascadeArrival && _cascadeDeparture)
    {
        const int earliest = GetStepoffEndCount();
        if (_arrivalFirstCount < earliest)
        {
            // The first arrival may lie past the subset's end (the panel
            // shows that count); then no arrival group fits: one group,
            // arriving without a hold.
            _arrivalFirstCount = earliest;
            // With 16 counts, earliest arrival 9, interval 2 and 10 performers this is min((16 - 9
            // + 2) / 2 + 1, 10) = 5 groups.
            _arrivalGroups = AtLeastOne(std::min((counts - earliest + 2) / _arrivalInterval + 1, n));
            _arrivalGroupSize = n / _arrivalGroups;
        }
    }
    _changedControl = kChangedNothing;
}

void ToolCascade::ApplyCascade(int set, int subset, int counts)
{
    if (_cascadeDeparture)
        prv_ApplyDeparture(set, subset);
    if (_cascadeArrival)
        prv_ApplyArrival(set, subset, counts);
}

// Walks the list once and starts a new group whenever the current one is used up; the last group
// takes whoever remains. Ten performers, 4 groups of 2, first count 3 and interval 2 give holds of
// 2, 4 and 6 for two performers each and 8 for the last four.
void ToolCascade::prv_ApplyDeparture(int set, int subset) const
{
    int remaining = static_cast<int>(_stepoffList.size());
    int groupsLeft = _stepoffGroups;
    int hold = -1;
    int inGroup = 0;
    for (const auto& performer : _stepoffList)
    {
        if (inGroup <= 0)
        {
            if (groupsLeft > 1)
            {
                inGroup = _stepoffGroupSize;
                remaining -= _stepoffGroupSize;
            }
            else
                inGroup = remaining;
            --groupsLeft;
            hold = hold < 0 ? _stepoffFirstCount - 1 : hold + _stepoffInterval;
        }
        performer->SetSubholdAtStart(set, subset, hold);
        --inGroup;
    }
}

// Splits the list evenly by the number of groups instead of reading _arrivalGroupSize. With 10
// performers, 3 groups, 8 counts, first arrival 5 and interval 2, the groups are 3, 3 and 4 with
// end holds of 4, 2 and 0.
void ToolCascade::prv_ApplyArrival(int set, int subset, int counts) const
{
    int remaining = static_cast<int>(_arrivalList.size());
    int groupsLeft = _arrivalGroups;
    int hold = counts + 1; // no group has started yet
    int inGroup = 0;
    for (const auto& performer : _arrivalList)
    {
        if (inGroup <= 0)
        {
            if (groupsLeft > 1)
            {
                // With more groups than performers this share can be 0; the current performer
                // still takes the hold, and the next one starts another group.
                inGroup = remaining / groupsLeft;
                remaining -= inGroup;
            }
            else
                inGroup = remaining;
            --groupsLeft;
            // The starting value counts + 1 can't be mistaken for a real hold as long as the first
            // arrival is on count 1 or later.
            hold = hold > counts ? counts + 1 - _arrivalFirstCount : std::max(hold - _arrivalInterval, 0);
        }
        performer->SetSubholdAtEnd(set, subset, std::max(hold, 0));
        --inGroup;
    }
}

void ToolCascade::ClearSelectionHolds(int set, int subset, PerformerGroup* selection)
{
    for (const auto& performer : prv_Members(selection))
        if (PerformerSetData* data = performer->GetSetData(set))
            data->RemoveSubholds(subset);
}

bool ToolCascade::SelectionHasHolds(const PerformerGroup* selection, int set, int subset)
{
    for (const auto& performer : prv_Members(selection))
        if (const PerformerSetData* data = performer->GetSetData(set))
            if (data->HasSubhold(subset))
                return true;
    return false;
}
