#pragma once
// A span between two moments of the drill, one end being the one edited.
// Unless the range is unordered it keeps its start not after its end.

#include "core/DrillTime.h"

class DrillTimeRange
{
public:
    DrillTimeRange() = default;
    DrillTimeRange(const DrillTimeRange& other);
    // Each end is assigned as a DrillTime (keeping its own marker's y and
    // size); the end being edited stays an end of this range.
    DrillTimeRange& operator=(const DrillTimeRange& other);

    // 0 makes the start the end being edited, 1 the end.
    void SetCurrent(int index);
    // Sets the end being edited (a negative subset keeps its subset), then
    // puts the range in order.
    void SetCurrentTime(int set, int count, int subset);
    void SetUnordered(bool unordered);
    void SetSnapToSubsets(bool snap) { _snapToSubsets = snap; }
    void SetStartLocked(bool locked) { _startLocked = locked; }
    void SetEndLocked(bool locked) { _endLocked = locked; }
    // Assign an end as given, without putting the range in order.
    void SetStart(const DrillTime& time) { _start = time; }
    void SetEnd(const DrillTime& time) { _end = time; }

    const DrillTime& GetStart() const { return _start; }
    const DrillTime& GetEnd() const { return _end; }
    // The ends themselves, for the timeline that places their markers.
    DrillTime& GetStart() { return _start; }
    DrillTime& GetEnd() { return _end; }
    DrillTime& GetCurrent() { return *_current; }
    const DrillTime& GetCurrent() const { return *_current; }
    int GetCurrentIndex() const { return _currentIndex; }
    bool IsUnordered() const { return _unordered; }
    bool GetSnapToSubsets() const { return _snapToSubsets; }
    bool IsStartLocked() const { return _startLocked; }
    bool IsEndLocked() const { return _endLocked; }

    // Swaps the ends when the start lies after the end by set, then count;
    // subsets are not compared. The end being edited follows its time.
    void Normalize();

private:
    DrillTime _start;
    DrillTime _end;
    DrillTime* _current = &_end;
    int _currentIndex = 1;
    bool _unordered = false;
    bool _snapToSubsets = true;
    bool _startLocked = false;
    bool _endLocked = false;

    void prv_PointCurrentAtIndex();
};
