/*
 * Adds a label that keeps its size when its text changes, with a border on three sides but none
 * below.
 */
#include "tools/performers/PerformerPanelLayout.h"

#include "tools/framework/myStaticText.h"

void performerpanel::AddLabel(wxWindow* panel, wxSizer* section, const wxString& text)
{
    section->Add(new myStaticText(panel, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE), 0,
                 wxLEFT | wxRIGHT | wxTOP, kBorder);
}
