/*
 * Turns a range of seconds into ruler marks, choosing labels and ticks by the zoom.
 */
#include "timeline/TimelineRuler.h"

int TimelineRuler::LabelInterval(double zoom)
{
    // At the 0.1 limit a second is 4 pixels wide, so labels 5 seconds apart stand 20 pixels apart.
    // A zoom of exactly 0.1 falls to the next step.
    if (zoom > 0.1)
        return 5;
    if (zoom > 0.05)
        return 10;
    if (zoom > 0.025)
        return 30;
    if (zoom > 0.01)
        return 60;
    return 300;
}

// 75 gives "1:15"; an hour gives "60:00".
wxString TimelineRuler::Label(int seconds)
{
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    wxString label = minutes > 0 ? wxString::Format("%d", minutes) : wxString();
    return label + wxString::Format(":%02d", rest);
}

std::vector<TimelineRuler::Mark> TimelineRuler::prv_Marks(double zoom, int leftOffset, int first, int last)
{
    std::vector<Mark> marks;
    // A second holds forty spans of 25 ms.
    const float pixelsPerSecond = static_cast<float>(zoom * 40.0);
    const int interval = LabelInterval(zoom);
    for (int second = first; second <= last; ++second)
    {
        const int x = static_cast<int>(second * pixelsPerSecond + leftOffset);
        if (second % interval == 0)
            marks.push_back({x, Label(second)});
        else if (zoom > kShortTickZoom)
            marks.push_back({x, wxString()});
    }
    return marks;
}
