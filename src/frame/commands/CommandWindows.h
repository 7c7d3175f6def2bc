#pragma once
// What a command asks of the main window's parts beyond the refresh seam: the
// view it shows, the toggle bar, the field view's hover and the command queue. The frame gives its own; this base, used by
// commands run without a window, shows nothing. The view shown is the one the
// tool registry last heard of (ToolSingleton::GetViewMode).

#include "frame/commands/CommandIds.h"

namespace commands
{
// The main panel's display modes.
constexpr int kPrintedPageView = cmd::kPrintLayout;
constexpr int kPerspectiveView = cmd::kPerspectiveView;
constexpr int kTopView = cmd::kTopView;

class CommandWindows
{
public:
    virtual ~CommandWindows() = default;

    // Switches the main view, closing editors that need the old one; false
    // when one refused. Without a window the registry just hears the mode.
    virtual bool SetViewMode(int mode);
    // Shows a display toggle of the toggle bar on or off.
    virtual void ShowToggle(int, bool) {}
    // Shows the selection shape on the toggle bar.
    virtual void ShowSelectionType(int) {}
    // Shows the playback speed on the timeline's speed toggles: 0 the slow
    // one on, 1 the fast one on, 2 both off.
    virtual void ShowSpeedToggles(int) {}
    // Shows loop playback on the timeline's loop toggle.
    virtual void ShowLooping(bool) {}
    // Zooms the view shown by steps (> 0 in): the printed page, or the
    // field view's camera about the view's centre.
    virtual void Zoom(int steps);
    // The field view forgets the object under the mouse.
    virtual void ClearFieldHover() {}
    // Sends the command to the main window once the current one returned.
    virtual void PostCommand(int) {}
    // Playback is about to start: the window keeps the edits made so far
    // for recovery, since nothing is kept while it plays.
    virtual void KeepEditsBeforePlayback() {}

    // The windowless parts shared by commands run without a window.
    static CommandWindows& Windowless();
};
} // namespace commands
