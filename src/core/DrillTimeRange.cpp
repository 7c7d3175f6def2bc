/*
 * Keeps two ends and a pointer to the one being edited. The pointer aims at a member of this same
 * object, so copying re-aims it instead of taking over the other range's address. Editing goes
 * through that pointer and then orders the ends, which may move it.
 */
#include "core/DrillTimeRange.h"

DrillTimeRange::DrillTimeRange(const DrillTimeRange& other)
    : _start(other._start),
      _end(other._end),
      _currentIndex(other._currentIndex),
      _unordered(other._unordered),
      _snapToSubsets(other._snapToSubsets),
      _startLocked(other._startLocked),
      _endLocked(other._endLocked)
{
    // An index other than 0 and 1 leaves the edited end as the default one.
    _current = other._current == &other._start ? &_start : &_end;
}

DrillTimeRange& DrillTimeRange::operator=(const DrillTimeRange& other)
{
    _start = other._start;
    _end = other._end;
    _currentIndex = other._currentIndex;
    _unordered = other._unordered;
    _snapToSubsets = other._snapToSubsets;
    _startLocked = other._startLocked;
    _endLocked = other._endLocked;
    prv_PointCurrentAtIndex();
    return *this;
}

void DrillTimeRange::SetCurrent(int index)
{
    _currentIndex = index;
    prv_PointCurrentAtIndex();
}

void DrillTimeRange::SetCurrentTime(int set, int count, int subset)
{
    _current->Set(set, count, subset);
    Normalize();
}

void DrillTimeRange::SetUnordered(bool unordered)
{
    _unordered = unordered;
    Normalize();
}

void DrillTimeRange::Normalize()
{
    if (_unordered || _start == _end)
        return;
    const bool startIsLater =
        _start.set > _end.set || (_start.set == _end.set && _start.count > _end.count);
    if (!startIsLater)
        return;
    // DrillTime assignment carries the position and the marker's x, so each end keeps its own
    // marker's y and size through the swap.
    DrillTime swap;
    swap = _start;
    _start = _end;
    _end = swap;
    // The edited time has changed places, so the pointer and index follow it: a start edited to
    // set 5 while the end is at set 3 becomes the end, with index 1.
    if (_currentIndex == 0)
    {
        _current = &_end;
        _currentIndex = 1;
    }
    else
    {
        _current = &_start;
        _currentIndex = 0;
    }
}

void DrillTimeRange::prv_PointCurrentAtIndex()
{
    if (_currentIndex == 0)
        _current = &_start;
    else if (_currentIndex == 1)
        _current = &_end;
}
