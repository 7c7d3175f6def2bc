#pragma once
// The count strip of a printed page's header: a ruler with one position per
// count that shows where the page's subset lies within its set and the sets
// around it. This computes the strip's marks from the drill's counts; the
// page view turns them into lines, dots and texts. The count axis is y = 0,
// negative y is up; x is relative to the strip's origin. A side with more
// counts than are shown ends in a dot and a double dot (three dots in a row).

#include <vector>

class DrillSetListSingleton;

struct CountStripDrill
{
    // Counts of each subset, per set; sets[0] is set 1.
    std::vector<std::vector<int>> sets;
    // The page's set (from 1) and subset (from 0).
    int set = 1;
    int subset = 0;
    bool subsetIsHalt = false;

    int CountsOf(int set) const;
    int SubsetsOf(int set) const;
    int CountsOf(int set, int subset) const;
    // The count of the set at which the subset starts.
    int StartOf(int set, int subset) const;

    static CountStripDrill Of(DrillSetListSingleton& sets, int set, int subset);
};

class CountStripLayout
{
public:
    enum class Mark
    {
        Tick,
        Dot,
        DoubleDot
    };
    struct CountMark
    {
        Mark kind;
        int x;
        // For a double dot: the x of the dot before it.
        int dotX;
    };
    // "Set n" under a set's tick, or a subset's label at its tick.
    struct Label
    {
        int set;
        int subset;
        int x;
        double top;
        bool current;
    };
    // The counts of a subset above its stretch, or of a set below it.
    struct Caption
    {
        int counts;
        int start;
        int end;
        bool ofSet;
    };

    // The strip of the drill's page for the band's count unit v (page
    // pixels) and the page's pixels per millimetre.
    static CountStripLayout Compute(const CountStripDrill& drill, double v, double pixelsPerMM);

    // A later subset that is a halt: the page does not print, and the strip
    // gives way to a note.
    bool notPrinted = false;
    int firstSet = 0;
    int lastSet = 0;
    // Counts shown: at most 16.
    int total = 0;
    // Where the strip begins.
    int startX = 0;
    int step = 0;
    // The x of every set tick and of every later subset's tick.
    std::vector<int> setTicks;
    std::vector<int> subsetTicks;
    std::vector<CountMark> marks;
    std::vector<Label> labels;
    std::vector<Caption> captions;
    bool hasMarker = false;
    int markerX = 0;
};
