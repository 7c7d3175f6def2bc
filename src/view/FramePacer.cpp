/*
 * Counts each wait from the fixed start time rather than from the previous frame, so rounding one
 * delay to whole milliseconds never shifts later beats.
 */
#include "view/FramePacer.h"

#include <algorithm>
#include <cmath>

FramePacer::FramePacer(double refreshHz) : _period(1000.0 / (refreshHz > 0.0 ? refreshHz : 60.0)) {}

void FramePacer::Start(double now)
{
    _start = now;
}

int FramePacer::GetDelayAfter(double now) const
{
    const double beats = std::floor((now - _start) / _period) + 1.0;
    const double next = _start + std::max(beats, 1.0) * _period;
    return std::max(1, static_cast<int>(std::lround(next - now)));
}
