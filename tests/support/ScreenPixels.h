#pragma once
// What the X server shows of a window: its client area read back from the
// root window, after the toolkit has drawn everything it owes.

#include <wx/image.h>
#include <wx/window.h>

#include <functional>

namespace testsupport
{
// Empty when the display cannot be read.
wxImage CaptureWindow(wxWindow* window);

// Captures until the shot passes the check or the time is up (the server
// may show a drawing some time after the toolkit made it, more so on a busy
// machine); returns the last shot.
wxImage CaptureWindowWhen(wxWindow* window, const std::function<bool(const wxImage&)>& ready, int timeoutMs = 5000);
} // namespace testsupport
