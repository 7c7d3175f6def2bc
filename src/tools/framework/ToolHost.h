#pragma once
// What the tool registry needs of the main window: a parent for tool panels,
// the left pane to show them in, the toolbar button of the current tool, the
// tool-mode toggles and the redraw after a switch. The main frame is the one
// host of the program; tests give the registry one of their own.

#include <wx/string.h>

class wxWindow;

class ToolHost
{
public:
    virtual ~ToolHost() = default;

    // The parent of new tool panels (and the receiver of queued switches).
    virtual wxWindow* GetToolParent() = 0;
    // Shows the left pane when it is hidden.
    virtual void ShowToolPane() = 0;
    // Puts the panel (or none) into the left pane under the caption.
    virtual void ShowToolPanel(wxWindow* panel, const wxString& caption, bool closeButton) = 0;
    // Shows the toolbar button of a tool as current or not.
    virtual void HighlightTool(int id, bool on) = 0;
    // Shows the tool mode on the toggle bar.
    virtual void ShowToolMode(int mode) = 0;
    // Sets the display toggles from the settings.
    virtual void UpdateToggleToolbar() = 0;
    // Lays the panes out again and redraws the views after a switch.
    virtual void UpdateAfterToolSwitch() = 0;
};
