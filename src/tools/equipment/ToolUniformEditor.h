#pragma once
// The uniform editor tool: it makes the uniform editor's panel, turns the
// field view into a fixed close-up of the preview figure and draws the
// preview (the editors' backdrop, two logo plates and the figure with the
// regions' tints; while the panel holds no uniform, the figure untinted) in
// the render pass only, so nothing of it can be picked.
// Leaving the tool gives the field view its camera back.

#include "tools/framework/Tool.h"

class ModelControl;
class ToolUEPanel;

class ToolUniformEditor : public Tool
{
public:
    ToolUniformEditor();
    ~ToolUniformEditor() override;
    ToolPanel* CreateToolPanel(wxWindow* frame) override;
    void Draw(unsigned int renderMode) override;
    void UpdateToolDisplay() override;

    ToolUEPanel* GetUEPanel() const { return _uePanel; }

private:
    ModelControl* _gui = nullptr;
    ToolUEPanel* _uePanel = nullptr;
};
