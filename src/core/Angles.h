#pragma once
// Degrees and radians. The factors are the program's own rounded constants;
// drawings and stored angles were made with them, so they stay as they are.

namespace srd::misc
{
double DegToRad(double degrees);
double RadToDeg(double radians);
} // namespace srd::misc
