#pragma once
// The process-wide owner of the drill's time structure: the drill sets,
// numbered from 1, and the current position in time (set and count).
//
// Set and subset arguments take -1 for "the current one": a set of -1 means
// the current set with its current subset; a subset of -1 with a given set
// means that set's current subset. Numbers out of range are clamped or
// answered with neutral values, never with errors.

#include "sets/SetListQuery.h"

#include <vector>

class DrillSet;
class DrillTime;
class Subset;

class DrillSetListSingleton
{
public:
    // Version of the drill data; the drill file reads its value into it
    // before the rest of the document. Below 0.9 some stored forms follow
    // older layouts.
    float drillVersion = 0.9f;

    static DrillSetListSingleton& GetInstance();
    // Deletes the instance; the next GetInstance makes a new, empty one.
    static void DestroyInstance();

    DrillSetListSingleton(const DrillSetListSingleton&) = delete;
    DrillSetListSingleton& operator=(const DrillSetListSingleton&) = delete;

    // The query object handed to every performer's set data; owned here.
    SetListQuery* GetSetListQuery() { return &_setListQuery; }

    // Deletes every set. The current position is kept and corrected by the
    // next SetCurrentSetAndCount.
    void Clear();

    // Appends a set of `counts` counts when the list is empty or `append` is
    // set; otherwise inserts a new set at number `set` (-1: the current
    // set) that takes over the first subset of the set it displaces.
    void AddNewSet(int counts, int set, bool addPerformerData, bool append);
    // Exchanges the first subsets of two sets; false unless both exist.
    bool SwapFirstSubsets(int setA, int setB);
    // Splits the subset of the set holding the count; see DrillSet.
    int InsertSubsetAtCount(int set, int count);

    // The set with that number: 0 or less gives the current set, a number
    // past the end the last set. Never empty: an empty list gets a set.
    DrillSet* GetDrillSetAt(int set);
    // The current set number; writes its current subset when asked.
    int GetCurrentSet(int* subset = nullptr);
    int GetCurrentCount() const { return _currentCount; }
    int GetCurrentCountInSubset();
    DrillTime GetCurrentDrillTime();
    // The moment one count after the current one.
    int GetNextSet() const { return _nextSet; }
    int GetNextCount() const { return _nextCount; }

    int GetNumberOfSets() const { return static_cast<int>(_setList.size()); }
    int GetTotalSubsets() const;
    Subset* GetSubset(int set, int subset);
    Subset* GetSubset(const DrillTime& time);
    bool IsValidSubset(int set, int subset) const;
    bool IsSameSubset(int set1, int subset1, int set2, int subset2) const;

    // Total counts of the set; -1 for a set that does not exist.
    int GetCountsForSet(int set);
    int GetCountsForSubset(int set, int subset);
    // The count in the set at which that count of the subset falls; 1 when
    // the subset does not exist.
    int GetCountInSet(int set, int subset, int countInSubset);
    int ConvertCountToSubset(int set, int countInSet, int* subset);

    // The subset after (set, subset): the next in its set, else the first of
    // the next set, else itself. One that does not exist gives the last
    // subset of the drill.
    void GetNextSubset(int set, int subset, int* nextSet, int* nextSubset);
    // The subset before, back across set starts; (1, 0) stays (1, 0), and
    // one that does not exist gives (1, 0).
    void GetPreviousSubset(int set, int subset, int* previousSet, int* previousSubset);

    // Moves the current position. In the last set, and for a count outside
    // the set, the position becomes count 0 of the set.
    void SetCurrentSetAndCount(int set, int count);
    // Nothing happens when (set, subset) does not exist.
    void SetCurrentSetSubsetAndCount(int set, int subset, int countInSubset);

private:
    DrillSetListSingleton();
    ~DrillSetListSingleton();

    std::vector<DrillSet*> _setList;
    int _currentSet = 1;
    int _currentCount = 0;
    int _nextCount = 0;
    int _nextSet = 1;
    SetListQuery _setListQuery;

    static DrillSetListSingleton* s_instance;

    // Resolves -1 arguments to the current set and subset.
    void prv_ResolveCurrent(int& set, int& subset);
    DrillSet* prv_SetAt(int set) const; // null when the number is outside 1..N
};

// The process-wide set list.
DrillSetListSingleton& GetDrillSetList();
