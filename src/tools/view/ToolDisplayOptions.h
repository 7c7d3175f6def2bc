#pragma once
// The display options tool: the panel on which the performance switches and
// the 2D and 3D views' display settings are set. It keeps no state.

#include "tools/framework/Tool.h"

class ToolDisplayOptions : public Tool
{
public:
    ToolDisplayOptions() = default;
    ToolPanel* CreateToolPanel(wxWindow* frame) override;
};
