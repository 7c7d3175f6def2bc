#include "tools/view/ToolRender.h"

#include "tools/framework/ToolFactory.h"
#include "tools/view/ToolRenderPanel.h"

namespace
{
constexpr int kRenderTool = 99;
ToolRegistration renderRegistration(kRenderTool, [](const ToolCreation&) { return std::make_unique<ToolRender>(); });
} // namespace

ToolPanel* ToolRender::CreateToolPanel(wxWindow* frame)
{
    auto* panel = new ToolRenderPanel(frame);
    panel->SetTool(this);
    _panel = panel;
    UpdateToolDisplay();
    return panel;
}
