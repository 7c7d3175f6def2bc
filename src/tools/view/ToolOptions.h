#pragma once
// The options tool: the application's preferences in the left pane.

#include "tools/framework/Tool.h"

class ToolOptions : public Tool
{
public:
    ToolOptions() = default;
    ToolPanel* CreateToolPanel(wxWindow* frame) override;
};
