#pragma once
// The rows of one stretch of a performer's dot sheet, worked out before any
// drawing: per set or subset its label, the position texts (grey when the
// performer stands where the row before left him), or the note that he does
// not stop there, the rehearsal mark, the measures, the counts in and out
// and the step size. Rows run from the stretch's start to its end (through
// the later subsets of the last set too) and stop where no row follows.

#include "core/Vector.h"
#include "print/DotSheetEntry.h"

#include <wx/string.h>

#include <vector>

class Performer;

struct DotSheetRow
{
    int set = 1;
    int subset = 0;
    wxString label;
    // False: the performer has no dot at this subset.
    bool stops = true;
    wxString leftRight;
    wxString frontBack;
    // The same position as the row before.
    bool repeated = false;
    // Every other row from the first.
    bool shaded = false;
    wxString rehearsalMark;
    wxString measures;
    // Empty where the row has none (the drill's first row has no counts in;
    // the last set's rows no counts out and no step size).
    wxString countsIn;
    wxString countsOut;
    wxString stepSize;
};

struct DotSheetRowOptions
{
    bool shortNames = false;
    bool mergeHalts = false;
};

// The stretch's rows; `previous` is the position before the first row and
// becomes that of the last row.
std::vector<DotSheetRow> MakeDotSheetRows(const Performer& performer, const DotSheetEntry& entry, VECTOR3& previous,
                                          const DotSheetRowOptions& options);
