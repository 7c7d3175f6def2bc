/*
 * Lays out a strip of counts around one place in a drill, as x positions for ticks, labels,
 * captions and a marker. CountStripDrill::Of first copies the counts from the set list, so Compute
 * works on plain numbers. Compute chooses the sets to span and the ends to cut, fixes the step and
 * starting x, then walks the counts, moving x one step for each that takes a position. Sets are
 * numbered from 1 and subsets from 0.
 */
#include "print/CountStripLayout.h"

#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"

#include <algorithm>
#include <map>

int CountStripDrill::SubsetsOf(int set) const
{
    return set >= 1 && set <= static_cast<int>(sets.size()) ? static_cast<int>(sets[set - 1].size()) : 0;
}

int CountStripDrill::CountsOf(int set, int subset) const
{
    return subset >= 0 && subset < SubsetsOf(set) ? sets[set - 1][subset] : 0;
}

int CountStripDrill::CountsOf(int set) const
{
    return StartOf(set, SubsetsOf(set));
}

// A subset past the end gives the whole set, which CountsOf uses: for subsets of 8, 4 and 6
// counts, subset 2 starts at 12 and subset 3 gives 18.
int CountStripDrill::StartOf(int set, int subset) const
{
    int start = 0;
    for (int l = 0; l < subset && l < SubsetsOf(set); ++l)
        start += sets[set - 1][l];
    return start;
}

CountStripDrill CountStripDrill::Of(DrillSetListSingleton& list, int set, int subset)
{
    CountStripDrill drill;
    drill.set = set;
    drill.subset = subset;
    for (int j = 1; j <= list.GetNumberOfSets(); ++j)
    {
        std::vector<int> counts;
        const int subsets = list.GetDrillSetAt(j)->GetNumberOfSubsets();
        for (int l = 0; l < subsets; ++l)
            counts.push_back(list.GetCountsForSubset(j, l));
        drill.sets.push_back(std::move(counts));
    }
    drill.subsetIsHalt = list.IsValidSubset(set, subset) && list.GetSubset(set, subset)->IsHalt();
    return drill;
}

namespace
{
// Which mark a count gets, and whether it takes a position at all.
struct CountPlace
{
    bool advances = false;
    bool marked = false;
    CountStripLayout::Mark mark = CountStripLayout::Mark::Tick;
};

CountPlace Tick()
{
    return {true, true, CountStripLayout::Mark::Tick};
}

CountPlace Place(CountStripLayout::Mark mark)
{
    return {true, true, mark};
}

CountPlace Empty()
{
    return {true, false, CountStripLayout::Mark::Tick};
}

// The counts before a cut start of `shown` positions: only the last ones
// show, led by a dot and a double dot. `i` is the count's number from 1,
// `end` the number of the count the strip runs up to.
CountPlace EndOfCutStart(int i, int end, int shown)
{
    // With end 12 and shown 8, counts 1 to 4 take no position, 5 is the dot, 6 the double dot and
    // 7 to 12 are ticks.
    if (i <= end - shown)
        return {};
    if (i == end - shown + 1)
        return Place(CountStripLayout::Mark::Dot);
    if (i == end - shown + 2)
        return Place(CountStripLayout::Mark::DoubleDot);
    return Tick();
}

// The first `shown` counts of a cut end: ticks, then a dot, a double dot
// and one empty position.
CountPlace StartOfCutEnd(int i, int shown)
{
    // With shown 8, counts 1 to 5 are ticks, 6 the dot, 7 the double dot, 8 empty, and later ones
    // take no position.
    if (i > shown)
        return {};
    if (i < shown - 2)
        return Tick();
    if (i == shown - 2)
        return Place(CountStripLayout::Mark::Dot);
    if (i == shown - 1)
        return Place(CountStripLayout::Mark::DoubleDot);
    return Empty();
}
} // namespace

