#pragma once
// The drum set editor tool: its panel (ToolDEPanel) edits a drum set while
// the field view shows the preview, a figure wearing the drum set between
// two boards with its banner; the camera is fixed on the preview while the
// tool is current and given back as it was when the tool goes. The tool
// takes no mouse input.

#include "core/ToolIds.h"
#include "tools/framework/Tool.h"

class Gui;
class ToolDEPanel;

class ToolDrumEditor : public Tool
{
public:
    static constexpr int kId = toolid::kDrumEditor;

    ToolDrumEditor();
    ~ToolDrumEditor() override;
    ToolPanel* CreateToolPanel(wxWindow* frame) override;
    // The preview, in the render pass only, so nothing of it is picked.
    void Draw(unsigned int renderMode) override;

    ToolDEPanel* GetDrumPanel() const { return panel; }

private:
    Gui* gui;
    ToolDEPanel* panel = nullptr;
};
