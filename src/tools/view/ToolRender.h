#pragma once
// The render-to-video tool: prepares the field view for capturing the
// animation (span, pixel size, view point, file name and folder). The
// program writes no video; the Render button does nothing.

#include "tools/framework/Tool.h"

class ToolRender : public Tool
{
public:
    ToolRender() = default;
    ToolPanel* CreateToolPanel(wxWindow* frame) override;
};
