#pragma once
// Counts the events of one type that one window receives while it lives
// (its paints, its shows and hides).

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/window.h>

namespace testsupport
{
class WindowEvents : public wxEventFilter
{
public:
    WindowEvents(const wxWindow* window, wxEventType type) : _window(window), _type(type)
    {
        wxEvtHandler::AddFilter(this);
    }
    ~WindowEvents() override { wxEvtHandler::RemoveFilter(this); }
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == _type && event.GetEventObject() == _window)
            ++count;
        return Event_Skip;
    }

    int count = 0;

private:
    const wxWindow* _window;
    wxEventType _type;
};
} // namespace testsupport
