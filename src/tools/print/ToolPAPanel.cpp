/*
 * Lays out two buttons in one section and forwards their clicks to the attached print arrow tool.
 * SetTool has to supply that tool first; until then clicks are ignored.
 */
#include "tools/print/ToolPAPanel.h"

#include "tools/framework/myPropertiesButton.h"
#include "tools/print/ToolPrintArrow.h"

#include <wx/intl.h>
#include <wx/sizer.h>

// clang-format off
wxBEGIN_EVENT_TABLE(ToolPAPanel, ToolPanel)
    EVT_BUTTON(ToolPAPanel::kNewArrow, ToolPAPanel::OnButtonNewArrow)
    EVT_BUTTON(ToolPAPanel::kDelete, ToolPAPanel::OnButtonDelete)
wxEND_EVENT_TABLE()
// clang-format on

ToolPAPanel::ToolPAPanel(wxWindow* parent) : ToolPanel(parent, true, true)
{
    SetName("ToolPAPanel");
    CreateSection0(_("Create + Edit"));
    for (const auto& [id, text] : {std::make_pair(kNewArrow, _("New Arrow")), std::make_pair(kDelete, _("Delete"))})
        GetSectionSizer(0)->Add(new myPropertiesButton(this, id, text), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    LayoutSections();
}

void ToolPAPanel::SetTool(ToolPrintArrow* tool)
{
    // The typed pointer is kept here because the button handlers call members of ToolPrintArrow,
    // while the base class gets the tool as well.
    _tool = tool;
    ToolPanel::SetTool(tool);
}

void ToolPAPanel::OnButtonNewArrow(wxCommandEvent&)
{
    if (_tool)
        _tool->NewArrow();
}

void ToolPAPanel::OnButtonDelete(wxCommandEvent&)
{
    if (_tool)
        _tool->DeleteArrow();
}
