#pragma once
// A moment of the drill: set (from 1), subset within the set (from 0) and
// count from the start of the set, with the rectangle where the timeline
// draws its marker.
//
// The ordering is not a strict weak ordering for a time whose subset does
// not hold its count (see operator>), so never sort or key containers by it.

#include <wx/gdicmn.h>

class DrillTime
{
public:
    int set = 1;
    int subset = 0;
    int count = 0;
    wxRect markerRect{0, 8, 16, 8};

    DrillTime() = default;
    // Note the order: count before subset.
    DrillTime(int set, int count, int subset) : set(set), subset(subset), count(count) {}
    DrillTime(const DrillTime&) = default;
    // Copies the position and the marker's x only: the marker's y and size
    // belong to the place the time is shown in.
    DrillTime& operator=(const DrillTime& other);

    // A negative subset keeps the current one.
    void Set(int newSet, int newCount, int newSubset);

    int GetSet() const { return set; }
    int GetSubset() const { return subset; }
    int GetCount() const { return count; }
    void SetCount(int newCount) { count = newCount; }

    // The moment of a count within a subset. A count reaching past the
    // subset moves once to the following subset.
    static DrillTime FromSubsetCount(int set, int countInSubset, int subset);

    // The marker is not compared.
    bool operator==(const DrillTime& other) const;
    bool operator!=(const DrillTime& other) const { return !(*this == other); }
    // Later set; or same set and later count; or same set and later subset,
    // whatever the counts.
    bool operator>(const DrillTime& other) const;
    bool operator<(const DrillTime& other) const { return other > *this; }
    bool operator>=(const DrillTime& other) const { return *this > other || *this == other; }
    bool operator<=(const DrillTime& other) const { return *this < other || *this == other; }
};
