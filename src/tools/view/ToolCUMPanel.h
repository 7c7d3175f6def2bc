#pragma once
// The canvas usage map's panel: one empty section; the map is drawn on the
// field view by the tool.

#include "tools/framework/ToolPanel.h"

class ToolCUMPanel : public ToolPanel
{
public:
    explicit ToolCUMPanel(wxWindow* parent);
    void UpdateToolDisplay() override;
};
