#pragma once
// The three changes of the drill's time structure that the set commands and
// the undo actions share: add a set after the current one, delete a subset
// or a whole set, split a subset at a count. They change the set list and
// every performer together and redraw nothing; the caller does.

namespace commands
{
// Adds a set of 8 counts at the current set: the current set keeps its
// first subset and every performer gets data for the new set.
void AddSetAfterCurrent();

// Adds a set of 8 counts after the last set, whose first subset it keeps;
// every performer's data of the last set stays and a set holding still where
// the last set starts follows it. For a last set of one subset, as the
// deletion of the last set leaves one.
void AddSetAfterLast();

// Deletes subset `subset` of the set, or the whole set for subset 0. With
// adjustTimes the set's recorded time goes too and its counts go to the set
// before it; with moveBack the position returns to the set at the same
// count. False, with nothing changed, while the current tool holds the
// mouse or refuses to close, for a subset that does not exist, and for the
// only set.
bool DeleteSetOrSubset(int set, int subset, bool adjustTimes, bool moveBack);

// Splits the subset of the set that holds the count, in the set list and
// in every performer; false, with nothing changed, when a subset already
// begins there or no subset holds it.
bool SplitSubset(int set, int count);
} // namespace commands
