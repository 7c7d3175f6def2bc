#include "view/PanelMain.h"

#include "print/DrillPanel.h"
#include "tools/framework/ToolSingleton.h"

#include <wx/sizer.h>

namespace
{
constexpr int kPrintedPage = 700;
} // namespace

PanelMain::PanelMain(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "panelMain")
{
    SetBackgroundColour(wxColour(46, 112, 46));
    _drillPanel = new DrillPanel(this);
    _drillPanel->Hide();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(_drillPanel, 1, wxEXPAND);
    SetSizer(sizer);
}

void PanelMain::SetDisplayMode(int mode)
{
    _displayMode = mode;
    _drillPanel->Show(mode == kPrintedPage);
    Layout();
    ToolSingleton::GetInstance()->SetViewMode(mode);
}

void PanelMain::UpdateDisplay()
{
    if (_displayMode == kPrintedPage)
        _drillPanel->Refresh(false);
    Refresh(false);
}
