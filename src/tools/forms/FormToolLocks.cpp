#include "tools/forms/FormToolLocks.h"

namespace formlocks
{
namespace
{
// The interval and dot-count locks: `clicked` turns over; when exactly one
// of the two was on, the other follows so that exactly one stays on.
void TurnOver(bool& clicked, bool& other)
{
    const bool was = clicked;
    clicked = !was;
    if (was && !other)
        other = true;
    else if (!was && other)
        other = false;
}
} // namespace

bool ClickWithLength(LockState& locks, int id)
{
    if (id == kLength)
    {
        if (locks.length)
        {
            locks.length = false;
            locks.numDots = false;
        }
        else
            locks = LockState{true, true, true};
        return true;
    }
    if (locks.length)
        return false;
    if (id == kInterval)
        TurnOver(locks.interval, locks.numDots);
    else if (id == kNumDots)
        TurnOver(locks.numDots, locks.interval);
    else
        return false;
    return true;
}

void ClickWithoutLength(LockState& locks, int id)
{
    if (id == kInterval)
    {
        locks.interval = !locks.interval;
        locks.numDots = !locks.interval;
    }
    else if (id == kNumDots)
    {
        locks.numDots = !locks.numDots;
        locks.interval = !locks.numDots;
    }
}
} // namespace formlocks
