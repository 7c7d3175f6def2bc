// Read-only walks of the set list: stepping subset by subset, running subset
// and page numbers across the drill, and rehearsal-mark labels.
#include "sets/DrillSetListSingleton.h"

#include "core/DrillTime.h"
#include "app/GlobalSettings.h"
#include "app/SettingsViews.h"
#include "core/SeamSlot.h"
#include "sets/DrillSet.h"
#include "sets/ProductionSegment.h"
#include "sets/Subset.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>

namespace
{
// Marks are lettered from A to Z; a stored letter outside them (from a file)
// counts as A.
int StartingLetter(const ProductionSegment* segment)
{
    // Without a segment the marks start at A as well.
    const char letter = segment ? segment->GetStartingRehearsalMarkLetter() : 'A';
    return letter >= 'A' && letter <= 'Z' ? letter : 'A';
}
} // namespace

// Steps within the set first, then to the next set's first subset. With two subsets in set 1 and
// one in set 2, the walk goes (1,0), (1,1), (2,0) and then stays at (2,0). Walking loops rely on
// this standing still to find the end. A position that does not exist gives the drill's last
// subset, or 0 and 0 without sets.
void DrillSetListSingleton::GetNextSubset(int set, int subset, int* nextSet, int* nextSubset)
{
    prv_ResolveCurrent(set, subset);
    if (!IsValidSubset(set, subset))
    {
        const int last = GetNumberOfSets();
        *nextSet = last;
        *nextSubset = last > 0 ? prv_SetAt(last)->GetNumberOfSubsets() - 1 : 0;
        return;
    }
    if (IsValidSubset(set, subset + 1))
        ++subset;
    else if (IsValidSubset(set + 1, 0))
    {
        ++set;
        subset = 0;
    }
    *nextSet = set;
    *nextSubset = subset;
}

// Mirrors GetNextSubset: from a set's first subset it goes to the last subset of the set before,
// and at (1,0) it stands still. A position that does not exist gives (1,0), even when there are no
// sets.
void DrillSetListSingleton::GetPreviousSubset(int set, int subset, int* previousSet, int* previousSubset)
{
    prv_ResolveCurrent(set, subset);
    if (!IsValidSubset(set, subset))
    {
        *previousSet = 1;
        *previousSubset = 0;
        return;
    }
    if (IsValidSubset(set, subset - 1))
        --subset;
    else if (IsValidSubset(set - 1, 0))
    {
        --set;
        subset = prv_SetAt(set)->GetNumberOfSubsets() - 1;
    }
    *previousSet = set;
    *previousSubset = subset;
}

// Takes at least one step, so a non-halt start is not returned while a later subset exists.
void DrillSetListSingleton::GetNextNonHaltSubset(int set, int subset, int* nextSet, int* nextSubset)
{
    prv_ResolveCurrent(set, subset);
    int atSet = set, atSubset = subset;
    for (;;)
    {
        int s = 0, u = 0;
        GetNextSubset(atSet, atSubset, &s, &u);
        const bool stuck = s == atSet && u == atSubset;
        atSet = s;
        atSubset = u;
        // The drill's last subset ends the walk, halt or not.
        if (stuck || !prv_SetAt(atSet)->GetSubset(atSubset)->IsHalt())
            break;
    }
    *nextSet = atSet;
    *nextSubset = atSubset;
}

// A set's first subset ends this walk even when it is a halt, which the forward walk does not do.
// With subset 1 a halt, going back from subset 2 lands on subset 0 of the same set.
void DrillSetListSingleton::GetPreviousNonHaltSubset(int set, int subset, int* previousSet, int* previousSubset)
{
    prv_ResolveCurrent(set, subset);
    int atSet = set, atSubset = subset;
    for (;;)
    {
        int s = 0, u = 0;
        GetPreviousSubset(atSet, atSubset, &s, &u);
        const bool stuck = s == atSet && u == atSubset;
        atSet = s;
        atSubset = u;
        // In an empty drill the step back still reports (1,0), so the set has to be checked before
        // its subset is read.
        const DrillSet* drillSet = prv_SetAt(atSet);
        if (stuck || !drillSet || atSubset == 0 || !drillSet->GetSubset(atSubset)->IsHalt())
            break;
    }
    *previousSet = atSet;
    *previousSubset = atSubset;
}

void DrillSetListSingleton::GetNextSubsetMergingHalts(int set, int subset, int* nextSet, int* nextSubset)
{
    if (GlobalSettings::GetInstance()->GetMergeSubsetHalts())
        GetNextNonHaltSubset(set, subset, nextSet, nextSubset);
    else
        GetNextSubset(set, subset, nextSet, nextSubset);
}

