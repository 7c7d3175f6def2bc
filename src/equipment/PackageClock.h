#pragma once
// The time with which the entries of equipment packages are dated: the time
// of writing, or a fixed time where a package must come out the same bytes
// on every run (the packages the build ships).

#include <wx/datetime.h>

#include <memory>

class PackageClock
{
public:
    virtual ~PackageClock() = default;
    virtual wxDateTime Now() const = 0;

    // The system clock (SeamSlot<PackageClock>).
    static std::unique_ptr<PackageClock> MakeDefault();
};
