#pragma once
// The commands that change the drill's time structure at the current
// position: add a set, delete the current set or subset, merge a set into the
// one before it, split subsets off as a set, take the selected performers out
// of a subset or keep only them, insert a subset, and go to a set by number.
// Each records one undo action before the change; one that stops early
// records nothing.

namespace commands
{
struct CommandContext;

// At the first count of a set: a new set after it. Further in: the set is
// split at the count and the rest becomes a new set. The position moves to
// the first count of the next set; false when a subset already starts at the
// count (nothing changes).
bool AddSet(CommandContext& context);
// Deletes the current subset, or the whole set at its first subset; false
// while a tool holds the mouse, with one set only, or when the deletion was
// refused (then nothing is recorded either).
bool DeleteSet(CommandContext& context);
// Appends the current set to the set before it as its last subsets.
void ConvertSetToSubset(CommandContext& context);
// Makes the current subset and those after it a new set.
void ConvertSubsetToSet(CommandContext& context);
// The selected performers lose their own data for the current subset.
void RemoveSelectedFromSubset(CommandContext& context);
// The performers not selected lose their data for the current subset.
void CropSelectedFromSubset(CommandContext& context);
// Splits the current subset at the current count; false at the first count
// of the set and where a subset already starts.
bool InsertSubset(CommandContext& context);
// Asks for a set number as the user reads them (from the starting set) and
// goes to its first count.
void GoToSet(CommandContext& context);
} // namespace commands
