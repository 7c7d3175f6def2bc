#pragma once
// The tool of the idle state: the registry keeps it for its whole life and
// shows it whenever no other tool is open. Its panel holds nothing but the
// panel background.

#include "tools/framework/Tool.h"

#include <wx/panel.h>
#include <wx/weakref.h>

class ToolWPanel : public wxPanel
{
public:
    explicit ToolWPanel(wxWindow* parent);

private:
    void prv_OnClose(wxCloseEvent& event);
};

class ToolWelcome : public Tool
{
public:
    ToolWelcome() = default;
    ~ToolWelcome() override;

    // A fresh panel each time the tool becomes current; the previous one,
    // hidden in the left pane since, goes.
    wxWindow* CreateToolPanel(wxWindow* parent) override;

private:
    // Cleared by the toolkit when the window tree destroys the panel.
    wxWeakRef<wxWindow> _lastPanel;
};
