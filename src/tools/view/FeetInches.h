#pragma once
// Lengths on the tool panels: feet as a float, shown as whole feet beside
// inches 0 to 11. Negative lengths keep whole feet below the value, so
// -2.5 ft is -3 ft 6 in.

struct FeetInches
{
    int feet = 0;
    int inches = 0;

    static float Join(int feet, int inches) { return static_cast<float>(feet) + static_cast<float>(inches) / 12.0f; }
    // Inches are rounded half away from zero; 12 inches carry into the
    // next foot.
    static FeetInches Split(float length);

    bool operator==(const FeetInches& other) const { return feet == other.feet && inches == other.inches; }
};