// The count becomes the one at which the new subset starts within its set: after a first subset of
// 8 counts, subset 1 gets count 8. At the drill's last subset the position stays and only the
// count is set to that start.
void DrillSetListSingleton::AdvanceToNextSubset(DrillTime& time)
{
    int set = 0, subset = 0;
    GetNextSubset(time.set, time.subset, &set, &subset);
    time.set = set;
    time.subset = subset;
    time.count = GetCountInSet(set, subset, 0);
}

void DrillSetListSingleton::RetreatToPreviousSubset(DrillTime& time)
{
    int set = 0, subset = 0;
    GetPreviousSubset(time.set, time.subset, &set, &subset);
    time.set = set;
    time.subset = subset;
    time.count = GetCountInSet(set, subset, 0);
}

// Counts both ends. From (1,0) to (2,0) with two subsets in set 1 there are two steps, giving 3;
// equal times give 1, and so does a later than b. The first time is taken by value because it is
// moved along.
int DrillSetListSingleton::CountSubsetsBetween(DrillTime a, const DrillTime& b)
{
    int subsets = 1;
    while (a < b)
    {
        const DrillTime before = a;
        AdvanceToNextSubset(a);
        if (a == before)
            break; // the drill's last subset
        ++subsets;
    }
    return subsets;
}

// Counts a subset before stepping off it, and the end's own subset after the loop. From (1,0) to
// (2,0) with (1,1) a halt the result is 2.
int DrillSetListSingleton::CountNonHaltSubsetsBetween(DrillTime a, const DrillTime& b)
{
    int subsets = 0;
    while (a < b)
    {
        if (IsValidSubset(a.set, a.subset) && !GetSubset(a)->IsHalt())
            ++subsets;
        const DrillTime before = a;
        AdvanceToNextSubset(a);
        // Without this, an end time beyond the last subset would keep the loop running forever.
        if (a == before)
            break;
    }
    if (IsValidSubset(b.set, b.subset) && !GetSubset(b)->IsHalt())
        ++subsets;
    return subsets;
}

// ---------------------------------------------------------------- indexes and pages

int DrillSetListSingleton::GetSubsetIndex(int set, int subset) const
{
    // The index starts at 0 and runs through the whole drill. With three subsets in set 1, subset
    // 1 of set 2 has index 3 + 1 = 4. The subset itself is not checked.
    int index = subset;
    for (int s = 1; s < set && s <= GetNumberOfSets(); ++s)
        index += _setList[s - 1]->GetNumberOfSubsets();
    return index;
}

// The inverse of GetSubsetIndex: index 4 with three subsets in set 1 leaves 1, so set 2, subset 1.
// A negative index or one past the end leaves both outputs untouched, so callers should give them
// values first.
void DrillSetListSingleton::GetSetAndSubsetFromIndex(int index, int* set, int* subset) const
{
    if (index < 0)
        return;
    for (int s = 1; s <= GetNumberOfSets(); ++s)
    {
        const int subsets = _setList[s - 1]->GetNumberOfSubsets();
        if (index < subsets)
        {
            *set = s;
            *subset = index;
            return;
        }
        index -= subsets;
    }
}

int DrillSetListSingleton::GetCurrentSubsetIndex()
{
    int subset = 0;
    const int set = GetCurrentSet(&subset);
    return GetSubsetIndex(set, subset);
}

// Like GetSubsetIndex but in pages, of which a set can have fewer than subsets. For a set that
// does not exist, only the pages of the sets before it are counted.
int DrillSetListSingleton::GetPageIndex(int set, int subset) const
{
    int page = 0;
    for (int s = 1; s < set && s <= GetNumberOfSets(); ++s)
        page += _setList[s - 1]->GetNumberOfPages();
    const DrillSet* drillSet = prv_SetAt(set);
    return page + (drillSet ? drillSet->GetSubsetLetterIndex(subset) : 0);
}

void DrillSetListSingleton::GetSetAndSubsetFromPage(int page, int* set, int* subset) const
{
    if (page < 0)
        return;
    int before = 0;
    for (int s = 1; s <= GetNumberOfSets(); ++s)
    {
        const int pages = _setList[s - 1]->GetNumberOfPages();
        // With 2 and 3 pages in the first two sets, page 3 falls in set 2, since 2 + 3 is more
        // than 3, and is page 1 within it. If the set finds no subset for the page, the outputs
        // stay as they were.
        if (before + pages > page)
        {
            int found = 0;
            if (_setList[s - 1]->GetSubsetForPage(page - before, &found))
            {
                *set = s;
                *subset = found;
            }
            return;
        }
        before += pages;
    }
}

