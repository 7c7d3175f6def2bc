#include "tools/view/ToolOptions.h"

#include "tools/framework/ToolFactory.h"
#include "tools/view/ToolOpPanel.h"

namespace
{
constexpr int kOptionsTool = 860;
ToolRegistration optionsRegistration(kOptionsTool, [](const ToolCreation&) { return std::make_unique<ToolOptions>(); });
} // namespace

ToolPanel* ToolOptions::CreateToolPanel(wxWindow* frame)
{
    auto* panel = new ToolOpPanel(frame);
    panel->SetTool(this);
    _panel = panel;
    return panel;
}
