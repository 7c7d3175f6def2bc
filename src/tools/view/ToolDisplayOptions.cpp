/*
 * Registers the display options tool with the factory during static initialisation and, when asked
 * for a panel, makes a ToolDOPanel and links it with the tool.
 */
#include "tools/view/ToolDisplayOptions.h"

#include "core/ToolIds.h"
#include "tools/framework/ToolFactory.h"
#include "tools/view/ToolDOPanel.h"

namespace
{
ToolRegistration displayOptionsRegistration(toolid::kDisplayOptions,
                                            [](const ToolCreation&) { return std::make_unique<ToolDisplayOptions>(); });
} // namespace

ToolPanel* ToolDisplayOptions::CreateToolPanel(wxWindow* frame)
{
    auto* panel = new ToolDOPanel(frame);
    panel->SetTool(this);
    _panel = panel;
    return panel;
}
