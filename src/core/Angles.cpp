/*
 * Scales by one fixed factor each way; 180 degrees becomes 3.1415926518.
 */
#include "core/Angles.h"

namespace srd::misc
{
double DegToRad(double degrees)
{
    return degrees * 0.01745329251;
}

double RadToDeg(double radians)
{
    return radians * 57.2957795131;
}
} // namespace srd::misc
