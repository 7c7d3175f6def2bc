#pragma once
// The canvas editor tool: edits the field scene's canvas from its panel,
// with undo and redo of its own. While it is current the main view shows
// the reduced top view (703); leaving it returns to the top view.

#include "tools/framework/Tool.h"

class ToolCanvasEditor : public Tool
{
public:
    ToolCanvasEditor() = default;
    ~ToolCanvasEditor() override;
    ToolPanel* CreateToolPanel(wxWindow* frame) override;
};
