#pragma once
// Which of a group of performers lacked a subset when it was captured, so
// that undoing a change that gave it to them can take it away again.

#include <memory>
#include <string>
#include <vector>

#include "core/DrillTime.h"

class PerformerGroup;

class SubsetMembership
{
public:
    SubsetMembership(const DrillTime& time, const PerformerGroup& group);

    const DrillTime& GetTime() const { return _time; }
    // The recorded performers that still exist.
    std::unique_ptr<PerformerGroup> GetGroup() const;

private:
    std::vector<std::string> _names;
    DrillTime _time;
};
