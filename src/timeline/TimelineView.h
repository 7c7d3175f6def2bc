#pragma once
// What the time model asks of the strip that draws it: its width, whether
// the user is panning it, and repaints. The timeline panel implements it;
// without one the model keeps its arithmetic and repaints nothing.

#include <wx/gdicmn.h>

class TimelineView
{
public:
    virtual ~TimelineView() = default;
    // The strip's client width in pixels.
    virtual int GetStripWidth() const = 0;
    // The strip holds the mouse with the right button down (a pan).
    virtual bool IsPanning() const = 0;
    // Repaints the strip, erasing first or not, and at once when asked.
    virtual void Repaint(bool erase, bool now) = 0;
    // Repaints one band of the strip without erasing.
    virtual void RepaintBand(const wxRect& band) = 0;
    // The tool range changed: the current tool's panel shows it again.
    virtual void ToolRangeChanged() = 0;
    // Playback started or stopped: the controls show it.
    virtual void PlaybackStarted() {}
    virtual void PlaybackStopped() {}
};
