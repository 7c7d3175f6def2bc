#pragma once
// The marker of one kind of performance event at one count on the timeline
// strip: the kind's key and type code, its rectangle in its row, whether
// the user selected it, and the tally (the count) it belongs to.

#include <wx/gdicmn.h>

#include <string>

class PerformanceEventTally;

class PerformanceEventRect
{
public:
    PerformanceEventRect(const std::string& key, int type, const wxRect& rect, PerformanceEventTally* tally)
        : key(key), type(type), rect(rect), tally(tally)
    {
    }

    // Selecting or deselecting the marker counts it in, or out of, the
    // selected-event count of every performer of its kind at its count;
    // setting the value it has changes nothing.
    void SetSelected(bool value);

    std::string key;
    int type = 0;
    wxRect rect;
    bool selected = false;
    PerformanceEventTally* tally = nullptr;
};
