#include "tools/framework/ToolWelcome.h"

#include "tools/framework/ToolFactory.h"
#include "tools/framework/ToolSingleton.h"

namespace
{
ToolRegistration welcomeRegistration(ToolSingleton::kWelcomeTool,
                                     [](const ToolCreation&) { return std::make_unique<ToolWelcome>(); });

constexpr int kPanelWidth = 155;
} // namespace

ToolWPanel::ToolWPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(kPanelWidth, -1), wxTAB_TRAVERSAL | wxBORDER_NONE,
              "ToolWPanel")
{
    Bind(wxEVT_CLOSE_WINDOW, &ToolWPanel::prv_OnClose, this);
}

void ToolWPanel::prv_OnClose(wxCloseEvent&)
{
    Destroy();
}

ToolWelcome::~ToolWelcome() = default;

wxWindow* ToolWelcome::CreateToolPanel(wxWindow* parent)
{
    if (_lastPanel)
        _lastPanel->Destroy();
    _panel = new ToolWPanel(parent);
    _lastPanel = _panel;
    return _panel;
}
