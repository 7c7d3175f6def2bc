#pragma once
// The tally of one performer's performance events at one moment of the drill:
// one performer group per event type found there, named after the type.

#include "performers/Groups.h"

class PerformanceEventTally
{
public:
    // The groups record nothing in the performers they hold.
    PerformanceEventTally() : _groups(new Groups(false)) {}
    PerformanceEventTally(const PerformanceEventTally&) = delete;
    PerformanceEventTally& operator=(const PerformanceEventTally&) = delete;
    ~PerformanceEventTally() { delete _groups; }

    Groups* GetGroups() const { return _groups; }

    int set = 0;
    int countInSet = 0;
    int runningCount = 0;

private:
    Groups* _groups;
};
