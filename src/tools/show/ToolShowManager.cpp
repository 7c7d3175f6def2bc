/*
 * Registers the show manager tool under its id during static initialisation and creates its panel,
 * passing itself along so that the panel can reach the manager it holds.
 */
#include "tools/show/ToolShowManager.h"

#include "tools/framework/ToolFactory.h"
#include "tools/show/ToolSMPanel.h"

#include <memory>

namespace
{
ToolRegistration showManagerRegistration(ToolShowManager::kToolId,
                                         [](const ToolCreation&) { return std::make_unique<ToolShowManager>(); });
} // namespace

ToolShowManager::ToolShowManager() : Tool(false), _manager(*this) {}

ToolShowManager::~ToolShowManager() = default;

ToolPanel* ToolShowManager::CreateToolPanel(wxWindow* parent)
{
    _panel = new ToolSMPanel(parent, this);
    return _panel;
}
