#pragma once
// The motions of the shared lower body: the 24 locomotion cycles in the
// order of the program's animation slots (standing, mark time, forward,
// crab, backward and crab while backing, each in three step sizes), and the
// one-shot actions that hold their last frame. Cycles run in place, last
// 1.0 s (two counts at 120 beats a minute) and the left foot steps at t = 0.

#include "Skeleton.h"

#include <string>
#include <vector>

namespace modelgen
{
struct NamedClip
{
    std::string file;
    Clip clip;
};

// The 24 slot cycles, slot k at index k, with their file names.
std::vector<NamedClip> LowerSlotCycles(const Skeleton& skeleton);
// The standing pose for "None" and the actions Kneel, Lunge and Sit.
std::vector<NamedClip> LowerActions(const Skeleton& skeleton);
} // namespace modelgen
