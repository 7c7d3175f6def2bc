/*
 * Waits for a window to appear and paint, then copies its client area from the root window over a
 * separate X connection into a wxImage.
 */
#include "support/ScreenPixels.h"

#include <wx/app.h>
#include <wx/utils.h>

// Xlib's macros (Status, None, Bool) stay in this file.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace testsupport
{
wxImage CaptureWindow(wxWindow* window)
{
    // At most 100 rounds of 10 ms, so about a second of waiting; a window still hidden after that
    // is captured anyway.
    for (int i = 0; i < 100 && !window->IsShownOnScreen(); ++i)
    {
        wxYield();
        wxMilliSleep(10);
    }
    window->Refresh();
    window->Update();
    for (int i = 0; i < 4; ++i)
    {
        wxYield();
        wxMilliSleep(15);
    }
    wxImage image;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return image;
    const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
    const wxSize size = window->GetClientSize();
    XImage* shot =
        XGetImage(display, DefaultRootWindow(display), origin.x, origin.y, size.x, size.y, AllPlanes, ZPixmap);
    if (shot)
    {
        image.Create(size.x, size.y);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
            {
                const unsigned long pixel = XGetPixel(shot, x, y);
                // Red is taken from the top byte of 24 bits: 0x336699 gives 51, 102, 153.
                image.SetRGB(x, y, (pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
            }
        XDestroyImage(shot);
    }
    XCloseDisplay(display);
    return image;
}
} // namespace testsupport
