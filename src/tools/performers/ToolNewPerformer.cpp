/*
 * Registers the tool under its id during static initialization, so that it can be created through
 * the factory, and makes its panel, linked back to the tool, on request.
 */
#include "tools/performers/ToolNewPerformer.h"

#include "tools/framework/ToolFactory.h"
#include "tools/performers/ToolNPPanel.h"

#include <memory>

namespace
{
ToolRegistration newPerformerRegistration(ToolNewPerformer::kToolId,
                                          [](const ToolCreation&) { return std::make_unique<ToolNewPerformer>(); });
} // namespace

ToolNewPerformer::ToolNewPerformer() : Tool(false) {}

ToolNewPerformer::~ToolNewPerformer() = default;

ToolPanel* ToolNewPerformer::CreateToolPanel(wxWindow* frame)
{
    auto* panel = new ToolNPPanel(frame);
    panel->SetTool(this);
    _panel = panel;
    return _panel;
}
