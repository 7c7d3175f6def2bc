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

    std::string key;
    int type = 0;
    wxRect rect;
    bool selected = false;
    PerformanceEventTally* tally = nullptr;
};
