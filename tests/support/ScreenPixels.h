#pragma once
// What the X server shows of a window: its client area read back from the
// root window, after the toolkit has drawn everything it owes.

#include <wx/image.h>
#include <wx/window.h>

namespace testsupport
{
// Empty when the display cannot be read.
wxImage CaptureWindow(wxWindow* window);
} // namespace testsupport
