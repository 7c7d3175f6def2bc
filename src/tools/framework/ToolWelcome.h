#pragma once
// The tool of the idle state: the registry keeps it for its whole life and
// shows it whenever no other tool is open. Its panel holds nothing but the
// panel background.

#include "tools/framework/Tool.h"
#include "tools/framework/ToolPanel.h"

#include <wx/weakref.h>

class ToolWPanel : public ToolPanel
{
public:
    explicit ToolWPanel(wxWindow* parent);
};

class ToolWelcome : public Tool
{
public:
    ToolWelcome() = default;

    // A fresh panel each time the tool becomes current; the previous one,
    // hidden in the left pane since, goes.
    ToolPanel* CreateToolPanel(wxWindow* parent) override;

private:
    // Cleared by the toolkit when the window tree destroys the panel.
    wxWeakRef<ToolPanel> _lastPanel;
};
