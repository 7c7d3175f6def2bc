#include "tools/view/ToolCamera.h"

#include "tools/framework/ToolFactory.h"
#include "tools/view/ToolCPanel.h"

namespace
{
constexpr int kCameraTool = 806;
ToolRegistration cameraToolRegistration(kCameraTool, [](const ToolCreation&) { return std::make_unique<ToolCamera>(); });
} // namespace

ToolPanel* ToolCamera::CreateToolPanel(wxWindow* frame)
{
    auto* panel = new ToolCPanel(frame);
    panel->SetTool(this);
    _panel = panel;
    return panel;
}
