#pragma once
// The drills that the running copies of the program have open, so that a
// window opening a drill that another copy has open can say so: two windows
// saving one drill would overwrite each other's work.
//
// Each run keeps, in the "Open drills" folder of the user's data folder, a
// file named after its process id that holds the drill it has open, and
// holds a lock on a second file of that name for as long as it runs; the
// system lets the lock go however the run ends (a crash, a kill), so a run
// whose lock can be taken no longer runs, and what it left is removed.

#include <wx/string.h>

#include <vector>

class RunningDrills
{
public:
    // From now on this run has the drill open; an empty path: none.
    static void SetOpen(const wxString& drillPath);
    // The process ids of the other running copies that have the drill open.
    static std::vector<long> OthersWithOpen(const wxString& drillPath);
    // This run has no drill open any more, and lets its lock go.
    static void Leave();
};
