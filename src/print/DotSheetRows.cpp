/*
 * Walks the drill from a stretch's start to its end and gathers each valid subset's texts from the
 * set list, the performer and the view. A position kept across rows, and across calls through
 * `previous`, decides which rows repeat the place before. Subsets the set list rejects are logged
 * and get no row, but the walk goes on past them.
 */
#include "print/DotSheetRows.h"

#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "print/StepSizeText.h"
#include "sets/DrillSetListSingleton.h"
#include "view/Gui.h"

#include <wx/log.h>

std::vector<DotSheetRow> MakeDotSheetRows(const Performer& performer, const DotSheetEntry& entry, VECTOR3& previous,
                                          const DotSheetRowOptions& options)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    const int lastSet = sets.GetNumberOfSets();
    std::vector<DotSheetRow> rows;
    DrillTime cursor = entry.GetStart();
    VECTOR3 last = previous;
    for (;;)
    {
        const int set = cursor.set;
        const int subset = cursor.subset;
        if (!sets.IsValidSubset(set, subset))
            wxLogWarning("PrintoutDotSheet::DrawDotSheet: Performer: %s Subset (%i, %i) is not in range!",
                         wxString::FromUTF8(performer.GetTag()), set, subset);
        else
        {
            DotSheetRow row;
            row.set = set;
            row.subset = subset;
            // Counted by rows made, so a skipped subset does not break the alternation.
            row.shaded = rows.size() % 2 == 0;
            row.label = sets.GetSetLabel(set, subset);
            row.stops = performer.HasSubset(set, subset);
            if (row.stops)
            {
                const VECTOR3 position = performer.GetPositionAtCount(set, sets.GetCountInSet(set, subset, 0));
                row.leftRight = GetGui()->GetFieldPositionText(position, row.frontBack, options.shortNames);
                row.repeated = position == previous;
                // Only a stop changes `last`: after a dot at one place and a row without a dot, a
                // further dot at that place still counts as repeated.
                last = position;
            }
            if (sets.HasRehearsalMark(set, subset))
                row.rehearsalMark = sets.GetRehearsalMarkLabel(set, subset);
            row.measures = sets.GetMusicalMeasures(set, subset);
            if (set != 1 || subset != 0)
                row.countsIn = wxString::Format("%i", sets.GetCountsFromPreviousSubset(set, subset));
            if (set < lastSet)
            {
                row.countsOut = wxString::Format("%i", sets.GetCountsToNextSubset(set, subset));
                row.stepSize = PerformerListSingleton::GetStepSizeText(
                    DotSheetStepSize(performer, set, subset, options.mergeHalts));
            }
            rows.push_back(row);
        }
        // Tested after the row is made, so a stretch whose start equals its end still visits that
        // one subset.
        if (DrillTime(set, 0, subset) >= entry.GetEnd())
            break;
        int nextSet = set, nextSubset = subset;
        if (options.mergeHalts)
            sets.GetNextNonHaltSubset(set, subset, &nextSet, &nextSubset);
        else
            sets.GetNextSubset(set, subset, &nextSet, &nextSubset);
        // An unchanged place means that no row follows; without this exit the loop would not end.
        if (nextSet == set && nextSubset == subset)
        {
            wxLogError("PrintoutDotSheet::DrawDotSheet: set is out of range. set=%d, totalSets=%d", set, lastSet);
            break;
        }
        // Moved on only once the row is finished, as the comparison above needs the earlier
        // position.
        previous = last;
        cursor = DrillTime(nextSet, 0, nextSubset);
    }
    previous = last;
    return rows;
}