CountStripLayout CountStripLayout::Compute(const CountStripDrill& drill, double v, double pixelsPerMM)
{
    CountStripLayout strip;
    const int s = drill.set;
    const int u = drill.subset;
    const int sets = static_cast<int>(drill.sets.size());
    if (u > 0 && drill.subsetIsHalt)
    {
        strip.notPrinted = true;
        return strip;
    }

    std::map<int, bool> cutStart;
    std::map<int, bool> cutEnd;
    int total = 0;
    int shown = 0;
    if (u > 0)
    {
        strip.firstSet = s;
        strip.lastSet = s + 1;
        total = drill.CountsOf(s);
        shown = total;
        if (total > 16)
        {
            // Up to 8 counts are kept on each side of the subset's start. With 24 counts and a
            // start at 12, both ends are cut to 8.
            const int c = drill.StartOf(s, u);
            cutStart[s] = c > 8;
            cutEnd[s] = total - c > 8;
            shown = 16;
        }
    }
    else
    {
        strip.firstSet = s == 1 ? 1 : s - 1;
        strip.lastSet = s == sets ? s : s + 1;
        if (strip.lastSet >= strip.firstSet + 2)
        {
            // The set before the current one and the current set get up to 8 counts each: 12 and 6
            // give 8 + 6 = 14.
            int a = drill.CountsOf(strip.firstSet);
            int b = drill.CountsOf(strip.firstSet + 1);
            if (a > 8)
            {
                cutStart[strip.firstSet] = true;
                a = 8;
            }
            if (b > 8)
            {
                cutEnd[strip.firstSet + 1] = true;
                b = 8;
            }
            total = a + b;
            shown = 8;
        }
        else
        {
            total = drill.CountsOf(strip.firstSet);
            shown = total;
            if (total > 16)
            {
                // At most one set has its counts shown here, so it may take 16; the cut falls on
                // the side away from the current set's start.
                if (s == 1)
                    cutEnd[strip.firstSet] = true;
                else if (s == sets)
                    cutStart[strip.firstSet] = true;
                shown = 16;
            }
        }
    }
    if (sets == 1)
        total = 0;
    strip.total = std::min(total, 16);
    strip.step = static_cast<int>(v * 4.0);
    // A shorter strip starts further right: with a step of 4, 10 positions start 24 further on
    // than 16 would, so both end at the same x.
    strip.startX = static_cast<int>(pixelsPerMM * -35.0) + (16 - strip.total) * strip.step;

    int x = strip.startX;
    int dotX = 0;
    const int cutStartCount = drill.StartOf(s, u);
    for (int j = strip.firstSet; j <= strip.lastSet; ++j)
    {
        const int setStart = x;
        strip.setTicks.push_back(x);
        const int subsets = drill.SubsetsOf(j);
        const int shownJ = j == strip.firstSet ? shown : 8;
        int i = 1;
        int k = 0;
        bool previousTick = true;
        for (int l = 0; l < subsets; ++l)
        {
            const int subsetStart = x;
            const bool current = j == s && l == u;
            // The first subset is always labelled. A later one gets its tick and label only if the
            // count before it was a plain tick, which keeps them off dots and dropped counts.
            if (l == 0)
                strip.labels.push_back({j, 0, setStart, v * (current ? -9.5 : -7.5), current});
            else if (previousTick)
            {
                strip.subsetTicks.push_back(x);
                strip.labels.push_back({j, l, subsetStart, v * (current ? -9.5 : -5.5), current});
            }
            if (current)
            {
                strip.hasMarker = true;
                strip.markerX = x;
            }
            // The last set only closes the strip: its first label, and the marker if it is
            // current, are set above, but its counts are not walked.
            if (j == strip.lastSet)
                break;

            const int counts = drill.CountsOf(j, l);
            bool lastTicked = false;
            for (int count = 0; count < counts; ++count, ++i)
            {
                CountPlace place;
                // Counts before the current subset follow the start cut and the rest follow the
                // end cut, with k counting afresh from the current subset.
                if (u > 0 && l < u)
                    place = cutStart[s] ? EndOfCutStart(i, cutStartCount, 8) : Tick();
                else if (u > 0)
                {
                    ++k;
                    place = cutEnd[s] ? StartOfCutEnd(k, 8) : Tick();
                }
                else if (cutStart[j])
                    place = EndOfCutStart(i, drill.CountsOf(j), shownJ);
                else if (cutEnd[j])
                    place = StartOfCutEnd(i, shownJ);
                else
                    place = Tick();
                lastTicked = place.advances && place.marked && place.mark == Mark::Tick;
                if (!place.advances)
                    continue;
                x += strip.step;
                if (!place.marked)
                    continue;
                // dotX is updated after the push, so a double dot carries the x of the dot one
                // step before it.
                strip.marks.push_back({place.mark, x, dotX});
                if (place.mark == Mark::Dot)
                    dotX = x;
            }

            const bool captioned = previousTick || lastTicked || l == u - 1;
            // When the start is cut, the first subset of the opening set loses counts at its front
            // and goes without a caption, unless it runs straight up to the current subset: then
            // 12 counts are captioned 12 over 8 positions.
            const bool uncut = !cutStart[strip.firstSet] || l != 0 || (u <= 1 && s <= j);
            if (subsets > 1 && counts >= 3 && captioned && uncut)
                strip.captions.push_back({counts, subsetStart, x, false});
            previousTick = lastTicked;
        }
        if (j < strip.lastSet)
            strip.captions.push_back({drill.CountsOf(j), setStart, x, true});
    }
    return strip;
}
