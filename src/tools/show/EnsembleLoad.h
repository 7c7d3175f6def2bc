#pragma once
// The performers of an ensemble file, made in a drill that has none: one
// performer per person, and one bull pen form beside the field per group of
// an instrument, the musicians' groups first.

#include "performers/PerformerMetadataList.h"

#include <wx/string.h>

#include <functional>

class PerformerGroup;

namespace show
{
// The character model of a group's performers, by the type of its first
// person: "James" for musicians, "Sally" for the guard, none otherwise.
wxString ModelForType(const wxString& type);

// Makes the performers of each group in turn (an empty group is skipped
// with a warning), each group a new bull pen form; after each group the
// call given runs, or else the camera's focus moves to the group's first
// performer. Returns the performers made. The log messages begin with the
// prefix (the show manager's by default).
int AddEnsembleGroups(const PerformerMetadataList::ByInstrument& groups, const char* logPrefix = nullptr,
                      const std::function<void(const PerformerGroup&)>& afterGroup = nullptr);

// The ensemble's musicians, then its guard, at set 1, count 0; afterwards
// the performer mode is on. Returns the performers made.
int CreateEnsemblePerformers(const PerformerMetadataList& ensemble, const char* logPrefix = nullptr,
                             const std::function<void(const PerformerGroup&)>& afterGroup = nullptr);
} // namespace show
