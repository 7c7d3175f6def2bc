/*
 * Registers a factory for the camera tool under its tool id during static initialisation, and
 * makes the tool's panel, linking the two to each other.
 */
#include "tools/view/ToolCamera.h"

#include "core/ToolIds.h"
#include "tools/framework/ToolFactory.h"
#include "tools/view/ToolCPanel.h"

namespace
{
ToolRegistration cameraToolRegistration(toolid::kCamera,
                                        [](const ToolCreation&) { return std::make_unique<ToolCamera>(); });
} // namespace

ToolPanel* ToolCamera::CreateToolPanel(wxWindow* frame)
{
    auto* panel = new ToolCPanel(frame);
    panel->SetTool(this);
    _panel = panel;
    return panel;
}
