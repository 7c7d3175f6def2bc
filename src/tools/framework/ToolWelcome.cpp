/*
 * Registers the idle tool's maker during static initialization and builds its panel anew on each
 * request, first destroying the previous panel if the weak reference shows it still exists.
 */
#include "tools/framework/ToolWelcome.h"

#include "tools/framework/ToolFactory.h"
#include "tools/framework/ToolSingleton.h"

namespace
{
ToolRegistration welcomeRegistration(ToolSingleton::kWelcomeTool,
                                     [](const ToolCreation&) { return std::make_unique<ToolWelcome>(); });
} // namespace

ToolWPanel::ToolWPanel(wxWindow* parent) : ToolPanel(parent, false, false)
{
    SetName("ToolWPanel");
}

ToolPanel* ToolWelcome::CreateToolPanel(wxWindow* parent)
{
    if (_lastPanel)
        _lastPanel->Destroy();
    _panel = new ToolWPanel(parent);
    _lastPanel = _panel;
    return _panel;
}
