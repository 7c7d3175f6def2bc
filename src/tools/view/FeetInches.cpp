/*
 * Splits a length into whole feet and rounded inches.
 */
#include "tools/view/FeetInches.h"

#include <wx/math.h>

#include <cmath>

FeetInches FeetInches::Split(float length)
{
    FeetInches split;
    const double floorFeet = std::floor(static_cast<double>(length));
    split.feet = static_cast<int>(floorFeet);
    split.inches = wxRound((static_cast<double>(length) - floorFeet) * 12.0);
    // 5.97 ft leaves 11.64 in, rounded to 12, giving 6 ft 0 in.
    if (split.inches >= 12)
    {
        ++split.feet;
        split.inches -= 12;
    }
    return split;
}
