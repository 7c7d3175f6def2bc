#pragma once
// The beat of playback frames: one frame per refresh of the display, on a
// steady beat counted from the moment playback started, so that frames
// neither run as fast as the processor allows nor drift against the
// display. A frame that ends late is not made up for: the next one comes
// on the next beat after it. Times are milliseconds of a steady clock.

class FramePacer
{
public:
    // A display's refresh rate in hertz; one that is not known (0 or less)
    // counts as 60.
    explicit FramePacer(double refreshHz = 60.0);

    double GetPeriod() const { return _period; }
    // The beat starts at `now`.
    void Start(double now);
    // Whole milliseconds from `now` to the next beat after it (at least 1,
    // so that the event loop always runs between two frames).
    int GetDelayAfter(double now) const;

private:
    double _period;
    double _start = 0.0;
};
