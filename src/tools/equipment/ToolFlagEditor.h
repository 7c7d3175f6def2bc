#pragma once
// The flag editor tool: its panel (ToolFEPanel) edits a flag while the field
// view shows the preview, a guard figure spinning the flag between two
// boards with its banner, the flag coloured as the editor sets it for each
// drawn frame; the camera is fixed on the preview while the tool is current
// and given back as it was when the tool goes. The tool takes no mouse
// input.

#include "core/ToolIds.h"
#include "tools/framework/Tool.h"

class Gui;
class ToolFEPanel;

class ToolFlagEditor : public Tool
{
public:
    static constexpr int kId = toolid::kFlagEditor;

    ToolFlagEditor();
    ~ToolFlagEditor() override;
    ToolPanel* CreateToolPanel(wxWindow* frame) override;
    // The preview, in the render pass only, so nothing of it is picked.
    void Draw(unsigned int renderMode) override;

    ToolFEPanel* GetFlagPanel() const { return panel; }

private:
    Gui* gui;
    ToolFEPanel* panel = nullptr;
};
