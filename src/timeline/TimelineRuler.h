#pragma once
// The seconds scale over the timeline strips: a long tick with a label at
// every label interval, a short tick at every other second while the zoom
// shows them. The interval grows as the zoom falls so labels never crowd.

#include <wx/string.h>

#include <algorithm>
#include <vector>

class TimelineRuler
{
public:
    struct Mark
    {
        int x;
        // Empty for a short tick.
        wxString label;
    };

    // The marks of the seconds whose x lie between the strip x -10 and
    // width, for a strip whose time 0 is at leftOffset; zoom is pixels per
    // 25 ms. msAt gives the time of a strip x.
    template <class MsAt>
    static std::vector<Mark> Marks(double zoom, int leftOffset, int width, MsAt msAt)
    {
        return prv_Marks(zoom, leftOffset, std::max(msAt(-10) / 1000, 0), msAt(width) / 1000);
    }

    // Seconds between labels at the zoom.
    static int LabelInterval(double zoom);
    // "m:ss" without the minutes while they are 0: ":05", "1:00".
    static wxString Label(int seconds);
    // Short ticks show above this zoom.
    static constexpr double kShortTickZoom = 0.15;

private:
    static std::vector<Mark> prv_Marks(double zoom, int leftOffset, int first, int last);
};
