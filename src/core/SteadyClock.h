#pragma once
// Milliseconds on a clock that never jumps, for spacing progress updates.

#include <chrono>

namespace srd
{
inline long long SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace srd
