#pragma once
// How the performer tools' panels lay out a section: labels that do not wrap
// above their controls, and the controls centred, with 5 pixels around each.

class wxSizer;
class wxString;
class wxWindow;

namespace performerpanel
{
constexpr int kBorder = 5;

void AddLabel(wxWindow* panel, wxSizer* section, const wxString& text);
// Adds the control centred in the section; returns it.
template <class Control>
Control* AddCentred(wxSizer* section, Control* control);
} // namespace performerpanel

#include <wx/sizer.h>

template <class Control>
Control* performerpanel::AddCentred(wxSizer* section, Control* control)
{
    section->Add(control, 0, wxALL | wxALIGN_CENTRE_HORIZONTAL, kBorder);
    return control;
}
