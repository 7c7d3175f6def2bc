#pragma once
// Which subsets the canvas usage map draws: every subset of the drill from
// set 1, subset 0, up to the one before the current position. At the first
// subset the walk never meets the position, so it draws every subset but the
// last.

#include <vector>

class DrillSetListSingleton;

class CanvasUsageWalk
{
public:
    struct Step
    {
        int set;
        int subset;
        bool operator==(const Step& other) const { return set == other.set && subset == other.subset; }
    };

    static std::vector<Step> Steps(DrillSetListSingleton& sets);
};
