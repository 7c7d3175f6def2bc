#pragma once
// The lock rules of the form panels' check boxes. Lock ids: 539 the dot
// count, 540 the length (the circle's radius), 541 the interval. A form keeps
// one of the interval and the dot count fixed when its shape changes; a
// locked length fixes all three.

#include "forms/FormTypes.h"

namespace formlocks
{
constexpr int kNumDots = kLockNumDots;
constexpr int kLength = kLockLength;
constexpr int kInterval = kLockInterval;

struct LockState
{
    bool interval = true;
    bool numDots = false;
    bool length = false;

    bool operator==(const LockState& other) const
    {
        return interval == other.interval && numDots == other.numDots && length == other.length;
    }
};

// The locks after a click on the check box of the id, for the kinds with a
// length lock (line, circle). False when the click is refused: the interval
// and the dot count cannot change while the length is locked.
bool ClickWithLength(LockState& locks, int id);

// The same for the kinds without one (arc, curve): the clicked lock turns
// over and the other takes the opposite value, so exactly one stays on.
void ClickWithoutLength(LockState& locks, int id);
} // namespace formlocks

namespace formlocks
{
// The locks of a form of a kind with a length lock.
template <class Kind>
LockState LocksOf(const Kind& form)
{
    return LockState{form.IsIntervalLocked(), form.IsNumDotsLocked(), form.IsLengthLocked()};
}

template <class Kind>
void Apply(Kind& form, const LockState& locks)
{
    form.SetLock(kInterval, locks.interval);
    form.SetLock(kNumDots, locks.numDots);
    form.SetLock(kLength, locks.length);
}

// The line's and the circle's dot-count and interval edits: with the
// interval and the dot count both locked they are set together (the length
// follows) from the edited value and the value the other control shows.
template <class Kind>
void SetNumDots(Kind& form, int numDots, float shownInterval)
{
    if (form.IsIntervalLocked() && form.IsNumDotsLocked())
        form.SetNumDotsAndInterval(numDots, shownInterval);
    else
        form.SetNumDots(numDots);
    form.MoveAllPerformers();
}

template <class Kind>
void SetInterval(Kind& form, float interval, int shownNumDots)
{
    if (form.IsIntervalLocked() && form.IsNumDotsLocked())
        form.SetNumDotsAndInterval(shownNumDots, interval);
    else
        form.SetInterval(interval);
    form.MoveAllPerformers();
}
} // namespace formlocks