int DrillSetListSingleton::GetNumberOfPages() const
{
    // Without folding, a halt has a page of its own, so pages and subsets are equal in number.
    if (!SeamSlot<SettingsViews>::Get().IsPageFoldingHaltSubsets())
        return GetTotalSubsets();
    int pages = 0;
    for (const DrillSet* set : _setList)
        pages += set->GetNumberOfPages();
    return pages;
}

int DrillSetListSingleton::GetCountsFromPreviousSubset(int set, int subset)
{
    prv_ResolveCurrent(set, subset);
    int previousSet = 0, previousSubset = 0;
    // When halts are merged, the span starts at the last subset that is not skipped, so the counts
    // of the halts between are included.
    if (GlobalSettings::GetInstance()->GetMergeSubsetHalts())
        GetPreviousNonHaltSubset(set, subset, &previousSet, &previousSubset);
    else
        GetPreviousSubset(set, subset, &previousSet, &previousSubset);
    return GetCountsBetween(previousSet, previousSubset, set, subset);
}

// At the drill's last subset the next position is the same one, so the span starts and ends there.
int DrillSetListSingleton::GetCountsToNextSubset(int set, int subset)
{
    prv_ResolveCurrent(set, subset);
    int nextSet = 0, nextSubset = 0;
    GetNextSubsetMergingHalts(set, subset, &nextSet, &nextSubset);
    return GetCountsBetween(set, subset, nextSet, nextSubset);
}

// ---------------------------------------------------------------- rehearsal marks

bool DrillSetListSingleton::HasRehearsalMark(int set, int subset)
{
    prv_ResolveCurrent(set, subset);
    if (!IsValidSubset(set, subset))
    {
        wxLogDebug("DLS::HasRehearsalMark: Subset doesn't exist set=%i, subset=%i", set, subset);
        return false;
    }
    return GetSubset(set, subset)->HasRehearsalMark();
}

wxString DrillSetListSingleton::GetMusicalMeasures(int set, int subset)
{
    prv_ResolveCurrent(set, subset);
    if (!IsValidSubset(set, subset))
        return wxString();
    return GetSubset(set, subset)->GetMusicalMeasures();
}

// A subset's own label wins; otherwise the letter follows from the number of marks up to and
// including this subset. A position that does not exist is labelled as the drill's last subset.
wxString DrillSetListSingleton::GetRehearsalMarkLabel(int set, int subset)
{
    prv_ResolveCurrent(set, subset);
    if (!IsValidSubset(set, subset))
    {
        set = GetNumberOfSets();
        if (set < 1)
            return "[" + _("Top") + "]";
        subset = _setList[set - 1]->GetNumberOfSubsets() - 1;
    }
    const Subset* at = _setList[set - 1]->GetSubset(subset);
    if (at->HasRehearsalMarkOverride())
        return "[" + at->GetRehearsalMarkOverride() + "]";

    int marks = 0;
    for (int s = 1; s <= set; ++s)
    {
        const DrillSet* drillSet = _setList[s - 1];
        // Earlier sets are counted in full, the asked one only as far as the subset.
        const int lastSubset = s == set ? subset : drillSet->GetNumberOfSubsets() - 1;
        for (int u = 0; u <= lastSubset; ++u)
            marks += drillSet->GetSubset(u)->HasRehearsalMark() ? 1 : 0;
    }
    // The first mark has index 0, so -1 means no mark has come yet and the label is Top.
    int k = marks - 1;
    if (k == -1)
        return "[" + _("Top") + "]";
    const ProductionSegment* segment = GetProductionSegment();
    // The starting letter shifts the index: starting at C, the second mark has k = 1 + 2 = 3 and
    // is labelled D.
    k += StartingLetter(segment) - 'A';
    wxString prefix;
    // Past Z a letter is put in front. Starting at Y, the third mark has k = 2 + 24 = 26, which
    // leaves 0 and gives AA.
    for (int wraps = 0; k > 25; ++wraps)
    {
        k -= 26;
        prefix += wxUniChar('A' + wraps);
    }
    return "[" + prefix + wxUniChar('A' + k) + "]";
}

// Gives the letter reached after the marks of the first setCount sets: starting at C with two
// marks in them, the result is E. A setCount beyond the drill counts all sets.
wxString DrillSetListSingleton::GetStartingRehearsalMarkLetter(int setCount, const ProductionSegment& segment) const
{
    int letter = StartingLetter(&segment);
    setCount = std::min(setCount, GetNumberOfSets());
    for (int s = 1; s <= setCount; ++s)
    {
        const DrillSet* drillSet = _setList[s - 1];
        for (int u = 0; u < drillSet->GetNumberOfSubsets(); ++u)
            letter += drillSet->GetSubset(u)->HasRehearsalMark() ? 1 : 0;
    }
    // The result is a single letter, so unlike the labels it stops at Z instead of wrapping.
    return wxString(wxUniChar(std::min(letter, int('Z'))));
}
