#pragma once
// The spacing arithmetic and the locks that every kind of form with a dot
// count shares. Intervals are in marching steps of 0.1875 field units.

#include <rapidjson/fwd.h>

namespace formspacing
{
constexpr float kStepSize = 0.1875f;
// Largest number of dots, vertices or clones a form accepts.
constexpr int kMaxCount = 65535;

// The count bounded to 0..kMaxCount (not a number gives 0); a bounded
// value is logged as a warning naming `what`.
int ClampCount(double count, const char* what);

// How many dots fit a length at an interval: the whole number of intervals
// (plus one for a shape with a dot at each end). An interval that is not
// positive gives one dot.
int CountForInterval(double length, double steps, bool plusOne, const char* what);
} // namespace formspacing

// The three locks of a form (FormLockId): which of count, interval and
// length stays when another one or the shape changes.
struct SpacingLocks
{
    bool numDots = false;
    bool interval = true;
    bool length = false;

    // Sets the lock of the id; false, changing nothing, for an id the kind
    // has not (kinds without a length lock pass hasLength false).
    bool Set(int id, bool value, bool hasLength);
    // The locks in a form's JSON: in the program's own object of the form,
    // the length lock only for kinds that have one.
    void EmitJson(rapidjson::Value& form, rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator, bool hasLength) const;
    void ImportJson(const rapidjson::Value& form, bool hasLength);
};
