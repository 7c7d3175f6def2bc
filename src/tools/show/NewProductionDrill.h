#pragma once
// The drill of a new production is made from the open drill: a production
// added after it begins where the open one ends, so it keeps the final set;
// one added before it ends where the open one begins, so it keeps the first.

namespace show
{
// Reduces the open drill to the one set the new production shares with it:
// the first set (keepFirst), or the final set, into which every performer's
// count-event state at the start of that set is written first so that it
// stays in force once the sets before it are gone. The set keeps 8 counts,
// the performer selection is emptied and the position is set 1, count 0.
// Returns the number the kept set is to show: 1 for the first set, the
// final set's display number otherwise (the caller sets it once the new
// production is the show's current one).
int KeepSharedSet(bool keepFirst);
} // namespace show
