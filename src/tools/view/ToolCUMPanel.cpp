/*
 * Builds a panel with a single titled section and no controls, so UpdateToolDisplay has no values
 * to show.
 */
#include "tools/view/ToolCUMPanel.h"

#include <wx/translation.h>
#include <wx/wupdlock.h>

ToolCUMPanel::ToolCUMPanel(wxWindow* parent) : ToolPanel(parent, true, true)
{
    SetName("ToolCUMPanel");
    CreateSection0(_("Usage"));
    LayoutSections();
    Layout();
}

void ToolCUMPanel::UpdateToolDisplay()
{
    wxWindowUpdateLocker freeze(this);
}
