#pragma once
// The tally of the performance events at one count of the drill: one
// performer group per event kind found there, named after the kind, and the
// markers of those kinds on the timeline strip, which it owns.

#include "performers/Groups.h"
#include "timeline/PerformanceEventRect.h"

#include <memory>
#include <vector>

class PerformanceEventTally
{
public:
    // The groups record nothing in the performers they hold.
    PerformanceEventTally() : _groups(new Groups(false)) {}
    PerformanceEventTally(const PerformanceEventTally&) = delete;
    PerformanceEventTally& operator=(const PerformanceEventTally&) = delete;
    ~PerformanceEventTally() { delete _groups; }

    Groups* GetGroups() const { return _groups; }
    std::vector<std::unique_ptr<PerformanceEventRect>>& GetMarkers() { return _markers; }

    int set = 0;
    int countInSet = 0;
    int runningCount = 0;

private:
    Groups* _groups;
    std::vector<std::unique_ptr<PerformanceEventRect>> _markers;
};
