#pragma once
// What the tests of figures on the field read back: the figures' pixels in a
// shot of the 3D view, the stride of a figure's legs, and a playback clock
// the test moves on by hand.

#include "models/CallyModel.h"
#include "models/ModelSet.h"
#include "motion/DelayedEventQueue.h"
#include "performers/PlaybackClock.h"

#include <cal3d/bone.h>
#include <cal3d/model.h>
#include <cal3d/skeleton.h>

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <chrono>

namespace figurecheck
{
// Pixels of the area that are neither sky nor field: the figures.
inline int FigurePixels(const wxImage& image, const wxRect& area)
{
    int count = 0;
    for (int y = area.y; y < area.GetBottom(); ++y)
        for (int x = area.x; x < area.GetRight(); ++x)
        {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            const bool greenField = g > r + 20 && g > b + 20;
            const bool sky = b > r + 30 && b > g;
            count += greenField || sky ? 0 : 1;
        }
    return count;
}

inline int FigurePixels(const wxImage& image) { return FigurePixels(image, wxRect(image.GetSize())); }

// The feet of a figure's lower half, along its way: positive with the right
// foot ahead.
inline float RightFootAhead(const ModelSet& set)
{
    CalSkeleton* skeleton = set.GetLowerModel()->GetCalModel()->getSkeleton();
    return skeleton->getBone(7)->getTranslationAbsolute().y - skeleton->getBone(3)->getTranslationAbsolute().y;
}

// Playback's time, set by the test.
class ShowClock : public PlaybackClock
{
public:
    long long now = 1700000000000LL;
    long long Now() const override { return now; }
};

// The delayed count events' clock on the show clock's time: a test that plays
// frame by frame runs the queue (DelayedEventQueue::ProcessDue) at each frame,
// where the program's timer would.
class DelayClock : public DelayedEventQueue::Clock
{
public:
    explicit DelayClock(const ShowClock& show) : _show(show) {}
    TimePoint Now() const override { return TimePoint(std::chrono::milliseconds(_show.now)); }

private:
    const ShowClock& _show;
};
} // namespace figurecheck
