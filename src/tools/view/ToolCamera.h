#pragma once
// The camera tool: fixed and stored views of the 3D field view and the
// performer the camera follows. It draws nothing and takes no mouse input.

#include "tools/framework/Tool.h"

class ToolCamera : public Tool
{
public:
    ToolCamera() = default;
    ToolPanel* CreateToolPanel(wxWindow* frame) override;
};
