/*
 * Sorts a step-size text into the small, large or plain look, and finds the step size for a
 * dot-sheet row. With merged halts that is the largest step of the row's subset and the halts
 * directly after it.
 */
#include "print/StepSizeText.h"

#include "performers/Performer.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"

#include <algorithm>

StepSizeLook ClassifyStepSizeText(const wxString& text)
{
    if (text.Contains("Small"))
        return StepSizeLook::Small;
    if (text.Contains("Large"))
        return StepSizeLook::Large;
    if (!text.Contains("to 5"))
        return StepSizeLook::Plain;
    double steps = 0.0;
    // More steps to the same distance mean smaller steps: "12 to 5" is small, "6.5 to 5" large, "8
    // to 5" plain. Text without a leading number stays plain.
    const wxString number = text.Strip(wxString::leading).BeforeFirst(' ');
    if (!number.ToCDouble(&steps))
        return StepSizeLook::Plain;
    if (steps >= 12.0)
        return StepSizeLook::Small;
    if (steps < 7.0)
        return StepSizeLook::Large;
    return StepSizeLook::Plain;
}

float DotSheetStepSize(const Performer& performer, int set, int subset, bool mergeHalts)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    if (set < 1 || set > performer.GetNumberOfSets())
        return 0.0f;
    float step = performer.GetStepSize(set, sets.GetCountInSet(set, subset, 1));
    if (!mergeHalts)
        return step;
    // The halts run on into the following sets, as the sheet's merged rows do.
    int atSet = set, atSubset = subset;
    for (;;)
    {
        int nextSet = atSet, nextSubset = atSubset;
        sets.GetNextSubset(atSet, atSubset, &nextSet, &nextSubset);
        // The walk ends when there is no further subset, when the performer has no such set, or at
        // the first subset that isn't a halt.
        if ((nextSet == atSet && nextSubset == atSubset) || nextSet > performer.GetNumberOfSets() ||
            !sets.GetSubset(nextSet, nextSubset)->IsHalt())
            break;
        atSet = nextSet;
        atSubset = nextSubset;
        step = std::max(step, performer.GetStepSize(atSet, sets.GetCountInSet(atSet, atSubset, 1)));
    }
    return step;
}
