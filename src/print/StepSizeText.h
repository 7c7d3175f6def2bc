#pragma once
// How a dot sheet writes a step size: the size of the move out of a row and
// the look an expressive sheet gives its text (small steps light, large ones
// bold, the rest plain).

#include <wx/string.h>

class Performer;

enum class StepSizeLook
{
    Plain,
    Small,
    Large
};

// "Small", "Large", and "n to 5" with n of 12 or more (small) or below 7
// (large); anything else is plain.
StepSizeLook ClassifyStepSizeText(const wxString& text);

// The step length (field units per count) of the performer's move at the
// first count of the subset; with merged halts, the largest of it and those
// of the halt subsets right after it, in its set and the sets that follow.
float DotSheetStepSize(const Performer& performer, int set, int subset, bool mergeHalts);
