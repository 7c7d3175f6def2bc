/*
 * Registers a factory for the options tool under its id and builds the tool's panel, leaving tool
 * and panel each pointing at the other.
 */
#include "tools/view/ToolOptions.h"

#include "core/ToolIds.h"
#include "tools/framework/ToolFactory.h"
#include "tools/view/ToolOpPanel.h"

namespace
{
ToolRegistration optionsRegistration(toolid::kOptions,
                                     [](const ToolCreation&) { return std::make_unique<ToolOptions>(); });
} // namespace

ToolPanel* ToolOptions::CreateToolPanel(wxWindow* frame)
{
    auto* panel = new ToolOpPanel(frame);
    panel->SetTool(this);
    _panel = panel;
    return panel;
}
