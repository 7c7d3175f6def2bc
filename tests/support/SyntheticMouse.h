#pragma once
// Mouse events made by hand and handed to a window, as the toolkit would
// deliver them, without moving the real pointer.

#include <wx/event.h>
#include <wx/window.h>

#include <utility>

namespace testsupport
{
inline void SendMouse(wxWindow* window, wxEventType type, const wxPoint& at, bool leftDown = false,
                      int wheelRotation = 0)
{
    wxMouseEvent event(type);
    event.SetEventObject(window);
    event.SetId(window->GetId());
    event.SetPosition(at);
    event.SetLeftDown(leftDown);
    if (type == wxEVT_MOUSEWHEEL)
    {
        event.m_wheelRotation = wheelRotation;
        event.m_wheelDelta = 120;
        event.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    }
    window->GetEventHandler()->ProcessEvent(event);
}

inline wxPoint CentreOf(const wxWindow* window)
{
    const wxSize size = window->GetClientSize();
    return wxPoint(size.x / 2, size.y / 2);
}

// The pointer comes over the point and stays there.
inline void Hover(wxWindow* window, const wxPoint& at)
{
    SendMouse(window, wxEVT_ENTER_WINDOW, at);
    SendMouse(window, wxEVT_MOTION, at);
}

inline void Press(wxWindow* window, const wxPoint& at)
{
    Hover(window, at);
    SendMouse(window, wxEVT_LEFT_DOWN, at, true);
}

inline void Release(wxWindow* window, const wxPoint& at)
{
    SendMouse(window, wxEVT_LEFT_UP, at);
}

// A drag with the right button held, from one point to the other.
inline void RightDrag(wxWindow* window, const wxPoint& from, const wxPoint& to)
{
    for (const auto& [type, at] :
         {std::make_pair(wxEVT_RIGHT_DOWN, from), std::make_pair(wxEVT_MOTION, to), std::make_pair(wxEVT_RIGHT_UP, to)})
    {
        wxMouseEvent event(type);
        event.SetEventObject(window);
        event.SetPosition(at);
        event.SetRightDown(type != wxEVT_RIGHT_UP);
        window->GetEventHandler()->ProcessEvent(event);
    }
}

inline void Click(wxWindow* window)
{
    Press(window, CentreOf(window));
    Release(window, CentreOf(window));
}
} // namespace testsupport
