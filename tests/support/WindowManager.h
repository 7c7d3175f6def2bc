#pragma once
// What the window manager of the test display makes of the program's
// windows: which one it stacks in front and which one has the keyboard. The
// tests of tests/desktop run under one (scripts/under-window-manager).

#include <wx/image.h>
#include <wx/window.h>

#include <string>
#include <vector>

class wxDialog;

namespace testsupport
{
// True once a window manager runs on the display (it announces itself on
// the root window); it may still be starting when a test begins.
bool WaitForWindowManager(int timeoutMs = 15000);

// The dialogs shown modally now, innermost last, watched from the first
// WaitForWindowManager on (the toolkit's native file chooser among them).
const std::vector<wxDialog*>& ModalDialogs();

// Of the program's shown top-level windows, the one the window manager
// stacks highest; null when it manages none of them.
wxWindow* FrontWindow();
// The top-level window the window manager calls active; null when none of
// the program's.
wxWindow* ActiveWindow();
// The top-level window of the program that holds the display's keyboard
// focus; null when the focus is elsewhere.
wxWindow* FocusWindow();

// Lets the program and the window manager run until the front, active and
// focused windows have stayed the same for a while (or the time is up).
void SettleWindows(int quietMs = 500, int timeoutMs = 5000);

// What the display shows of a top-level window's client area, found where
// the display has it (the window manager may have moved it since the
// toolkit last heard); the whole screen for null. Empty when it cannot be read.
wxImage CaptureAsShown(const wxWindow* topLevel);

// A window's title, or "(none)", for failure messages.
std::string Describe(const wxWindow* window);
} // namespace testsupport
