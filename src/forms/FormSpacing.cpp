/*
 * Bounds counts, derives a count from a length and an interval, and stores the spacing locks and
 * their JSON form.
 */
#include "forms/FormSpacing.h"

#include "forms/FormJson.h"
#include "forms/FormTypes.h"

#include <rapidjson/document.h>

#include <wx/log.h>

#include <cmath>

namespace formspacing
{
// Takes a double so that the range is tested before the conversion to int, which is undefined for
// values int cannot hold. Fractions are cut off: 4.9 gives 4.
int ClampCount(double count, const char* what)
{
    if (std::isnan(count) || count < 0.0)
    {
        wxLogWarning("Form: %s %g is below 0; using 0", what, std::isnan(count) ? 0.0 : count);
        return 0;
    }
    if (count > kMaxCount)
    {
        wxLogWarning("Form: %s %g is above %d; using %d", what, count, kMaxCount, kMaxCount);
        return kMaxCount;
    }
    return static_cast<int>(count);
}

int CountForInterval(double length, double steps, bool plusOne, const char* what)
{
    // Written as a negation so that NaN is caught along with zero and negative steps, which also
    // keeps the divisor below above zero.
    if (!(steps > 0.0))
        return 1;
    // A partial gap is dropped: length 3.0 at 3 steps is 3.0 / 0.5625 = 5.33, so 5, or 6 with
    // plusOne.
    const double whole = std::trunc(length / (steps * kStepSize));
    return ClampCount(plusOne ? whole + 1.0 : whole, what);
}
} // namespace formspacing

bool SpacingLocks::Set(int id, bool value, bool hasLength)
{
    switch (id)
    {
    case kLockNumDots:
        numDots = value;
        return true;
    case kLockInterval:
        interval = value;
        return true;
    case kLockLength:
        // A kind without a length refuses this id, so its lock stays untouched and the caller
        // learns of it.
        if (!hasLength)
            return false;
        length = value;
        return true;
    default:
        return false;
    }
}

void SpacingLocks::EmitJson(rapidjson::Value& form, rapidjson::MemoryPoolAllocator<>& allocator, bool hasLength) const
{
    rapidjson::Value& product = formjson::ProductObject(form, allocator);
    product.AddMember("numDotsIsLocked", numDots, allocator);
    product.AddMember("intervalIsLocked", interval, allocator);
    if (hasLength)
        product.AddMember("lengthIsLocked", length, allocator);
}

void SpacingLocks::ImportJson(const rapidjson::Value& form, bool hasLength)
{
    const rapidjson::Value* product = formjson::FindObject(form, "stridera");
    // Without the object the locks keep their present values.
    if (!product)
        return;
    formjson::ReadBool(*product, "numDotsIsLocked", numDots);
    formjson::ReadBool(*product, "intervalIsLocked", interval);
    if (hasLength)
        formjson::ReadBool(*product, "lengthIsLocked", length);
}
