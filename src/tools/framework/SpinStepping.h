#pragma once
// The arithmetic of the spin controls: one step per button press or wheel
// event, wrapping (wxSP_WRAP) or stopping at the ends, and the commit of a
// typed number. Each result says whether the control reports the change.
// A value set from code may lie outside min..max: a button step checks only
// the bound in its own direction, a wheel step both.

#include <algorithm>

template <typename T>
struct SpinResult
{
    T value;
    bool send;
};

class SpinStepping
{
public:
    template <typename T>
    static SpinResult<T> Up(T value, T min, T max, bool wrap)
    {
        const T next = value + 1;
        if (next > max)
            return wrap ? SpinResult<T>{min, true} : SpinResult<T>{max, false};
        return {next, true};
    }

    template <typename T>
    static SpinResult<T> Down(T value, T min, T max, bool wrap)
    {
        const T next = value - 1;
        if (next < min)
            return wrap ? SpinResult<T>{max, true} : SpinResult<T>{min, false};
        return {next, true};
    }

    // One step whatever the rotation's size; a zero rotation keeps the
    // value and still reports it when in range.
    template <typename T>
    static SpinResult<T> Wheel(T value, int rotation, T min, T max, bool wrap)
    {
        const T next = rotation < 0 ? value - 1 : rotation > 0 ? value + 1 : value;
        if (next < min)
            return wrap ? SpinResult<T>{max, true} : SpinResult<T>{min, false};
        if (next > max)
            return wrap ? SpinResult<T>{min, true} : SpinResult<T>{max, false};
        return {next, true};
    }

    // A typed number that differs from the value is taken, clamped; the
    // comparison comes first, so a number clamped back to the value still
    // reports.
    template <typename T>
    static SpinResult<T> Commit(T typed, T value, T min, T max)
    {
        if (typed == value)
            return {value, false};
        return {std::min(std::max(typed, min), max), true};
    }
};
