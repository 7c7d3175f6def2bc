/*
 * Registers a factory for the render tool and links each new panel with the tool that made it,
 * then updates the display before handing the panel out.
 */
#include "tools/view/ToolRender.h"

#include "core/ToolIds.h"
#include "tools/framework/ToolFactory.h"
#include "tools/view/ToolRenderPanel.h"

namespace
{
ToolRegistration renderRegistration(toolid::kRender,
                                    [](const ToolCreation&) { return std::make_unique<ToolRender>(); });
} // namespace

ToolPanel* ToolRender::CreateToolPanel(wxWindow* frame)
{
    auto* panel = new ToolRenderPanel(frame);
    panel->SetTool(this);
    _panel = panel;
    UpdateToolDisplay();
    return panel;
}
